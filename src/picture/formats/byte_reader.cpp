#include "picture/formats/byte_reader.h"

#include "picture/picture.h"

namespace tavu {
namespace {

constexpr qint64 kBlockSize = 64 * 1024;

}  // namespace

ByteReader::ByteReader(InputFile file) : file_(std::move(file)) {}

ByteReader::ByteReader(QByteArray bytes) : buffer_(std::move(bytes)) {}

QByteArray ByteReader::ReadAt(qint64 offset, qint64 length) const {
    const QByteArray bytes = file_ ? file_->ReadAt(offset, length) : buffer_.mid(offset, length);
    RequireSound(bytes.size() == length);
    return bytes;
}

QByteArrayView ByteReader::NextBlock() {
    const QByteArrayView block = Ahead();
    position_ += block.size();
    return block;
}

quint8 ByteReader::Byte() {
    const QByteArrayView ahead = Ahead();
    RequireSound(!ahead.empty());
    ++position_;
    return ahead.front();
}

quint32 ByteReader::Number(int byte_count) {
    quint32 number = 0;
    for (int i = 0; i < byte_count; ++i) number |= quint32{Byte()} << (8 * i);
    return number;
}

QByteArrayView ByteReader::Ahead() {
    if (position_ < buffer_start_ || position_ >= buffer_start_ + buffer_.size()) {
        if (!file_) return {};
        buffer_ = file_->ReadAt(position_, kBlockSize);
        buffer_start_ = position_;
    }
    return QByteArrayView(buffer_).sliced(position_ - buffer_start_);
}

void RequireSound(bool condition) {
    if (!condition) throw UnreadablePicture("The picture is damaged");
}

}  // namespace tavu
