// Testing, reading and deleting files. Writing is in safe_file.h.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

#include "platform/descriptor.h"

namespace tavu {

// A file could not be read or written.
class FileError : public std::runtime_error {
public:
    enum class Cause { NotFound, DiskFull, Denied, CutOff, InTheWay, Other };

    FileError(const QString& path, int system_error);
    Cause GetCause() const { return cause_; }
    const QString& Path() const { return path_; }

private:
    QString path_;
    Cause cause_;
};

// Tells whether a path still holds the very same bytes as before, without reading them.
struct FileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modified_ns = 0;
    qint64 changed_ns = 0;

    bool operator==(const FileStamp&) const = default;
};

// A regular file, open for reading. Failures throw FileError.
class InputFile {
public:
    explicit InputFile(const QString& path);

    const QString& Path() const { return path_; }
    int DescriptorNumber() const { return descriptor_.Number(); }
    FileStamp Stamp() const;
    qint64 Size() const { return Stamp().size; }

    // Both give fewer bytes than asked only at the end of the file.
    qint64 ReadAt(qint64 offset, char* buffer, qint64 length) const;
    QByteArray ReadAt(qint64 offset, qint64 length) const;

private:
    QString path_;
    Descriptor descriptor_;
};

// True for a file that can be opened for reading.
bool FileExists(const QString& path);
bool FolderExists(const QString& path);
// True when anything has this name, also an unreadable file or a link that leads nowhere.
bool NameIsTaken(const QString& path);
bool IsLink(const QString& path);
// Where a link leads, as it is written in it; nothing for what is no link.
std::optional<QString> LinkTarget(const QString& path);
// A regular file, not a link to one, that its owner may run.
bool IsProgramFile(const QString& path);
std::optional<FileStamp> StampOf(const QString& path);

// These two throw FileError.
qint64 FileSize(const QString& path);
QByteArray ReadFile(const QString& path);
// Without its line end; nothing for a file that is empty or cannot be read.
std::optional<QString> ReadFirstLine(const QString& path);

// The folder whose files and folders are never reached through a link: the installation folder of the
// running program. Below it nothing is written, made or deleted through a link that stands in place of a
// folder on the way, and a link in a written file's own place is refused, so a link that the user put there
// never leads Tavu into the user's own files. The way to the folder itself may pass links: the user chose it.
void GuardFolder(const QString& base);

// A path's folder, open, and the path's own name in it. Below the guarded folder every folder on the way is
// opened from there down without following a link (ELOOP where one stands); elsewhere the path's folder is
// opened as it is. Nothing, with errno set, when it cannot be opened.
struct PlaceOfFile {
    Descriptor folder;
    QByteArray name;
    bool guarded = false;
};
std::optional<PlaceOfFile> OpenPlaceOf(const QByteArray& path);

// These three tell whether the wanted state holds afterwards, and never throw.
// A file without write permission is left alone; of a link only the link goes.
bool KillFile(const QString& path);
// One level only.
bool MakeFolder(const QString& path);
// Only an empty folder.
bool RemoveFolder(const QString& path);

// With every missing parent.
bool MakeFolderTree(const QString& path);

// Gives a file, or a link, the name `to`, unless something has that name. Where the file system cannot refuse
// a taken name in the rename itself (exFAT, some network file systems), the name is first claimed with an
// empty file of our own, created exclusively, and the rename then takes only the place of that. False, with
// errno set, when it could not be done; EEXIST when the name is taken.
bool RenameIfAbsent(const QByteArray& from, const QByteArray& to);
// The same with names relative to open folders.
bool RenameIfAbsent(int from_folder, const QByteArray& from, int to_folder, const QByteArray& to);

// Deletes the named files of `folder`, as KillFile does, only when every folder on the way from `base` down
// to it is a real folder. The way to `base` itself may pass a link: it is the one the user chose. Nothing is
// deleted through a link below it. False when the way holds a link or a file stayed.
bool KillFilesBelow(const QString& base, const QString& folder, const QStringList& names);

// Gives a file, or a link, the first free name after its own in its folder ("a_1.desktop", "a_2.desktop",
// ...), and returns that name. Nothing when it could not be renamed. Never takes the place of anything.
std::optional<QString> KeepAside(const QString& path);
// Moves a file, or a link, into another folder of the same file system under its own name or the first free
// one after it, and returns that name. Nothing when it could not be moved. Never takes the place of anything.
std::optional<QString> MoveUnderFreeName(const QString& path, const QString& folder);

}  // namespace tavu
