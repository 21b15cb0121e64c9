// The desktop's own text format: "[Group]" lines and "key=value" lines. These files are shared with other
// programs, so every line that is not changed keeps its bytes and its place.
#pragma once

#include <QByteArrayList>
#include <QStringList>

namespace tavu {

class KeyFile {
public:
    KeyFile() = default;
    // A missing file is an empty one. Any other failure throws FileError.
    static KeyFile Read(const QString& path);
    QByteArray Bytes() const;

    // Empty when the key is not there. Setting an empty value removes the key, and a group with its last key.
    QString Value(const QString& group, const QString& key) const;
    void SetValue(const QString& group, const QString& key, const QString& value);

    QStringList List(const QString& group, const QString& key) const;
    void SetList(const QString& group, const QString& key, const QStringList& items);

private:
    struct Place {
        qsizetype group = -1;  // the group's own line
        qsizetype last = -1;   // its last line that holds anything
        qsizetype key = -1;
    };
    Place Locate(const QString& group, const QString& key) const;

    QByteArrayList lines_;
};

// Makes the file hold these bytes, with its folder; no bytes, no file. True when that changed anything.
// Throws FileError.
bool UpdateFile(const QString& path, const QByteArray& bytes);

}  // namespace tavu
