#include "platform/widgets.h"

#include <QMouseEvent>
#include <QStylePainter>

#include "platform/desktop.h"
#include "platform/text_coding.h"

namespace tavu {

QSize ElidedLabel::minimumSizeHint() const {
    return QSize(fontMetrics().averageCharWidth() * 8, fontMetrics().height()).grownBy(contentsMargins());
}

void ElidedLabel::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(margin(), 0, -margin(), 0);
    painter.drawItemText(area, static_cast<int>(alignment()) | Qt::TextSingleLine, palette(), isEnabled(),
                         fontMetrics().elidedText(ShownName(text()), Qt::ElideMiddle, area.width()),
                         foregroundRole());
}

LinkLabel::LinkLabel(const QString& text, QString address) : QLabel(text), address_(std::move(address)) {
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setForegroundRole(QPalette::Link);
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->pos())) OpenWebPage(address_);
}

}  // namespace tavu
