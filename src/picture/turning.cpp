#include "picture/turning.h"

#include <QTransform>

#include "picture/bitmap_writer.h"
#include "picture/decoder.h"

namespace tavu {

QImage Turned(const QImage& picture, int quarter_turns) {
    // Qt knows exactly these angles as plain copies, tile by tile.
    const int degrees = (quarter_turns % 4 + 4) % 4 * 90;
    QImage turned = picture.transformed(QTransform().rotate(degrees));
    if (turned.isNull() && !picture.isNull()) throw std::bad_alloc();
    return turned;
}

void RoteerLinks(const QString& source, const QString& target) {
    SaveBitmap(Turned(LoadPicture(source), -1), target);
}

void RoteerRechts(const QString& source, const QString& target) {
    SaveBitmap(Turned(LoadPicture(source), 1), target);
}

}  // namespace tavu
