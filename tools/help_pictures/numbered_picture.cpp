#include "numbered_picture.h"

#include <QPainter>

#include "picture/dib_section.h"
#include "picture/jpeg_writer.h"
#include "platform/application.h"
#include "platform/safe_file.h"
#include "support/testing.h"

namespace tavu {
namespace {

constexpr int kRadius = 10;
constexpr int kMargin = 2 * kRadius + 4;
constexpr QColor kBadge(0xD9, 0x3A, 0x2B);

}  // namespace

NumberedPicture::NumberedPicture(QWidget& window) : window_(window) {
    YieldToEventLoop();
    const qreal density = window.devicePixelRatioF();
    picture_ = QImage((window.size() + QSize(2 * kMargin, 2 * kMargin)) * density, QImage::Format_RGB32);
    picture_.setDevicePixelRatio(density);
    picture_.fill(Qt::white);
    QPainter painter(&picture_);
    painter.drawPixmap(kMargin, kMargin, window.grab());
    painter.setPen(Qt::gray);
    painter.drawRect(kMargin - 1, kMargin - 1, window.width() + 1, window.height() + 1);
}

NumberedPicture& NumberedPicture::Number(const std::vector<Mark>& marks, int first) {
    QPainter painter(&picture_);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = window_.font();
    font.setBold(true);
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.setBrush(kBadge);
    for (int number = first; const Mark& mark : marks) {
        const QRect badge(PlaceOf(mark) + QPoint(kMargin - kRadius, kMargin - kRadius),
                          QSize(2 * kRadius, 2 * kRadius));
        painter.drawEllipse(badge);
        painter.drawText(badge, Qt::AlignCenter, QString::number(number++));
    }
    return *this;
}

void NumberedPicture::Save(const QString& path) const {
    QImage pixels = picture_;
    pixels.setDevicePixelRatio(1);
    WriteFile(path, EncodeJpeg(cDIBSection(pixels), 90));
}

QPoint NumberedPicture::PlaceOf(const Mark& mark) const {
    QRect area = mark.area;
    if (mark.control) {
        const auto& control = Find<QWidget>(window_, mark.control);
        area = {control.mapTo(&window_, QPoint()), control.size()};
        // A tick box or a label is often far wider than what it shows.
        if (control.inherits("QCheckBox") || control.inherits("QRadioButton") || control.inherits("QLabel")) {
            area.setWidth(std::min(area.width(), control.sizeHint().width()));
        }
    }
    constexpr int kAway = kRadius + 2;
    switch (mark.side) {
        case Left: return {area.left() - kAway, area.center().y()};
        case Right: return {area.right() + kAway, area.center().y()};
        case Above: return {area.center().x(), area.top() - kAway};
        default: return {area.center().x(), area.bottom() + kAway};
    }
}

}  // namespace tavu
