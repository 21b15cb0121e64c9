#include "platform/safe_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>

#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/paths.h"
#include "platform/text_coding.h"

namespace tavu {
namespace {

QByteArray FollowLinks(const QByteArray& path) {
    constexpr int kMostLinks = 40;
    std::filesystem::path current = path.toStdString();
    for (int i = 0; i < kMostLinks; ++i) {
        std::error_code not_a_link;
        const auto next = std::filesystem::read_symlink(current, not_a_link);
        if (not_a_link) break;
        current = current.parent_path() / next;
    }
    return current.c_str();
}

const QString kSiblingStart = QStringLiteral(".tavu-");
// What a write leaves when it is stopped before its rename: in Tavu's places a sibling of Tavu's, which is
// tidied; in the user's folders the whole new file perhaps, which stays.
const QString kSiblingEnd = QStringLiteral(".part");
const QString kUsersSiblingEnd = QStringLiteral(".new");

QByteArray UniqueSibling(bool in_tavus_place) {
    return kSiblingStart.toLatin1() + QByteArray::number(QRandomGenerator::system()->generate64(), 16) +
           (in_tavus_place ? kSiblingEnd : kUsersSiblingEnd).toLatin1();
}

// A write holds its file locked until it ends, so that nobody takes the sibling for a left-over. Where the
// file system has no such locks, that cannot be told, and a sibling is never tidied.
bool Hold(const Descriptor& file) {
    return flock(file.Number(), LOCK_EX | LOCK_NB) == 0 || (errno != EWOULDBLOCK && errno != EINTR);
}

// Whether the name still stands for the open file: a tidying may have come between its making and its lock.
bool Names(int folder, const QByteArray& name, const Descriptor& file) {
    struct stat named {};
    struct stat opened {};
    return fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && fstat(file.Number(), &opened) == 0 &&
           named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

QByteArray ProcPath(const Descriptor& file) { return "/proc/self/fd/" + QByteArray::number(file.Number()); }

PlaceOfFile OpenPlace(const QString& path, bool follow_link) {
    const QByteArray name = EncodeName(path);
    auto place = OpenPlaceOf(name);
    // Below the guarded folder a link is never followed; elsewhere a photo that is a link stays one.
    if (place && follow_link && !place->guarded) place = OpenPlaceOf(FollowLinks(name));
    if (!place) throw FileError(path, errno);
    return std::move(*place);
}

}  // namespace

SafeFile::SafeFile(const QString& path, WriteOptions options)
    : path_(path), options_(options), place_(OpenPlace(path, options.follow_link)) {
    const mode_t mode = options.executable ? 0777 : 0666;
    const int folder = place_.folder.Number();
    // A file without a name leaves no litter when the process is killed. Not every file system has them.
    file_ = Descriptor(openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (file_ && access(ProcPath(file_), F_OK) == 0) {
        Hold(file_);
        return;
    }

    constexpr int kTries = 8;
    for (int i = 0; i < kTries; ++i) {
        const QByteArray sibling = UniqueSibling(place_.guarded);
        file_ = Descriptor(openat(folder, sibling, O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode));
        Check(static_cast<bool>(file_));
        if (Hold(file_) && Names(folder, sibling, file_)) {
            sibling_ = sibling;
            return;
        }
    }
    throw FileError(path_, EBUSY);
}

SafeFile::~SafeFile() {
    if (!sibling_.isEmpty()) unlinkat(place_.folder.Number(), sibling_, 0);
}

void SafeFile::Write(QByteArrayView bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(file_.Number(), bytes.data(), bytes.size());
        Check(count >= 0 || errno == EINTR);
        if (count > 0) bytes = bytes.sliced(count);
    }
}

void SafeFile::Write(const InputFile& source, qint64 offset, qint64 length) {
    off64_t position = offset;
    const qint64 end = offset + length;
    while (position < end && copy_file_range(source.DescriptorNumber(), &position, file_.Number(), nullptr,
                                             end - position, 0) > 0) {
    }
    // What the kernel would not copy goes by hand, which also brings out the reason of a real failure.
    constexpr qint64 kBlock = 1 << 20;
    while (position < end) {
        const QByteArray block = source.ReadAt(position, std::min<qint64>(kBlock, end - position));
        if (block.isEmpty()) throw FileError(source.Path(), ENODATA);
        Write(block);
        position += block.size();
    }
}

void SafeFile::Commit() {
    const int folder = place_.folder.Number();
    struct stat status {};
    std::optional<struct stat> replaced;
    if (fstatat(folder, place_.name, &status, AT_SYMLINK_NOFOLLOW) == 0) {
        // A link that stands below the guarded folder was put there by someone else: it is neither
        // followed nor replaced.
        if (S_ISLNK(status.st_mode) && place_.guarded) throw FileError(path_, ELOOP);
        if (!S_ISLNK(status.st_mode)) replaced = status;
    }
    if (replaced && !S_ISREG(replaced->st_mode)) throw FileError(path_, EEXIST);
    Finish(replaced);
    Check(renameat(folder, sibling_, folder, place_.name) == 0);
    sibling_.clear();
}

bool SafeFile::CommitIfAbsent(const QString& name) {
    Finish(std::nullopt);
    const int folder = place_.folder.Number();
    if (!RenameIfAbsent(folder, sibling_, folder, EncodeName(name))) {
        Check(errno == EEXIST);
        return false;
    }
    sibling_.clear();
    return true;
}

// Leaves the complete file under its sibling name.
void SafeFile::Finish(const std::optional<struct stat>& replaced) {
    const int file = file_.Number();
    if (replaced) {
        // A camera card knows neither owners nor modes; that must not stop the write.
        std::ignore = fchown(file, replaced->st_uid, replaced->st_gid);
        fchmod(file, (replaced->st_mode & ALLPERMS) | (options_.executable ? S_IXUSR : 0));
        const timespec times[] = {replaced->st_atim, replaced->st_mtim};
        if (options_.keep_times) futimens(file, times);
    }
    if (replaced || options_.flush_new_file) Check(fsync(file) == 0);
    // Some file systems tell of a failed write only when a descriptor is closed.
    Check(close(dup(file)) == 0);

    if (!sibling_.isEmpty()) return;
    const QByteArray sibling = UniqueSibling(place_.guarded);
    Check(linkat(AT_FDCWD, ProcPath(file_), place_.folder.Number(), sibling, AT_SYMLINK_FOLLOW) == 0);
    sibling_ = sibling;
}

void SafeFile::Check(bool succeeded) const {
    if (!succeeded) throw FileError(path_, errno);
}

bool IsLeftOverOfAWrite(const QString& name) {
    if (!name.startsWith(kSiblingStart) || !name.endsWith(kSiblingEnd)) return false;
    const QString number = name.sliced(kSiblingStart.size()).chopped(kSiblingEnd.size());
    constexpr qsizetype kLongestNumber = 16;
    bool is_hex = false;
    number.toULongLong(&is_hex, 16);
    return is_hex && !number.isEmpty() && number.size() <= kLongestNumber && number == number.toLower();
}

namespace {

// Deletes a left-over sibling that no write holds any more.
void DeleteUnheld(int folder, const char* name) {
    // Never waits, not even for a pipe of that name.
    constexpr int kOpen = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    Descriptor file(openat(folder, name, O_RDONLY | kOpen));
    if (!file && errno == EACCES) file = Descriptor(openat(folder, name, O_WRONLY | kOpen));
    struct stat status {};
    if (!file || fstat(file.Number(), &status) != 0 || !S_ISREG(status.st_mode)) return;
    if (flock(file.Number(), LOCK_EX | LOCK_NB) == 0) unlinkat(folder, name, 0);
}

// The siblings in an open folder, and with `depth` left in its real folders below it too.
void TidyFolder(int at, int depth) {
    const int listed = openat(at, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0) return;
    DIR* folder = fdopendir(listed);
    if (!folder) {
        close(listed);
        return;
    }
    QList<QByteArray> subfolders;
    QList<QByteArray> siblings;
    while (const dirent* entry = readdir(folder)) {
        const QByteArray name = entry->d_name;
        if (IsLeftOverOfAWrite(DecodeName(name))) {
            siblings << name;
            continue;
        }
        if (depth == 0 || name == "." || name == "..") continue;
        struct stat status {};
        const bool is_folder =
            entry->d_type == DT_DIR ||
            (entry->d_type == DT_UNKNOWN && fstatat(listed, name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
             S_ISDIR(status.st_mode));
        if (is_folder) subfolders << name;
    }
    for (const QByteArray& name : siblings) DeleteUnheld(listed, name);
    for (const QByteArray& name : subfolders) {
        const Descriptor below(openat(listed, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (below) TidyFolder(below.Number(), depth - 1);
    }
    closedir(folder);
}

}  // namespace

void TidyLeftOverWrites() {
    constexpr int kDeepest = 16;
    QStringList looked_at;  // several files of Tavu's may share a folder
    for (const TavusPlace& place : GuardedPlaces()) {
        const bool folder = place.kind == TavusPlace::Kind::Folder;
        // A folder is opened as a path into it is; of a file only the folder that holds it is looked at.
        const QString inside = folder ? WithSlash(place.path) + "." : place.path;
        if (!folder && looked_at.contains(GetFolderOfPath(inside))) continue;
        looked_at << GetFolderOfPath(inside);
        if (const auto opened = OpenPlaceOf(EncodeName(inside)))
            TidyFolder(opened->folder.Number(), folder ? kDeepest : 0);
    }
}

void WriteFile(const QString& path, QByteArrayView bytes, WriteOptions options) {
    SafeFile file(path, options);
    file.Write(bytes);
    file.Commit();
}

void CopyFile(const QString& source, const QString& target, WriteOptions options) {
    const InputFile input(source);
    SafeFile file(target, options);
    file.Write(input, 0, input.Size());
    file.Commit();
}

void WriteLine(const QString& path, const QString& line) {
    WriteFile(path, EncodeText(line) + "\r\n", {.flush_new_file = false});
}

QString CopyUnderFreeName(const QString& source, const QString& folder) {
    const InputFile input(source);
    const QString name = GetFileName(source);
    SafeFile file(WithSlash(folder) + name, {.follow_link = false, .flush_new_file = false});
    file.Write(input, 0, input.Size());
    return FreeName(name, [&](const QString& candidate) { return !file.CommitIfAbsent(candidate); });
}

}  // namespace tavu
