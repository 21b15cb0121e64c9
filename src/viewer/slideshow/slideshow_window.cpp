#include "viewer/slideshow/slideshow_window.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QToolButton>

#include "picture/picture.h"
#include "platform/icons.h"
#include "platform/numbers.h"
#include "platform/widgets.h"
#include "services/image_box.h"
#include "services/language.h"
#include "services/view_layout.h"
#include "viewer/key_repeats.h"
#include "viewer/picture_cache.h"
#include "viewer/slideshow/slideshow_rules.h"
#include "viewer/turning.h"

namespace tavu {
namespace {

using namespace std::chrono_literals;

class Form7 : public QDialog {
public:
    Form7(const AppState& state, Selection& selection, FolderPosition& position, QWidget* parent)
        : QDialog(parent, Qt::Window),
          state_(state),
          selection_(selection),
          File2(position),
          pace_(Val(state.settings.SlideshowSeconds()), state.settings.SlideshowManual()) {
        setObjectName("Form7");
        setWindowTitle("Tavu - " + Tr(Text::Slideshow));
        setPalette(QPalette(Qt::black));
        setFocusPolicy(Qt::StrongFocus);
        if (!selection.SelectionRunning()) setCursor(Qt::BlankCursor);
        SetUpTickBox();
        turning_.on_file_written = [this](const QString& path) { selection_.RenewCopy(path); };
        Timer1.callOnTimeout([this] {
            if (QApplication::activeModalWidget() == this) Timer1_Timer();
        });
        setGeometry((parent ? parent->screen() : screen())->geometry());
        setWindowState(Qt::WindowFullScreen);
        QTimer::singleShot(0, this, [this] { Timer1_Timer(); });
    }

    void done(int result) override {
        Timer1.stop();
        turning_.StoreNow();
        QDialog::done(result);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool toggles = QList<int>{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}.contains(event->key());
        if (repeats_.HasPiledUp(*event) || (toggles && event->isAutoRepeat())) return;
        Form_KeyDown(*event);
        repeats_.KeyDone();
    }
    void mousePressEvent(QMouseEvent* /*event*/) override { Picture1_Click(); }
    void resizeEvent(QResizeEvent* /*event*/) override { DrawPicture(); }

private:
    void SetUpTickBox() {
        Check1->setIconSize({64, 64});
        Check1->setCheckable(true);
        Check1->setStyleSheet("border: none");
        Check1->setFocusPolicy(Qt::NoFocus);
        Check1->setToolTip(Tr(Text::SelectPhoto));
        Check1->setVisible(selection_.SelectionRunning());
        connect(Check1, &QToolButton::clicked, this, &Form7::Check1_Click);
        (new QGridLayout(this))->addWidget(Check1, 0, 0, Qt::AlignBottom | Qt::AlignRight);
    }

    // Shows the picture at the position. A running show then moves on, to be ready for its next tick.
    void Timer1_Timer() {
        turning_.StoreNow();
        turning_.Reset();
        shown_ = File2.Path();
        DrawPicture();
        MirrorTick();
        cache_.DecodeAhead({shown_, File2.Path(Direction::Forward), File2.Path(Direction::Back)});
        if (!pace_.IsAutomatic()) return;
        File2.Move(Direction::Forward);
        Timer1.start(pace_.Milliseconds());
    }

    void DrawPicture() {
        QImage slide;
        try {
            slide = (turning_.IsTurned() ? turning_.ForScreen(size_rule_) : cache_.Get(shown_)).image;
        } catch (const UnreadablePicture&) {
            // The screen stays black and the show goes on.
        }
        const QSize logical = LogicalSizeFor(slide.size(), devicePixelRatioF());
        Picture1->setGeometry({QPoint(width() - logical.width(), height() - logical.height()) / 2, logical});
        Picture1->SetImage(slide);
        repaint();
    }

    void Form_KeyDown(const QKeyEvent& event) {
        switch (event.key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter: return Picture1_Click();
            case Qt::Key_Space: return PauseOrResume();
            case Qt::Key_Escape:
            case Qt::Key_Q:
            case Qt::Key_F10: return reject();
            default: return pace_.IsAutomatic() ? KeyWhileRunning(event) : KeyWhilePaused(event.key());
        }
    }

    void KeyWhileRunning(const QKeyEvent& event) {
        if (!event.modifiers().testFlag(Qt::KeypadModifier)) return;
        if (event.key() == Qt::Key_Minus) pace_.Slower();
        if (event.key() == Qt::Key_Plus) pace_.Faster();
        if (Timer1.interval() != pace_.Milliseconds()) Timer1.start(pace_.Milliseconds());
    }

    void KeyWhilePaused(int key) {
        if (key == Qt::Key_R) RotateRight();
        if (key == Qt::Key_Right || key == Qt::Key_Up) Step(Direction::Forward);
        if (key == Qt::Key_Left || key == Qt::Key_Down) Step(Direction::Back);
    }

    void PauseOrResume() {
        if (pace_.IsAutomatic()) {
            pace_.Pause();
            Timer1.stop();
        } else {
            pace_.Resume();
            Step(Direction::Forward);
        }
    }

    void Step(Direction direction) {
        File2.Move(direction);
        Timer1_Timer();
    }

    // The picture on screen, which after a pause is not the one at the position.
    void RotateRight() {
        if (Picture1->Image().isNull()) return;
        try {
            turning_.Turn(shown_, 1, state_.RotateSaveSetting);
        } catch (const UnreadablePicture&) {
            return;
        }
        DrawPicture();
        if (Picture1->Image().isNull()) turning_.Reset();  // the file was damaged after it was shown
    }

    void Picture1_Click() {
        if (selection_.SelectionRunning()) Check1->click();
    }

    void Check1_Click() {
        selection_.Set(shown_, Check1->isChecked());
        MirrorTick();
    }

    void MirrorTick() {
        Check1->setChecked(selection_.IsInSelection(shown_));
        Check1->setIcon(Icon(Check1->isChecked() ? "ticked" : "unticked"));
    }

    const AppState& state_;
    Selection& selection_;
    FolderPosition& File2;
    SlideshowPace pace_;
    QString shown_;
    const PictureCache::SizeRule size_rule_ = [this](QSize picture) {
        return SlideSize(picture, DevicePixelsOf(size(), devicePixelRatioF()));
    };
    PictureCache cache_{size_rule_};
    Turning turning_{150ms};
    KeyRepeats repeats_;
    QTimer Timer1;

    ImageBox* Picture1 = Named<ImageBox>("Picture1", this);
    QToolButton* Check1 = Named<QToolButton>("Check1", this);  // the shown picture is selected
};

}  // namespace

void RunSlideshow(const AppState& state, Selection& selection, FolderPosition& position, QWidget* parent) {
    position.Refresh();
    if (position.Count() > 0) Form7(state, selection, position, parent).exec();
}

}  // namespace tavu
