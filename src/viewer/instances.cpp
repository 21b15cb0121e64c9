#include "viewer/instances.h"

#include "picture/picture_types.h"
#include "platform/paths.h"
#include "platform/safe_file.h"
#include "platform/text_coding.h"
#include "services/markers.h"

namespace tavu {
namespace {

const QString kHandOverFile = "Dbklik.dat";
const QByteArray kLineEnd = "\r\n";

struct Marker {
    const char* file;
    const char* word;
};
constexpr Marker kMarkers[] = {
    {"SaveAs.dat", "SAVEAS"}, {"SaveAsErr.dat", "Err"}, {"Slideshow.dat", "Slideshow"}};

}  // namespace

Activity::Activity(const Installation& installation, Kind kind)
    : folder_(installation.TempFolder), kind_(kind), lock_(kMarkers[kind].file) {}

Activity::~Activity() {
    if (begun_) KillFile(folder_ + kMarkers[kind_].file);
}

bool Activity::Begin() {
    const FolderLock turn(folder_);
    begun_ = lock_.TryAcquire();
    try {
        if (begun_) WriteLine(folder_ + kMarkers[kind_].file, kMarkers[kind_].word);
    } catch (const FileError&) {
        // The lock does the work; a full disk here must not keep the user from saving elsewhere.
    }
    return begun_;
}

ViewerRole::Outcome ViewerRole::TakeOrHandOver(const Launch& launch) {
    // So that a file handed to a viewer that is just starting is not taken for a left-over.
    const FolderLock turn(installation_.TempFolder);
    const bool saving = Activity(installation_, Activity::SaveAs).IsGoingOnElsewhere();
    const bool showing = Activity(installation_, Activity::Slideshow).IsGoingOnElsewhere();
    if (launch.purpose == Switch::Open && saving) return Outcome::Done;
    if (launch.purpose == Switch::None && (saving || showing)) return Outcome::AlreadyRunning;

    if (lock_.TryAcquire()) {
        ClearLeftOvers(launch);
        return Outcome::Viewer;
    }
    if (launch.purpose == Switch::None) return Outcome::AlreadyRunning;
    HandOver(launch.path);
    return Outcome::Done;
}

// Of a burst of starts only the first gets through.
void ViewerRole::HandOver(const QString& path) const {
    SafeFile file(installation_.TempFolder + kHandOverFile, {.flush_new_file = false});
    file.Write(EncodeText(path) + kLineEnd);
    file.CommitIfAbsent(kHandOverFile);
}

void ViewerRole::ClearLeftOvers(const Launch& launch) const {
    const Installation& at = installation_;
    KillFile(at.TempFolder + kHandOverFile);
    for (const auto kind : {Activity::SaveAs, Activity::SaveAsBusyMessage, Activity::Slideshow}) {
        if (!Activity(at, kind).IsGoingOnElsewhere()) KillFile(at.TempFolder + kMarkers[kind].file);
    }

    if (!Activity(at, Activity::SaveAs).IsGoingOnElsewhere()) DeleteWorkPictures(at, at.CompressFolder);
    if (GetFolderOfPath(launch.path) != at.CollectionFolder) DeleteWorkPictures(at, at.CollectionFolder);
    if (MailFolderClaim(at).OtherHolder() == MailFolderHolder::Nobody) {
        DeleteMailMarker(at);
        DeleteWorkPictures(at, at.ToSendFolder);
    }
}

std::optional<QString> TakeHandedOverFile(const Installation& installation) {
    const QString path = installation.TempFolder + kHandOverFile;
    if (!FileExists(path)) return std::nullopt;
    // The name that a second start is about to give its file, or that one which was stopped left.
    if (IsClaim(path)) {
        DeleteLeftOverClaim(path);
        return std::nullopt;
    }
    try {
        // Not line by line: a name may hold a line end itself.
        const QByteArray line = ReadFile(path);
        if (!KillFile(path)) return std::nullopt;
        return DecodeText(line.endsWith(kLineEnd) ? line.chopped(kLineEnd.size()) : line);
    } catch (const FileError&) {
        return std::nullopt;  // the next look tries again
    }
}

}  // namespace tavu
