#include "platform/widgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "platform/application.h"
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

void AddNames(QComboBox& list, const QStringList& names) {
    for (const QString& name : names) list.addItem(ShownName(name), name);
}

int FindName(const QComboBox& list, const QString& name) {
    return list.findData(name, Qt::UserRole, Qt::MatchFixedString);
}

QString ChosenName(const QComboBox& list) { return list.currentData().toString(); }

void AddNames(QListWidget& list, const QStringList& names) {
    for (const QString& name : names)
        (new QListWidgetItem(ShownName(name), &list))->setData(Qt::UserRole, name);
}

int FindName(const QListWidget& list, const QString& name) {
    for (int row = 0; row < list.count(); ++row) {
        if (NameOf(*list.item(row)).compare(name, Qt::CaseInsensitive) == 0) return row;
    }
    return -1;
}

QString NameOf(const QListWidgetItem& entry) { return entry.data(Qt::UserRole).toString(); }

LinkLabel::LinkLabel(const QString& text, QString address) : QLabel(text), address_(std::move(address)) {
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setForegroundRole(QPalette::Link);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->pos())) Open();
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (event->modifiers() & ~Qt::KeypadModifier ||
        (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space))
        return QLabel::keyPressEvent(event);
    Open();
}

void LinkLabel::Open() const {
    try {
        OpenWebPage(address_);
    } catch (const PageNotOpened& failure) {
        TellCaughtFailure(failure);
    }
}

// A label draws no mark of the keyboard of its own.
void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QStylePainter painter(this);
    QStyleOptionFocusRect mark;
    mark.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, mark);
}

}  // namespace tavu
