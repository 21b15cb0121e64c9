// Testing, reading and deleting files. Writing is in safe_file.h.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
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

// One of Tavu's places: a folder with everything below it, a file, or the files of a folder whose names begin
// alike. The way to the folder that holds a place is the user's and may pass links. From there the place and
// everything below it is reached one real folder at a time: nothing is written, made, renamed or deleted
// through a link that stands in the place or on the way below it, a link in a file's own place is neither
// replaced nor deleted, and each such act fails with ELOOP (FileError::Cause::InTheWay). Anywhere else a link
// is followed as the user expects of a photo.
struct TavusPlace {
    enum class Kind { Folder, File, NamesStartingWith };

    QString path;  // for NamesStartingWith the folder and the beginning of the names
    Kind kind = Kind::Folder;
};

// The places of the running program, set once it knows its installation; none before.
void GuardPlaces(const QList<TavusPlace>& places);
const QList<TavusPlace>& GuardedPlaces();

// A path's folder, open, and the path's own name in it. In one of the guarded places every folder on the way
// down from the folder that holds the place is opened without following a link (ELOOP where one stands);
// elsewhere the path's folder is opened as it is. Nothing, with errno set, when it cannot be opened.
struct PlaceOfFile {
    Descriptor folder;
    QByteArray name;
    bool guarded = false;
};
std::optional<PlaceOfFile> OpenPlaceOf(const QByteArray& path);

// These three tell whether the wanted state holds afterwards, with errno set when not, and never throw.
// A file without write permission is left alone; of a link only the link goes, and in a guarded place not
// even that.
bool KillFile(const QString& path);
// One level only.
bool MakeFolder(const QString& path);
// Only an empty folder.
bool RemoveFolder(const QString& path);

// With every missing parent. In a guarded place the folders from the place on are made one real folder at a
// time; those above it as they are.
bool MakeFolderTree(const QString& path);

// Gives a file, a folder or a link the name `to`, unless something has that name. False, with errno set, when
// it could not be done; EEXIST when the name is taken.
bool RenameIfAbsent(const QByteArray& from, const QByteArray& to);
// The same with names relative to open folders.
bool RenameIfAbsent(int from_folder, const QByteArray& from, int to_folder, const QByteArray& to);
// How RenameIfAbsent goes where the file system cannot refuse a taken name in the rename itself (exFAT, some
// network file systems). Where hard links work a file or link is linked under the new name, which refuses a
// taken one, and its old name goes. Else the name is first claimed, created exclusively, and the rename then
// takes only the place of the claim: an empty folder for a folder, an empty file for anything else. A claim
// is locked while its rename lasts, and goes again when the rename fails.
bool RenameClaimingTheName(int from_folder, const QByteArray& from, int to_folder, const QByteArray& to);
// Whether the path is the empty file that such a claim leaves, still in use or left by a process that was
// stopped in between. Tavu's hand-over and job files are never empty, so their readers take one for no file.
bool IsClaim(const QString& path);
// Deletes a claim that no rename holds any more. True when it did.
bool DeleteLeftOverClaim(const QString& path);

// Deletes the named files of `folder`, as KillFile does, only when every folder on the way from `base` down
// to it is a real folder. The way to `base` itself may pass a link: it is the one the user chose. Nothing is
// deleted through a link below it, nor is a link deleted. False when the way holds a link or a file stayed.
bool KillFilesBelow(const QString& base, const QString& folder, const QStringList& names);

// Gives a file, or a link, the first free name after its own in its folder ("a_1.desktop", "a_2.desktop",
// ...), and returns that name. Nothing when it could not be renamed. Never takes the place of anything.
std::optional<QString> KeepAside(const QString& path);
// The same, telling `before` each free name before the file is given it, so that a record of where the file
// goes can be written first: a stop in between then leaves the file where it was, and its new name recorded.
std::optional<QString> KeepAside(const QString& path, const std::function<void(const QString& name)>& before);
// Moves a file, or a link, into another folder of the same file system under its own name or the first free
// one after it, and returns that name. Nothing when it could not be moved. Never takes the place of anything.
std::optional<QString> MoveUnderFreeName(const QString& path, const QString& folder);

}  // namespace tavu
