#include "services/image_box.h"

#include <QPainter>

namespace tavu {

void ImageBox::SetImage(const QImage& image) {
    image_ = image;
    update();
}

void ImageBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const qreal density = devicePixelRatioF();
    const QSizeF misfit = QSizeF(size()) - QSizeF(image_.size()) / density;
    if (std::abs(misfit.width()) < 1 && std::abs(misfit.height()) < 1) {
        painter.scale(1 / density, 1 / density);
        painter.drawImage(0, 0, image_);
    } else {
        painter.drawImage(rect(), image_);
    }
}

}  // namespace tavu
