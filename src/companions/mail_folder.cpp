#include "companions/mail_folder.h"

#include "picture/picture_types.h"
#include "platform/process.h"
#include "platform/safe_file.h"
#include "services/installation.h"

namespace tavu {

MailFolder::~MailFolder() {
    if (!claim_.IsHeld()) return;
    const FolderLock turn(installation_.TempFolder);
    if (!handed_over_) DeleteWorkPictures(installation_, installation_.MailFolder);
    claim_.Release();
}

MailFolder::Outcome MailFolder::Arrive(const QString& photo) {
    const FolderLock turn(installation_.TempFolder);
    if (ReadMailMarker(installation_) == MailFolderHolder::Unknown) return {Arrival::Ignored};
    switch (claim_.OtherHolder()) {
        case MailFolderHolder::Nobody: return Claim(photo);
        case MailFolderHolder::Collecting: return {Arrival::Joined, Add(photo)};
        default: return {Arrival::Busy};
    }
}

MailFolder::Outcome MailFolder::Claim(const QString& photo) {
    try {
        if (!claim_.TryClaim(MailFolderHolder::Collecting)) return {Arrival::Busy};
    } catch (const FileError&) {
        return {Arrival::Unusable};
    }
    DeleteWorkPictures(installation_, installation_.MailFolder);
    return {Arrival::First, Add(photo)};
}

QStringList MailFolder::Photos() const { return ListPictures(installation_.MailFolder); }

bool MailFolder::Add(const QString& photo) const {
    // Any other file would be neither listed, nor sent, nor cleared away.
    if (PictureTypeOf(photo) == PictureType::Other) return false;
    try {
        CopyUnderFreeName(photo, installation_.MailFolder);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

void MailFolder::Remove(const QString& name) const { KillFile(installation_.MailFolder + name); }

bool MailFolder::HandOver() {
    const FolderLock turn(installation_.TempFolder);
    WriteMailMarker(installation_, MailFolderHolder::HandedOver);
    handed_over_ = StartProgram(Viewer(), {"/EM"});
    if (!handed_over_) WriteMailMarker(installation_, MailFolderHolder::Collecting);
    return handed_over_;
}

bool MailFolder::ViewerIsStarting() const {
    return ReadMailMarker(installation_) == MailFolderHolder::HandedOver &&
           claim_.OtherHolder() == MailFolderHolder::Nobody;
}

}  // namespace tavu
