#include "sample_photo.h"

#include <QPainter>
#include <QPainterPath>

#include <random>

namespace tavu {
namespace {

constexpr QSize kSize(1800, 1200);
constexpr QPoint kHeart(1050, 520);

void PaintMeadow(QPainter& painter) {
    QLinearGradient backdrop(0, 0, 0, kSize.height());
    backdrop.setStops({{0, QColor(0x5B9BD5)}, {0.5, QColor(0xB9DBC8)}, {1, QColor(0x2F6B34)}});
    painter.fillRect(QRect({}, kSize), backdrop);
    std::minstd_rand random(7);
    for (int i = 0; i < 60; ++i) {
        const QPointF centre(static_cast<double>(random() % kSize.width()),
                             static_cast<double>(random() % kSize.height()));
        const auto radius = static_cast<double>(40 + random() % 110);
        QRadialGradient blur(centre, radius);
        blur.setStops({{0.6, QColor(255, 255, 220, 30)}, {1, QColor(255, 255, 220, 0)}});
        painter.setBrush(blur);
        painter.drawEllipse(centre, radius, radius);
    }
}

void PaintPetals(QPainter& painter, int count, double length, QColor inner, QColor outer) {
    QPainterPath petal;
    petal.cubicTo(length * 0.45, -length * 0.22, length * 0.9, -length * 0.14, length, 0);
    petal.cubicTo(length * 0.9, length * 0.14, length * 0.45, length * 0.22, 0, 0);
    QLinearGradient shade(0, 0, length, 0);
    shade.setStops({{0.2, inner}, {1, outer}});
    painter.rotate(180.0 / count);
    for (int i = 0; i < count; ++i) {
        painter.fillPath(petal, shade);
        painter.rotate(360.0 / count);
    }
}

// Seeds stand at the golden angle to each other.
void PaintSeeds(QPainter& painter) {
    painter.setBrush(QColor(0x3B2412));
    painter.drawEllipse(QPointF(), 135, 135);
    for (int i = 0; i < 420; ++i) {
        painter.rotate(137.508);
        painter.setBrush(QColor(0x6B4420).lighter(80 + i / 5));
        painter.drawEllipse(QPointF(6.3 * std::sqrt(i), 0), 4.4, 4.4);
    }
}

}  // namespace

QImage Flower() {
    QImage photo(kSize, QImage::Format_RGB32);
    QPainter painter(&photo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    PaintMeadow(painter);
    painter.translate(kHeart);
    QPainterPath stem;
    stem.quadTo(20, 400, -130, 720);
    painter.strokePath(stem, QPen(QColor(0x2C5E2A), 34));
    PaintPetals(painter, 21, 420, QColor(0xB85C0A), QColor(0xF5B921));
    PaintPetals(painter, 21, 360, QColor(0xE08414), QColor(0xFFDD4A));
    PaintSeeds(painter);
    return photo;
}

}  // namespace tavu
