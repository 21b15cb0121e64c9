#include "services/view_layout.h"

#include <algorithm>
#include <cmath>

#include "picture/picture.h"

namespace tavu {
namespace {

// A product such as 20 x 1.15 comes out a hair below the whole number that it is.
constexpr double kTolerance = 1e-6;

QRect Centred(QSize inner, QSize outer) {
    const QSize room = (outer - inner).expandedTo({0, 0});
    return {QPoint(room.width() / 2, room.height() / 2), inner};
}

// The room that the bars take. One bar can make the other necessary.
QSize RoomForBars(QSize area, QSize picture, int thickness) {
    const auto needed = [&](QSize room) {
        return QSize(picture.height() > room.height() ? thickness : 0,
                     picture.width() > room.width() ? thickness : 0);
    };
    return needed(area - needed(area));
}

}  // namespace

FittedLayout LayOutFitted(QSize area, int percentage, QSize picture) {
    const QSize frame = area * (percentage / 100.0);
    return {Centred(frame, area), picture.isEmpty() ? QRect() : Centred(FitInside(picture, frame), frame)};
}

ActualSizeLayout LayOutActualSize(QSize area, QSize picture, int bar_thickness) {
    const QSize bars = RoomForBars(area, picture, bar_thickness);
    const QSize room = (area - bars).expandedTo({0, 0});
    // A viewport with a bar shrinks to the picture, so that the bar lies against it.
    const QRect viewport = Centred(bars.isNull() ? room : picture.boundedTo(room), room);
    return {.viewport = viewport,
            .picture = Centred(picture, viewport.size()),
            .horizontal_bar = {viewport.left(), viewport.bottom() + 1, viewport.width(), bar_thickness},
            .vertical_bar = {viewport.right() + 1, viewport.top(), bar_thickness, viewport.height()},
            .overflow = (picture - room).expandedTo({0, 0})};
}

QSize DevicePixelsOf(QSize logical, qreal ratio) {
    // Below a density of one, a box of one pixel still gets one.
    const auto covered = [ratio](int side) {
        return side > 0 ? std::max(1, static_cast<int>(std::floor(side * ratio + kTolerance))) : 0;
    };
    return {covered(logical.width()), covered(logical.height())};
}

QSize LogicalSizeFor(QSize device, qreal ratio) {
    const auto needed = [ratio](int side) { return static_cast<int>(std::ceil(side / ratio - kTolerance)); };
    return {needed(device.width()), needed(device.height())};
}

}  // namespace tavu
