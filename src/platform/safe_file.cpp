#include "platform/safe_file.h"

#include <fcntl.h>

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
const QString kSiblingEnd = QStringLiteral(".part");

QByteArray UniqueSibling() {
    return kSiblingStart.toLatin1() + QByteArray::number(QRandomGenerator::system()->generate64(), 16) +
           kSiblingEnd.toLatin1();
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
    if (file_ && access(ProcPath(file_), F_OK) == 0) return;

    const QByteArray sibling = UniqueSibling();
    file_ = Descriptor(openat(folder, sibling, O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode));
    Check(static_cast<bool>(file_));
    sibling_ = sibling;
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
    const QByteArray sibling = UniqueSibling();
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
