// A picture as it would be written. The preview shows it and Save writes it, so the two cannot differ.
#pragma once

#include "picture/dib_section.h"
#include "picture/picture_types.h"

namespace tavu {

class Rendering {
public:
    explicit Rendering(QImage original) : original_(std::move(original)) {}

    QSize OriginalSize() const { return original_.size(); }

    // Does only what differs from the last time: another quality needs no scaling. Throws JpegError or
    // std::bad_alloc. What follows may be used once this has succeeded.
    void Render(PictureType type, QSize size, int quality);

    PictureType Type() const { return type_; }
    QSize Size() const { return scaled_.size(); }
    qint64 ByteCount() const;
    // With the losses of the encoding; at this size where that is cheaper than at its own.
    QImage Appearance(QSize wanted) const;
    // Throws FileError.
    void SaveTo(const QString& path) const;

private:
    QImage original_;
    PictureType type_ = PictureType::Other;
    QImage scaled_;
    cDIBSection PictureBuffer;  // `scaled_` for the encoder, once that has needed it
    QByteArray jpeg_;
    int jpeg_quality_ = 0;  // 0 while `jpeg_` is not of `scaled_`
};

}  // namespace tavu
