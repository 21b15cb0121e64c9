#include "platform/caption_width.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QWidget>
#include <QtMath>

namespace tavu {
namespace {

// The title bar is the window manager's, and its font is not known here. It is often bold, and larger than
// the program's (GNOME's is 11 points against a program's 9), and its family may be a quarter wider. So the
// caption is measured in bold and given room for a title font that is 1.6 times as wide, and the icon and
// the buttons are given room in lines of text.
constexpr double kWidestTitleFont = 1.6;
constexpr int kLinesForIconAndButtons = 8;

bool HasCaption(const QWidget& window) {
    const Qt::WindowType type = window.windowType();
    return (type == Qt::Window || type == Qt::Dialog) &&
           !window.windowFlags().testFlag(Qt::FramelessWindowHint) && !window.windowTitle().isEmpty();
}

// A window that its layout sizes gets a floor under the layout's width, so that a layout of a fixed size
// keeps to it too; any other window is made wider.
void Widen(QWidget& window, int width) {
    QLayout* layout = window.layout();
    const QMargins margins = layout ? layout->contentsMargins() : QMargins();
    const int inner = width - margins.left() - margins.right();
    auto* box = qobject_cast<QBoxLayout*>(layout);
    auto* grid = qobject_cast<QGridLayout*>(layout);
    if (box && (box->direction() == QBoxLayout::TopToBottom || box->direction() == QBoxLayout::BottomToTop)) {
        box->addStrut(inner);
    } else if (box) {
        box->addSpacing(width - window.width());
    } else if (grid) {
        grid->addItem(new QSpacerItem(inner, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(),
                      0, 1, grid->columnCount());
    }
    if (layout) layout->activate();
    if (window.width() < width) window.resize(width, window.height());
}

class CaptionKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto& window = static_cast<QWidget&>(*watched);
        if (!window.isWindow() || window.property(kFitted).toBool() || !HasCaption(window)) return false;
        window.setProperty(kFitted, true);
        if (const int width = CaptionWidth(window); window.width() < width) Widen(window, width);
        return false;
    }

private:
    static constexpr char kFitted[] = "tavuCaptionFitted";
};

}  // namespace

int CaptionWidth(const QWidget& window) {
    QFont bold = window.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int caption = qCeil(kWidestTitleFont * metrics.horizontalAdvance(window.windowTitle()));
    return caption + kLinesForIconAndButtons * metrics.height();
}

void KeepCaptionsWhole(QObject& application) {
    application.installEventFilter(new CaptionKeeper(&application));
}

}  // namespace tavu
