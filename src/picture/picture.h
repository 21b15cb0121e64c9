// A picture in memory is a QImage in the format RGB32, which the screen takes without conversion.
// Qt's own smooth scaling and format conversion start threads; use the routines of this folder instead.
#pragma once

#include <QImage>

#include <stdexcept>

#include "platform/files.h"

namespace tavu {

// The file is missing, damaged, absurdly large or of a kind that Tavu does not read.
class UnreadablePicture : public std::runtime_error {
public:
    // A picture that is too large is told apart, since the user may have another program for it, and a file
    // that is gone or that the user may not read, since no other program would do better.
    enum class Cause { Unreadable, TooLarge, Gone, Denied };

    explicit UnreadablePicture(const std::string& what, Cause why = Cause::Unreadable)
        : std::runtime_error(what), cause(why) {}
    explicit UnreadablePicture(const FileError& error);

    Cause cause;
};

// The pixels are not set. Throws std::bad_alloc where QImage would silently stay empty.
QImage NewPicture(QSize size);

// Any image, such as the clipboard's, as a picture. What is transparent becomes white.
QImage AsPicture(const QImage& image);

inline QRgb* RowOf(QImage& picture, int y) { return reinterpret_cast<QRgb*>(picture.scanLine(y)); }
inline const QRgb* RowOf(const QImage& picture, int y) {
    return reinterpret_cast<const QRgb*>(picture.constScanLine(y));
}

// "800x600".
QString SizeText(QSize size);

// The largest size within the box that has the picture's proportions; never less than a pixel.
QSize FitInside(QSize picture, QSize box);

}  // namespace tavu
