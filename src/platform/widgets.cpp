#include "platform/widgets.h"

#include <QStylePainter>

namespace tavu {

QSize ElidedLabel::minimumSizeHint() const {
    return QSize(fontMetrics().averageCharWidth() * 8, fontMetrics().height()).grownBy(contentsMargins());
}

void ElidedLabel::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect();
    painter.drawItemText(area, static_cast<int>(alignment()) | Qt::TextSingleLine, palette(), isEnabled(),
                         fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width()), foregroundRole());
}

}  // namespace tavu
