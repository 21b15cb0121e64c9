#include "platform/paths.h"

#include <QDir>

#include <filesystem>

#include "platform/text_coding.h"

namespace tavu {
namespace {

// With its dot; 0 when the name has no extension of three or four letters.
qsizetype ExtensionLength(const QString& name) {
    for (const qsizetype length : {5, 4}) {
        if (name.size() >= length && name[name.size() - length] == '.') return length;
    }
    return 0;
}

}  // namespace

QString GetFileName(const QString& path) { return path.sliced(path.lastIndexOf('/') + 1); }

QString GetFolderOfPath(const QString& path) { return path.first(path.lastIndexOf('/') + 1); }

QString WithSlash(const QString& folder) { return folder.endsWith('/') ? folder : folder + '/'; }

QString WithoutSlash(const QString& folder) {
    return folder.size() > 1 && folder.endsWith('/') ? folder.chopped(1) : folder;
}

QString AbsolutePath(const QString& path) {
    if (path.isEmpty()) return path;
    std::error_code error;
    const auto whole = std::filesystem::absolute(EncodeName(path).toStdString(), error);
    if (error) return path;
    // Only the disk knows where ".." leads from a linked folder.
    if (path.split('/').contains("..")) {
        const auto folder = std::filesystem::canonical(whole.parent_path(), error);
        if (!error) return QDir::cleanPath(DecodeName((folder / whole.filename()).c_str()));
    }
    return QDir::cleanPath(DecodeName(whole.c_str()));
}

bool IsPlainFileName(const QString& name) {
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains(QChar(0));
}

bool HasExtension(const QString& path, const QString& extension) {
    return path.endsWith(extension, Qt::CaseInsensitive);
}

QString WithExtension(const QString& path, const QString& extension) {
    return HasExtension(path, extension) ? path : path + extension;
}

QString ReplaceExtension(const QString& name, const QString& tail) {
    const qsizetype length = ExtensionLength(name);
    return length > 0 ? name.chopped(length) + tail : tail;
}

QString InsertBeforeExtension(const QString& name, const QString& suffix) {
    const qsizetype length = ExtensionLength(name);
    return name.chopped(length) + suffix + name.last(length);
}

QString FreeName(const QString& name, const std::function<bool(const QString&)>& is_taken) {
    QString candidate = name;
    for (int n = 1; is_taken(candidate); ++n) candidate = InsertBeforeExtension(name, QString("_%1").arg(n));
    return candidate;
}

}  // namespace tavu
