#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <QList>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/paths.h"
#include "platform/text_coding.h"

namespace tavu {
namespace {

FileError::Cause CauseOf(int system_error) {
    switch (system_error) {
        case ENOENT:
        case ENOTDIR: return FileError::Cause::NotFound;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return FileError::Cause::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS: return FileError::Cause::Denied;
        case ENODATA: return FileError::Cause::CutOff;
        case EEXIST:
        case EISDIR:
        case ENOTEMPTY: return FileError::Cause::InTheWay;
        default: return FileError::Cause::Other;
    }
}

qint64 Nanoseconds(const timespec& time) {
    // Unsigned, because a file may carry any date.
    return static_cast<qint64>(static_cast<quint64>(time.tv_sec) * 1'000'000'000 + time.tv_nsec);
}

FileStamp ToStamp(const struct stat& status) {
    return {status.st_dev, status.st_ino, status.st_size, Nanoseconds(status.st_mtim),
            Nanoseconds(status.st_ctim)};
}

// Returns an error number, or 0. Never waits, not even for a pipe that is named like a photo.
int OpenRegularFile(const QString& path, Descriptor& descriptor) {
    descriptor = Descriptor(open(EncodeName(path), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (!descriptor || fstat(descriptor.Number(), &status) != 0) return errno;
    return S_ISREG(status.st_mode) ? 0 : EINVAL;
}

QByteArray& GuardedFolder() {
    static QByteArray folder;
    return folder;
}

Descriptor OpenFolder(const QByteArray& path) {
    return Descriptor(open(path, O_PATH | O_DIRECTORY | O_CLOEXEC));
}

// The names from the guarded folder down to the path, its own name last; nothing for a path outside it.
std::optional<QList<QByteArray>> StepsBelowGuard(const QByteArray& path) {
    const QByteArray& base = GuardedFolder();
    if (base.isEmpty() || !path.startsWith(base)) return std::nullopt;
    QList<QByteArray> steps = path.sliced(base.size()).split('/');
    steps.removeAll(QByteArray());
    return steps;
}

// Goes down from `at` one folder at a time, never through a link, and makes the missing folders from step
// `make_from` on. Invalid, with errno set, where a step cannot be taken; ELOOP where a link stands.
Descriptor Descend(Descriptor at, const QList<QByteArray>& steps, qsizetype make_from) {
    constexpr int kStep = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    for (qsizetype i = 0; at && i < steps.size(); ++i) {
        const QByteArray& step = steps[i];
        if (step == "." || step == "..") {
            errno = EINVAL;
            return {};
        }
        Descriptor next(openat(at.Number(), step, kStep));
        if (!next && errno == ENOENT && i >= make_from &&
            (mkdirat(at.Number(), step, 0777) == 0 || errno == EEXIST)) {
            next = Descriptor(openat(at.Number(), step, kStep));
        }
        if (!next && errno == ENOTDIR) {
            // The system says only that it is no folder; a link is told as one.
            struct stat status {};
            const bool link =
                fstatat(at.Number(), step, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode);
            errno = link ? ELOOP : ENOTDIR;
        }
        at = std::move(next);
    }
    return at;
}

bool MakeBelowGuard(const QList<QByteArray>& steps, qsizetype make_from) {
    return static_cast<bool>(Descend(OpenFolder(GuardedFolder()), steps, make_from));
}

}  // namespace

FileError::FileError(const QString& path, int system_error)
    : std::runtime_error(ShownName(path).toStdString() + ": " + std::strerror(system_error)),
      path_(path),
      cause_(CauseOf(system_error)) {}

InputFile::InputFile(const QString& path) : path_(path) {
    if (const int error = OpenRegularFile(path, descriptor_)) throw FileError(path, error);
}

FileStamp InputFile::Stamp() const {
    struct stat status {};
    if (fstat(descriptor_.Number(), &status) != 0) throw FileError(path_, errno);
    return ToStamp(status);
}

qint64 InputFile::ReadAt(qint64 offset, char* buffer, qint64 length) const {
    qint64 done = 0;
    while (done < length) {
        const ssize_t count = pread(descriptor_.Number(), buffer + done, length - done, offset + done);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) throw FileError(path_, errno);
        if (count > 0) done += count;
    }
    return done;
}

QByteArray InputFile::ReadAt(qint64 offset, qint64 length) const {
    QByteArray bytes(length, Qt::Uninitialized);
    bytes.truncate(ReadAt(offset, bytes.data(), length));
    return bytes;
}

bool FileExists(const QString& path) {
    Descriptor descriptor;
    return OpenRegularFile(path, descriptor) == 0;
}

bool FolderExists(const QString& path) {
    struct stat status {};
    return stat(EncodeName(path), &status) == 0 && S_ISDIR(status.st_mode);
}

bool NameIsTaken(const QString& path) {
    struct stat status {};
    return lstat(EncodeName(path), &status) == 0;
}

bool IsLink(const QString& path) {
    struct stat status {};
    return lstat(EncodeName(path), &status) == 0 && S_ISLNK(status.st_mode);
}

std::optional<QString> LinkTarget(const QString& path) {
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(EncodeName(path).constData(), error);
    if (error) return std::nullopt;
    return DecodeName(QByteArray::fromStdString(target.native()));
}

bool IsProgramFile(const QString& path) {
    struct stat status {};
    return lstat(EncodeName(path), &status) == 0 && S_ISREG(status.st_mode) &&
           (status.st_mode & S_IXUSR) != 0;
}

std::optional<FileStamp> StampOf(const QString& path) {
    struct stat status {};
    if (stat(EncodeName(path), &status) != 0) return std::nullopt;
    return ToStamp(status);
}

qint64 FileSize(const QString& path) { return InputFile(path).Size(); }

QByteArray ReadFile(const QString& path) {
    const InputFile file(path);
    return file.ReadAt(0, file.Size());
}

std::optional<QString> ReadFirstLine(const QString& path) {
    constexpr qint64 kLongestLine = 16 * 1024;
    try {
        const QByteArray start = InputFile(path).ReadAt(0, kLongestLine);
        if (start.isEmpty()) return std::nullopt;
        const QByteArray line = start.split('\n').first();
        return DecodeText(line.endsWith('\r') ? line.chopped(1) : line);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

bool KillFile(const QString& path) {
    const auto place = OpenPlaceOf(EncodeName(path));
    if (!place) return errno == ENOENT;
    struct stat status {};
    if (fstatat(place->folder.Number(), place->name, &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           unlinkat(place->folder.Number(), place->name, 0) == 0;
}

bool MakeFolder(const QString& path) {
    if (const auto steps = StepsBelowGuard(EncodeName(path)))
        return MakeBelowGuard(*steps, steps->size() - 1);
    return mkdir(EncodeName(path), 0777) == 0 || FolderExists(path);
}

bool RemoveFolder(const QString& path) { return rmdir(EncodeName(path)) == 0 || errno == ENOENT; }

namespace {

// Tries the names from the numbered one `first` on; number 0 is the file's own name.
std::optional<QString> RenameUnderFreeName(const QString& path, const QString& folder, int first) {
    const QString original = GetFileName(path);
    // The number goes before the whole extension, so that a launcher kept aside is still a launcher.
    const qsizetype dot = original.lastIndexOf('.');
    const QString stem = dot > 0 ? original.first(dot) : original;
    const QString extension = dot > 0 ? original.sliced(dot) : QString();
    for (int n = first;; ++n) {
        const QString name = n == 0 ? original : stem + QString("_%1").arg(n) + extension;
        if (RenameIfAbsent(EncodeName(path), EncodeName(folder + name))) return name;
        if (errno != EEXIST) return std::nullopt;
    }
}

// Of a file system that knows no rename that refuses a taken name.
bool LacksNoReplace(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

}  // namespace

std::optional<QString> KeepAside(const QString& path) {
    return RenameUnderFreeName(path, GetFolderOfPath(path), 1);
}

std::optional<QString> MoveUnderFreeName(const QString& path, const QString& folder) {
    return RenameUnderFreeName(path, folder, 0);
}

bool RenameIfAbsent(const QByteArray& from, const QByteArray& to) {
    return RenameIfAbsent(AT_FDCWD, from, AT_FDCWD, to);
}

bool RenameIfAbsent(int from_folder, const QByteArray& from, int to_folder, const QByteArray& to) {
    if (renameat2(from_folder, from, to_folder, to, RENAME_NOREPLACE) == 0) return true;
    if (!LacksNoReplace(errno)) return false;
    // Of several processes that claim one name, exactly one creates it.
    const Descriptor claim(openat(to_folder, to, O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600));
    if (!claim) return false;
    if (renameat(from_folder, from, to_folder, to) == 0) return true;
    const int error = errno;
    unlinkat(to_folder, to, 0);
    errno = error;
    return false;
}

bool KillFilesBelow(const QString& base, const QString& folder, const QStringList& names) {
    if (!folder.startsWith(WithSlash(base))) return false;
    QList<QByteArray> steps = EncodeName(folder.sliced(WithSlash(base).size())).split('/');
    steps.removeAll(QByteArray());
    const Descriptor at = Descend(OpenFolder(EncodeName(base)), steps, steps.size());
    if (!at) return false;
    bool all = true;
    for (const QString& name : names) {
        const QByteArray entry = EncodeName(name);
        struct stat status {};
        if (fstatat(at.Number(), entry, &status, AT_SYMLINK_NOFOLLOW) != 0) {
            all = all && errno == ENOENT;
            continue;
        }
        const bool deleted = !S_ISDIR(status.st_mode) &&
                             (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
                             unlinkat(at.Number(), entry, 0) == 0;
        all = all && deleted;
    }
    return all;
}

void GuardFolder(const QString& base) {
    GuardedFolder() = base.isEmpty() ? QByteArray() : EncodeName(WithSlash(base));
}

std::optional<PlaceOfFile> OpenPlaceOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    PlaceOfFile place{.name = path.sliced(slash + 1)};
    if (auto steps = StepsBelowGuard(path)) {
        if (steps->isEmpty() || path.endsWith('/')) {
            errno = EISDIR;
            return std::nullopt;
        }
        steps->removeLast();
        place.folder = Descend(OpenFolder(GuardedFolder()), *steps, steps->size());
        place.guarded = true;
    } else {
        place.folder = OpenFolder(slash < 0 ? QByteArray(".") : path.first(slash + 1));
    }
    if (!place.folder) return std::nullopt;
    return place;
}

bool MakeFolderTree(const QString& path) {
    if (const auto steps = StepsBelowGuard(EncodeName(path))) return MakeBelowGuard(*steps, 0);
    std::error_code ignored;
    std::filesystem::create_directories(EncodeName(path).toStdString(), ignored);
    return FolderExists(path);
}

}  // namespace tavu
