// The bytes of a picture, from a file or from memory. Reading past the end throws UnreadablePicture.
#pragma once

#include <QByteArray>

#include <optional>

#include "platform/files.h"

namespace tavu {

class ByteReader {
public:
    explicit ByteReader(InputFile file);
    explicit ByteReader(QByteArray bytes);

    QByteArray ReadAt(qint64 offset, qint64 length) const;

    void Seek(qint64 position) { position_ = position; }
    void Skip(qint64 count) { position_ += count; }
    // What comes next, as much as is at hand; empty at the end. Valid until the next read.
    QByteArrayView NextBlock();
    quint8 Byte();
    // Low byte first.
    quint32 Number(int byte_count);

private:
    QByteArrayView Ahead();

    std::optional<InputFile> file_;
    qint64 position_ = 0;
    qint64 buffer_start_ = 0;
    QByteArray buffer_;  // without a file: everything
};

// Throws UnreadablePicture unless the picture's data meet the condition.
void RequireSound(bool condition);

}  // namespace tavu
