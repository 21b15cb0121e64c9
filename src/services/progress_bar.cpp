#include "services/progress_bar.h"

#include <QPainter>

#include "platform/numbers.h"

namespace tavu {
namespace {

// From here on the centred text stands on the bar.
constexpr int kWhiteTextAbove = 54;

Qt::Alignment AlignmentOf(TextPosition position) {
    switch (position) {
        case TextPosition::BottomRight: return Qt::AlignBottom | Qt::AlignRight;
        case TextPosition::Centre: return Qt::AlignCenter;
        default: return Qt::AlignTop | Qt::AlignLeft;
    }
}

}  // namespace

int ProgressState::Percentage() const {
    if (ProgressMaximum <= ProgressMinimum) return 0;
    return Round(100.0 * (ProgressValue - ProgressMinimum) / (ProgressMaximum - ProgressMinimum));
}

QString ProgressState::Label() const {
    const QString caption = ProgressCaption.isEmpty() ? QString() : ProgressCaption + ' ';
    return ShowPercentage ? caption + QString::number(Percentage()) + " %" : caption;
}

ProgressBar::ProgressBar(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::StyledPanel);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ProgressBar::DrawProgress(const ProgressState& state) {
    state_ = state;
    update();
}

QSize ProgressBar::sizeHint() const { return QSize(160, 8) + QSize(0, fontMetrics().height()); }

void ProgressBar::paintEvent(QPaintEvent* /*event*/) {
    const auto or_desktop = [this](const QColor& colour, QPalette::ColorRole role) {
        return colour.isValid() ? colour : palette().color(role);
    };
    const QRect area = contentsRect();
    QPainter painter(this);
    painter.fillRect(area, or_desktop(state_.ProgressBackColour, QPalette::Button));
    painter.fillRect(QRect(area.topLeft(), QSize(area.width() * state_.Percentage() / 100, area.height())),
                     state_.ProgressBarColour);
    painter.setPen(or_desktop(state_.ProgressTextColour, QPalette::ButtonText));
    painter.drawText(area, static_cast<int>(AlignmentOf(state_.ProgressTextPosition)), state_.Label());
    drawFrame(&painter);
}

void ShowProgress(ProgressState& state, ProgressBar& bar) {
    const bool on_the_bar = 100LL * state.ProgressValue > qint64{kWhiteTextAbove} * state.ProgressMaximum;
    state.ProgressTextColour = on_the_bar ? QColor(Qt::white) : QColor();
    state.ProgressValue =
        std::max(state.ProgressMinimum, std::min(state.ProgressValue, state.ProgressMaximum));
    bar.DrawProgress(state);
}

}  // namespace tavu
