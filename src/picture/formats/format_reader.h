// What the decoder asks of a file format. A new reader has read the header and nothing more; every later call
// does a small piece of work. Failures throw UnreadablePicture or FileError.
#pragma once

#include <QRgb>
#include <QSize>

#include <memory>

#include "picture/formats/byte_reader.h"

namespace tavu {

// The most pixels that a picture may have.
inline constexpr qint64 kMostPixels = 250'000'000;

class FormatReader {
public:
    FormatReader() = default;
    FormatReader(const FormatReader&) = delete;
    FormatReader& operator=(const FormatReader&) = delete;
    virtual ~FormatReader() = default;

    virtual QSize Size() const = 0;
    // Gives the extent of the rows to come: the picture's size, or a cheaper one that covers `least`.
    virtual QSizeF Start(QSize /*least*/) { return Size(); }
    // Does part of the work that must precede the first row; true once none is left.
    virtual bool Prepare() = 0;
    // From the top down.
    virtual void ReadRow(QRgb* row) = 0;
};

std::unique_ptr<FormatReader> OpenJpeg(ByteReader bytes);
std::unique_ptr<FormatReader> OpenBitmap(ByteReader bytes);
std::unique_ptr<FormatReader> OpenGif(ByteReader bytes);

}  // namespace tavu
