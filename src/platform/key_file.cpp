#include "platform/key_file.h"

#include <cerrno>

#include "platform/paths.h"
#include "platform/safe_file.h"
#include "platform/text_coding.h"

namespace tavu {
namespace {

QByteArray ContentOf(const QString& path) { return StampOf(path) ? ReadFile(path) : QByteArray(); }

QByteArray Escaped(QString value) {
    value.replace('\\', "\\\\").replace('\n', "\\n").replace('\r', "\\r").replace('\t', "\\t");
    if (value.startsWith(' ')) value.replace(0, 1, "\\s");
    if (value.endsWith(' ')) value.replace(value.size() - 1, 1, "\\s");
    return EncodeName(value);
}

QString Unescaped(QByteArray value) {
    const QByteArray letters = "nrts\\";
    const QByteArray meanings = "\n\r\t \\";
    for (qsizetype i = 0; i + 1 < value.size(); ++i) {
        const qsizetype letter = value[i] == '\\' ? letters.indexOf(value[i + 1]) : -1;
        if (letter >= 0) value.replace(i, 2, meanings.sliced(letter, 1));
    }
    return DecodeName(value);
}

QByteArray GroupLine(const QString& group) { return '[' + group.toUtf8() + ']'; }

}  // namespace

KeyFile KeyFile::Read(const QString& path) {
    KeyFile file;
    file.lines_ = ContentOf(path).split('\n');
    if (file.lines_.last().isEmpty()) file.lines_.removeLast();
    return file;
}

QByteArray KeyFile::Bytes() const { return lines_.isEmpty() ? QByteArray() : lines_.join('\n') + '\n'; }

// Of a key that stands twice the later one counts, as it does for the desktop.
KeyFile::Place KeyFile::Locate(const QString& group, const QString& key) const {
    Place place;
    bool inside = false;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const QByteArray line = lines_[i].trimmed();
        if (line.startsWith('[')) {
            inside = line == GroupLine(group);
            if (inside) place.group = i;
        }
        if (!inside || line.isEmpty()) continue;
        place.last = i;
        if (line.contains('=') && line.first(line.indexOf('=')).trimmed() == key.toUtf8()) place.key = i;
    }
    return place;
}

QString KeyFile::Value(const QString& group, const QString& key) const {
    const qsizetype line = Locate(group, key).key;
    return line < 0 ? QString() : Unescaped(lines_[line].sliced(lines_[line].indexOf('=') + 1).trimmed());
}

void KeyFile::SetValue(const QString& group, const QString& key, const QString& value) {
    if (value == Value(group, key)) return;
    const Place place = Locate(group, key);
    const QByteArray line = key.toUtf8() + '=' + Escaped(value);
    if (value.isEmpty()) {
        lines_.removeAt(place.key);
        if (place.key == place.last && place.key == place.group + 1) lines_.removeAt(place.group);
    } else if (place.key >= 0) {
        lines_[place.key] = line;
    } else if (place.group >= 0) {
        lines_.insert(place.last + 1, line);
    } else {
        lines_ << GroupLine(group) << line;
    }
}

QStringList KeyFile::List(const QString& group, const QString& key) const {
    return Value(group, key).split(';', Qt::SkipEmptyParts);
}

void KeyFile::SetList(const QString& group, const QString& key, const QStringList& items) {
    if (items == List(group, key)) return;
    // The closing semicolon is optional: a line keeps the form that it had.
    const QString old_value = Value(group, key);
    const bool closed = !items.isEmpty() && (old_value.isEmpty() || old_value.endsWith(';'));
    SetValue(group, key, items.join(';') + (closed ? ";" : ""));
}

bool UpdateFile(const QString& path, const QByteArray& bytes) {
    if (ContentOf(path) == bytes) return false;
    if (bytes.isEmpty() && !IsLink(path)) {
        if (!KillFile(path)) throw FileError(path, errno);
    } else {
        MakeFolderTree(GetFolderOfPath(path));
        WriteFile(path, bytes, {.flush_new_file = false});
    }
    return true;
}

}  // namespace tavu
