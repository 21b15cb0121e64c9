// Where the parts of a picture view stand, in logical pixels from the view's top left corner.
#pragma once

#include <QRect>

namespace tavu {

struct FittedLayout {
    QRect frame;    // centred in the area
    QRect picture;  // within the frame; a small picture is enlarged
};

// The frame takes this percentage of the area's width and height.
FittedLayout LayOutFitted(QSize area, int percentage, QSize picture);

struct ActualSizeLayout {
    QRect viewport;
    QRect picture;  // within the viewport, before scrolling
    QRect horizontal_bar;
    QRect vertical_bar;
    QSize overflow;  // how far each bar scrolls; a bar with nothing to scroll is not shown
};

ActualSizeLayout LayOutActualSize(QSize area, QSize picture, int bar_thickness);

// The screen pixels that a box of this logical size covers wherever it stands at that density. A picture
// scaled to more than that loses its last column or row.
QSize DevicePixelsOf(QSize logical, qreal ratio);
// The least logical size whose box covers that many screen pixels.
QSize LogicalSizeFor(QSize device, qreal ratio);

}  // namespace tavu
