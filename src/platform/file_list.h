// The files of a folder, in natural name order.
#pragma once

#include <QStringList>

#include <optional>

#include "platform/files.h"

namespace tavu {

// Ignores case and takes a run of digits as one number: "img2" comes before "IMG10".
bool NaturalLess(const QString& a, const QString& b);

class FileList {
public:
    // Extensions are given with their dot and match in any case; none means every file.
    explicit FileList(QStringList extensions = {}) : extensions_(std::move(extensions)) {}

    // Both read the folder. False, with an empty list, when it cannot be listed; Fault then says why.
    bool SetFolder(const QString& folder);
    bool Refresh();
    const std::optional<FileError>& Fault() const { return fault_; }

    // With its slash.
    const QString& Folder() const { return folder_; }
    const QStringList& Names() const { return names_; }
    int Count() const { return static_cast<int>(names_.size()); }
    QString PathAt(int index) const { return folder_ + names_.at(index); }

private:
    QStringList extensions_;
    QString folder_;
    QStringList names_;
    QByteArray entries_;  // as last read: an unchanged folder is not sorted again
    std::optional<FileError> fault_;
};

QStringList ListFiles(const QString& folder, const QStringList& extensions = {});
// Real folders only, not links to one.
QStringList ListFolders(const QString& folder);
// Every name but those of real folders: also links that lead to a folder or nowhere.
QStringList ListAllButFolders(const QString& folder);
// True when the folder can be listed.
bool RefreshFileList(const QString& folder);

}  // namespace tavu
