#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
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
        case ELOOP:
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

// The guarded places as given, and each as the folder that holds it and its name there.
struct GuardedPlace {
    QByteArray holder;
    QByteArray name;
    TavusPlace::Kind kind;
};

QList<TavusPlace>& Places() {
    static QList<TavusPlace> places;
    return places;
}

QList<GuardedPlace>& EncodedPlaces() {
    static QList<GuardedPlace> places;
    return places;
}

Descriptor OpenFolder(const QByteArray& path) {
    return Descriptor(open(path, O_PATH | O_DIRECTORY | O_CLOEXEC));
}

// A path in one of the guarded places: the folder that holds the place, which may be reached through links,
// and the names from there down to the path, its own name last.
struct GuardedWay {
    QByteArray holder;
    QList<QByteArray> steps;
};

std::optional<GuardedWay> WayInPlace(const GuardedPlace& place, const QByteArray& path) {
    if (!path.startsWith(place.holder)) return std::nullopt;
    GuardedWay way{place.holder, path.sliced(place.holder.size()).split('/')};
    way.steps.removeAll(QByteArray());
    if (way.steps.isEmpty()) return std::nullopt;
    const QByteArray& first = way.steps.first();
    switch (place.kind) {
        case TavusPlace::Kind::Folder:
            if (first != place.name) return std::nullopt;
            break;
        case TavusPlace::Kind::File:
            if (way.steps.size() != 1 || first != place.name) return std::nullopt;
            break;
        case TavusPlace::Kind::NamesStartingWith:
            if (way.steps.size() != 1 || !first.startsWith(place.name)) return std::nullopt;
            break;
    }
    return way;
}

// Of the places that hold the path the outermost, whose guard reaches furthest up.
std::optional<GuardedWay> GuardedWayTo(const QByteArray& path) {
    std::optional<GuardedWay> found;
    for (const GuardedPlace& place : EncodedPlaces()) {
        auto way = WayInPlace(place, path);
        if (way && (!found || way->holder.size() < found->holder.size())) found = std::move(way);
    }
    return found;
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

bool MakeInPlace(const GuardedWay& way, qsizetype make_from) {
    return static_cast<bool>(Descend(OpenFolder(way.holder), way.steps, make_from));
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
    // A link is never Tavu's: in Tavu's places it is the user's, and stays.
    if (S_ISLNK(status.st_mode) && place->guarded) {
        errno = ELOOP;
        return false;
    }
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        errno = EACCES;
        return false;
    }
    return unlinkat(place->folder.Number(), place->name, 0) == 0;
}

bool MakeFolder(const QString& path) {
    const QByteArray name = EncodeName(path);
    if (const auto way = GuardedWayTo(name)) return MakeInPlace(*way, way->steps.size() - 1);
    return mkdir(name, 0777) == 0 || FolderExists(path);
}

bool RemoveFolder(const QString& path) {
    const auto place = OpenPlaceOf(EncodeName(WithoutSlash(path)));
    if (!place) return errno == ENOENT;
    if (place->name.isEmpty()) {
        errno = EBUSY;
        return false;
    }
    return unlinkat(place->folder.Number(), place->name, AT_REMOVEDIR) == 0 || errno == ENOENT;
}

namespace {

// Tries the names from the numbered one `first` on; number 0 is the file's own name.
std::optional<QString> RenameUnderFreeName(const QString& path, const QString& folder, int first,
                                           const std::function<void(const QString&)>& before = {}) {
    const QString original = GetFileName(path);
    // The number goes before the whole extension, so that a launcher kept aside is still a launcher.
    const qsizetype dot = original.lastIndexOf('.');
    const QString stem = dot > 0 ? original.first(dot) : original;
    const QString extension = dot > 0 ? original.sliced(dot) : QString();
    for (int n = first;; ++n) {
        const QString name = n == 0 ? original : stem + QString("_%1").arg(n) + extension;
        if (NameIsTaken(folder + name)) continue;
        if (before) before(name);
        if (RenameIfAbsent(EncodeName(path), EncodeName(folder + name))) return name;
        if (errno != EEXIST) return std::nullopt;
    }
}

// Of a file system that knows no rename that refuses a taken name.
bool LacksNoReplace(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

// Of one that knows no hard links, or not for this file.
bool LacksHardLinks(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK;
}

}  // namespace

std::optional<QString> KeepAside(const QString& path) {
    return RenameUnderFreeName(path, GetFolderOfPath(path), 1);
}

std::optional<QString> KeepAside(const QString& path,
                                 const std::function<void(const QString& name)>& before) {
    return RenameUnderFreeName(path, GetFolderOfPath(path), 1, before);
}

std::optional<QString> MoveUnderFreeName(const QString& path, const QString& folder) {
    return RenameUnderFreeName(path, folder, 0);
}

bool RenameIfAbsent(const QByteArray& from, const QByteArray& to) {
    const auto from_place = OpenPlaceOf(from);
    const auto to_place = from_place ? OpenPlaceOf(to) : std::nullopt;
    if (!to_place) return false;
    return RenameIfAbsent(from_place->folder.Number(), from_place->name, to_place->folder.Number(),
                          to_place->name);
}

bool RenameIfAbsent(int from_folder, const QByteArray& from, int to_folder, const QByteArray& to) {
    if (renameat2(from_folder, from, to_folder, to, RENAME_NOREPLACE) == 0) return true;
    if (!LacksNoReplace(errno)) return false;
    return RenameClaimingTheName(from_folder, from, to_folder, to);
}

bool RenameClaimingTheName(int from_folder, const QByteArray& from, int to_folder, const QByteArray& to) {
    struct stat status {};
    if (fstatat(from_folder, from, &status, AT_SYMLINK_NOFOLLOW) != 0) return false;
    const bool folder = S_ISDIR(status.st_mode);
    if (!folder) {
        if (linkat(from_folder, from, to_folder, to, 0) == 0) {
            if (unlinkat(from_folder, from, 0) == 0) return true;
            const int error = errno;
            unlinkat(to_folder, to, 0);
            errno = error;
            return false;
        }
        if (!LacksHardLinks(errno)) return false;
    }
    // Of several processes that claim one name, exactly one creates it.
    Descriptor claim;
    if (folder) {
        if (mkdirat(to_folder, to, 0700) != 0) return false;
        claim = Descriptor(openat(to_folder, to, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    } else {
        claim = Descriptor(openat(to_folder, to, O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600));
        if (!claim) return false;
    }
    // So that a reader can tell a claim in use from one that a stopped process left.
    if (claim) flock(claim.Number(), LOCK_EX | LOCK_NB);
    if (renameat(from_folder, from, to_folder, to) == 0) return true;
    const int error = errno;
    unlinkat(to_folder, to, folder ? AT_REMOVEDIR : 0);
    errno = error;
    return false;
}

bool IsClaim(const QString& path) {
    struct stat status {};
    return lstat(EncodeName(path), &status) == 0 && S_ISREG(status.st_mode) && status.st_size == 0;
}

bool DeleteLeftOverClaim(const QString& path) {
    const auto place = OpenPlaceOf(EncodeName(path));
    if (!place) return false;
    const Descriptor claim(
        openat(place->folder.Number(), place->name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!claim || fstat(claim.Number(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size != 0)
        return false;
    return flock(claim.Number(), LOCK_EX | LOCK_NB) == 0 &&
           unlinkat(place->folder.Number(), place->name, 0) == 0;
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
        // Tavu makes no links, so one is the user's.
        const bool deleted = !S_ISDIR(status.st_mode) && !S_ISLNK(status.st_mode) &&
                             (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
                             unlinkat(at.Number(), entry, 0) == 0;
        all = all && deleted;
    }
    return all;
}

void GuardPlaces(const QList<TavusPlace>& places) {
    Places() = places;
    EncodedPlaces().clear();
    for (const TavusPlace& place : places) {
        const QByteArray whole = EncodeName(WithoutSlash(place.path));
        const qsizetype slash = whole.lastIndexOf('/');
        if (slash < 0 || slash + 1 == whole.size()) continue;  // neither a name nor a folder to hold it
        EncodedPlaces() << GuardedPlace{whole.first(slash + 1), whole.sliced(slash + 1), place.kind};
    }
}

const QList<TavusPlace>& GuardedPlaces() { return Places(); }

std::optional<PlaceOfFile> OpenPlaceOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    PlaceOfFile place{.name = path.sliced(slash + 1)};
    if (auto way = GuardedWayTo(path)) {
        if (path.endsWith('/')) {
            errno = EISDIR;
            return std::nullopt;
        }
        way->steps.removeLast();
        place.folder = Descend(OpenFolder(way->holder), way->steps, way->steps.size());
        place.guarded = true;
    } else {
        place.folder = OpenFolder(slash < 0 ? QByteArray(".") : path.first(slash + 1));
    }
    if (!place.folder) return std::nullopt;
    return place;
}

bool MakeFolderTree(const QString& path) {
    const QByteArray name = EncodeName(path);
    std::error_code ignored;
    if (const auto way = GuardedWayTo(name)) {
        // The folder that holds the place is the user's, and made as any other.
        std::filesystem::create_directories(way->holder.toStdString(), ignored);
        return MakeInPlace(*way, 0);
    }
    std::filesystem::create_directories(name.toStdString(), ignored);
    return FolderExists(path);
}

}  // namespace tavu
