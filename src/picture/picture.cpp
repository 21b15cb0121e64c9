#include "picture/picture.h"

#include <algorithm>

namespace tavu {
namespace {

QRgb OnWhite(QRgb premultiplied) {
    const int white = 255 - qAlpha(premultiplied);
    return qRgb(qRed(premultiplied) + white, qGreen(premultiplied) + white, qBlue(premultiplied) + white);
}

UnreadablePicture::Cause CauseOf(const FileError& error) {
    switch (error.GetCause()) {
        case FileError::Cause::NotFound: return UnreadablePicture::Cause::Gone;
        case FileError::Cause::Denied: return UnreadablePicture::Cause::Denied;
        default: return UnreadablePicture::Cause::Unreadable;
    }
}

}  // namespace

UnreadablePicture::UnreadablePicture(const FileError& error)
    : std::runtime_error(error.what()), cause(CauseOf(error)) {}

QImage NewPicture(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    if (picture.isNull()) throw std::bad_alloc();
    return picture;
}

QImage AsPicture(const QImage& image) {
    if (image.isNull() || image.format() == QImage::Format_RGB32) return image;
    QImage picture = NewPicture(image.size());
    // A single row is too little work for Qt to share out over threads.
    for (int y = 0; y < image.height(); ++y) {
        const QImage row =
            image.copy(0, y, image.width(), 1).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        std::transform(RowOf(row, 0), RowOf(row, 0) + row.width(), RowOf(picture, y), OnWhite);
    }
    return picture;
}

QString SizeText(QSize size) { return QString::number(size.width()) + 'x' + QString::number(size.height()); }

QSize FitInside(QSize picture, QSize box) {
    const double factor = std::min(static_cast<double>(box.width()) / picture.width(),
                                   static_cast<double>(box.height()) / picture.height());
    return (picture * factor).expandedTo({1, 1});
}

}  // namespace tavu
