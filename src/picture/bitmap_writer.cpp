#include "picture/bitmap_writer.h"

#include <QDataStream>
#include <QIODevice>

#include "picture/dib_section.h"

namespace tavu {
namespace {

constexpr quint32 kInfoHeaderSize = 40;
constexpr quint32 kHeadersSize = 14 + kInfoHeaderSize;

QByteArray Headers(QSize size) {
    constexpr quint16 kPlanes = 1;
    constexpr quint16 kDepth = 24;
    constexpr quint32 kNone = 0;
    const auto file_size = static_cast<quint32>(BitmapFileSize(size));
    QByteArray headers("BM");
    QDataStream out(&headers, QIODevice::Append);
    out.setByteOrder(QDataStream::LittleEndian);
    out << file_size << kNone << kHeadersSize;
    out << kInfoHeaderSize << size.width() << size.height() << kPlanes << kDepth << kNone
        << file_size - kHeadersSize;
    // Resolution and palette are not stated.
    return headers.leftJustified(kHeadersSize, '\0');
}

}  // namespace

qint64 BitmapFileSize(QSize size) {
    return kHeadersSize + qint64{cDIBSection::BytesPerScanLine(size.width())} * size.height();
}

void SaveBitmap(const QImage& picture, const QString& path, WriteOptions options) {
    const cDIBSection dib(picture);
    if (!dib.hDib()) throw std::bad_alloc();
    SafeFile file(path, options);
    file.Write(Headers(picture.size()));
    file.Write({dib.DIBSectionBitsPtr(), dib.hDib()->sizeInBytes()});
    file.Commit();
}

}  // namespace tavu
