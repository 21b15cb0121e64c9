#include "viewer/selection.h"

#include "picture/picture_types.h"
#include "platform/paths.h"
#include "platform/safe_file.h"
#include "services/installation.h"
#include "services/language.h"
#include "services/messages.h"

namespace tavu {

void Selection::Start() {
    if (!claim_.TryClaim(MailFolderHolder::Selection)) return ShowMailFolderBusy();
    Clear();
    DeleteWorkPictures(installation_, installation_.ToSendFolder);
}

void Selection::Clear() {
    SelectionCopyNames.clear();
    DeleteWorkPictures(installation_, installation_.MailFolder);
}

bool Selection::HoldsAll(const QString& folder, const QStringList& names) const {
    return std::ranges::all_of(names, [&](const QString& name) { return IsInSelection(folder + name); });
}

void Selection::AddToSelection(const QString& path) {
    Progress unseen;
    AddAll(GetFolderOfPath(path), {GetFileName(path)}, unseen);
}

void Selection::AddAll(const QString& folder, const QStringList& names, Progress& progress) {
    QStringList failed;
    progress.Begin(names.size());
    for (const QString& name : names) {
        progress.ShowFile(name);
        if (progress.CancelRequest == Cancel::Closing) break;
        if (!IsInSelection(folder + name)) {
            if (SelectionCount() == kMostPhotos) {
                ShowInformation(Tr(Text::SelectionFull), Tr(Text::MenuSelection));
                break;
            }
            try {
                SelectionCopyNames.insert(KeyOf(folder + name),
                                          CopyUnderFreeName(folder + name, installation_.MailFolder));
            } catch (const FileError&) {
                failed << name;
            }
        }
        progress.Step();
    }
    ReportFiles(Text::PhotosNotAdded, failed);
}

void Selection::RemoveFromSelection(const QString& path) {
    if (IsInSelection(path)) KillFile(installation_.MailFolder + SelectionCopyNames.take(KeyOf(path)));
}

void Selection::RenewCopy(const QString& path) {
    if (!IsInSelection(path)) return;
    RemoveFromSelection(path);
    AddToSelection(path);
}

QString Selection::KeyOf(const QString& path) const {
    return path.startsWith(installation_.CollectionFolder) ? unpacked_collection_ + path : path;
}

}  // namespace tavu
