// A horizontal bar with its percentage as text.
#pragma once

#include <QFrame>

namespace tavu {

enum class TextPosition { TopLeft, BottomRight, Centre };

// An invalid colour stands for the desktop's own.
struct ProgressState {
    int ProgressValue = 0;
    int ProgressMaximum = 0;
    int ProgressMinimum = 0;
    QString ProgressCaption;
    QColor ProgressTextColour;  // set by ShowProgress
    QColor ProgressBarColour{0x00, 0x00, 0xC0};
    QColor ProgressBackColour;
    TextPosition ProgressTextPosition = TextPosition::Centre;
    bool ShowPercentage = true;

    int Percentage() const;
    QString Label() const;
};

class ProgressBar : public QFrame {
public:
    explicit ProgressBar(QWidget* parent = nullptr);

    void DrawProgress(const ProgressState& state);
    const ProgressState& Shown() const { return state_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ProgressState state_;
};

// Brings the value into its range, picks the text colour and redraws the bar.
void ShowProgress(ProgressState& state, ProgressBar& bar);

}  // namespace tavu
