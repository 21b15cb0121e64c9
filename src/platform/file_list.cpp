#include "platform/file_list.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "platform/paths.h"
#include "platform/text_coding.h"

namespace tavu {
namespace {

using Folder = std::unique_ptr<DIR, int (*)(DIR*)>;

Folder OpenFolder(const QString& folder) { return {opendir(EncodeName(folder)), closedir}; }

// Anything that is not a real folder: files, links of every kind, pipes.
constexpr unsigned char kAllButFolders = DT_UNKNOWN;

// A link counts as the file that it leads to, but never as a folder.
bool IsOfType(DIR* folder, const dirent& entry, unsigned char type) {
    if (type == kAllButFolders) {
        struct stat status {};
        if (entry.d_type != DT_UNKNOWN) return entry.d_type != DT_DIR;
        return fstatat(dirfd(folder), entry.d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
               !S_ISDIR(status.st_mode);
    }
    if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK) return entry.d_type == type;
    struct stat status {};
    return fstatat(dirfd(folder), entry.d_name, &status, type == DT_DIR ? AT_SYMLINK_NOFOLLOW : 0) == 0 &&
           IFTODT(status.st_mode) == type;
}

// The names in the system's order, each followed by a slash. Nothing, with errno set, when the folder cannot
// be listed.
std::optional<QByteArray> ReadEntries(const QString& path, unsigned char type) {
    const Folder folder = OpenFolder(path);
    if (!folder) return std::nullopt;
    QByteArray entries;
    while (const dirent* entry = readdir(folder.get())) {
        if (IsOfType(folder.get(), *entry, type)) entries.append(entry->d_name).append('/');
    }
    return entries;
}

QStringList SortedNames(const QByteArray& entries, const QStringList& extensions) {
    QStringList names = DecodeName(entries).split('/', Qt::SkipEmptyParts);
    names.removeIf([&](const QString& name) {
        const auto matches = [&](const QString& extension) { return HasExtension(name, extension); };
        return !IsPlainFileName(name) || (!extensions.isEmpty() && std::ranges::none_of(extensions, matches));
    });
    std::sort(names.begin(), names.end(), NaturalLess);
    return names;
}

bool IsDigit(QChar character) { return character >= u'0' && character <= u'9'; }

char16_t Folded(QChar character) {
    const char16_t code = character.unicode();
    if (code >= 0x80) return character.toCaseFolded().unicode();
    return code >= 'A' && code <= 'Z' ? code + ('a' - 'A') : code;
}

// Takes the digits off the front of the text and returns them without leading zeros.
QStringView TakeNumber(QStringView& text) {
    while (text.startsWith(u'0')) text = text.sliced(1);
    const auto length = std::find_if_not(text.begin(), text.end(), IsDigit) - text.begin();
    const QStringView number = text.first(length);
    text = text.sliced(length);
    return number;
}

}  // namespace

bool NaturalLess(const QString& a, const QString& b) {
    QStringView left = a;
    QStringView right = b;
    while (!left.empty() && !right.empty()) {
        if (IsDigit(left[0]) && IsDigit(right[0])) {
            const QStringView x = TakeNumber(left);
            const QStringView y = TakeNumber(right);
            if (x != y) return x.size() != y.size() ? x.size() < y.size() : x < y;
        } else {
            if (Folded(left[0]) != Folded(right[0])) return Folded(left[0]) < Folded(right[0]);
            left = left.sliced(1);
            right = right.sliced(1);
        }
    }
    return left.empty() && right.empty() ? a < b : left.empty();
}

bool FileList::SetFolder(const QString& folder) {
    folder_ = folder.isEmpty() ? folder : WithSlash(folder);
    return Refresh();
}

bool FileList::Refresh() {
    const auto entries = ReadEntries(folder_, DT_REG);
    if (entries) {
        fault_.reset();
    } else {
        fault_.emplace(folder_, errno);
    }
    if (entries != entries_) {
        entries_ = entries.value_or(QByteArray());
        names_ = SortedNames(entries_, extensions_);
    }
    return entries.has_value();
}

QStringList ListFiles(const QString& folder, const QStringList& extensions) {
    return SortedNames(ReadEntries(folder, DT_REG).value_or(QByteArray()), extensions);
}

QStringList ListFolders(const QString& folder) {
    return SortedNames(ReadEntries(folder, DT_DIR).value_or(QByteArray()), {});
}

QStringList ListAllButFolders(const QString& folder) {
    return SortedNames(ReadEntries(folder, kAllButFolders).value_or(QByteArray()), {});
}

bool RefreshFileList(const QString& folder) { return OpenFolder(folder) != nullptr; }

}  // namespace tavu
