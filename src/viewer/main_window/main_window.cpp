#include "viewer/main_window/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScreen>

#include "platform/dialogs.h"
#include "platform/system_paths.h"
#include "services/language.h"
#include "services/markers.h"
#include "services/typed_text.h"
#include "viewer/instances.h"

namespace tavu {

using namespace std::chrono_literals;

Form1::Form1(AppState& state) : state_(state) {
    setObjectName("Form1");
    setWindowTitle("Tavu");
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    Wire();
    SetControlsForFolder();
}

void Form1::Wire() {
    connect(controls_.Command1, &QToolButton::clicked, this, &Form1::Command1_Click);
    connect(controls_.Command2, &QToolButton::clicked, this, &Form1::Command2_Click);
    connect(controls_.Command3, &QToolButton::clicked, this, &Form1::Command3_Click);
    connect(controls_.Command4, &QToolButton::clicked, this, &Form1::Command4_Click);
    connect(controls_.Command5, &QToolButton::clicked, this, &Form1::Command5_Click);
    connect(controls_.Command6, &QToolButton::clicked, this, &Form1::Command6_Click);
    connect(controls_.Check1, &QCheckBox::clicked, this, &Form1::Check1_Click);
    connect(controls_.Combo1, &QComboBox::currentIndexChanged, this, &Form1::Combo1_Click);
    controls_.Combo1->installEventFilter(this);

    const std::array handlers{&Form1::items1_Click, &Form1::items2_Click, &Form1::items3_Click};
    for (const auto& [item, action] : controls_.items) {
        const auto menu = std::ranges::find(controls_.menu1, action->parent()) - controls_.menu1.begin();
        connect(action, &QAction::triggered, this, [this, handler = handlers.at(menu), chosen = item] {
            RunCommand([&] { (this->*handler)(chosen); });
        });
    }
    // Asking means waiting for whichever program owns the clipboard, so it is done only when it shows.
    connect(controls_.menu1.front(), &QMenu::aboutToShow, this, [this] {
        const QMimeData* clipboard = QApplication::clipboard()->mimeData();
        controls_.Item(Text::SaveScreenshotAs).setEnabled(clipboard && clipboard->hasImage());
    });

    controls_.view->on_wants_other_size = [this] { Redraw(); };
    turning_.on_file_written = [this](const QString& path) {
        selection_.RenewCopy(path);
        SetControlsForFolder();
    };
    turning_.on_turns_dropped = [this] { Step(Direction::Stay); };
    Timer11.callOnTimeout(this, &Form1::Timer11_Timer);
}

bool Form1::Form_Load(const Launch& launch) {
    if (launch.path.isEmpty()) {
        position_.SetFolder(StartFolder());
    } else if (!GoTo(launch.path, launch.purpose == Switch::OpenCollection)) {
        return false;
    }
    remembers_folder_ = launch.purpose != Switch::OpenCollection;

    // Only once it is on screen does the window know its size, and the picture is decoded once, at that size.
    after_first_paint_ = [this, may_greet = launch.purpose != Switch::Open] {
        if (may_greet && ReadFirstStartMarker()) Greet();
        Step(Direction::Stay);
        Timer11.start(500ms);
    };
    resize(screen()->availableSize() * 0.8);
    showMaximized();
    return true;
}

void Form1::paintEvent(QPaintEvent* /*event*/) {
    if (after_first_paint_) QTimer::singleShot(0, this, std::exchange(after_first_paint_, {}));
}

QString Form1::StartFolder() const {
    if (!state_.settings.StartInLastFolder()) return GetSystemPath("MIJN AFBEELDINGEN");
    const QString last = state_.settings.LastFolder();
    return RefreshFileList(last) ? last : HomeFolder();
}

void Form1::Greet() {
    state_.FirstStartFlag = true;
    ShowInformation(Tr(Text::FirstStartGreeting), Tr(Text::FirstStartTitle));
    try {
        WriteFirstStartMarker();
    } catch (const FileError&) {
        // Then the user is greeted once more.
    }
    ChangeSettings();
}

void Form1::closeEvent(QCloseEvent* /*event*/) {
    Form_Terminate();
    if (on_unloaded) on_unloaded();
}

void Form1::Form_Terminate() {
    Timer11.stop();
    turning_.StoreNow();
    selection_.End();
    const QString& folder = position_.CurrentFolder();
    // A folder whose name holds a line break cannot be stored, and is not remembered.
    if (remembers_folder_ && !folder.startsWith(state_.installation.InstallPath) && FitsOnOneLine(folder) &&
        folder != state_.settings.LastFolder()) {
        state_.settings.SetLastFolder(folder);
    }
}

void Form1::keyPressEvent(QKeyEvent* event) { event->setAccepted(Form_KeyDown(*event)); }

// The keys mean the same while the zoom list has the focus.
bool Form1::eventFilter(QObject* /*watched*/, QEvent* event) {
    return event->type() == QEvent::KeyPress && Form_KeyDown(*static_cast<QKeyEvent*>(event));
}

bool Form1::Form_KeyDown(const QKeyEvent& event) {
    QAbstractButton* const button = ButtonFor(event.key());
    if (!button) return false;
    const bool once_only = button == controls_.Command4 || button == controls_.Check1;
    if (repeats_.HasPiledUp(event) || (once_only && event.isAutoRepeat())) return true;
    if (button->isVisible()) button->click();
    repeats_.KeyDone();
    return true;
}

QAbstractButton* Form1::ButtonFor(int key) const {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return controls_.Check1;
        case Qt::Key_R:
        case Qt::Key_Space: return controls_.Command6;
        case Qt::Key_Delete: return controls_.Command4;
        case Qt::Key_Left:
        case Qt::Key_Down: return controls_.Command2;
        case Qt::Key_Right:
        case Qt::Key_Up: return controls_.Command1;
        default: return nullptr;
    }
}

void Form1::Timer11_Timer() {
    // An open question or menu is about the picture that is on screen now.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return;
    const auto path = TakeHandedOverFile(state_.installation);
    if (!path) return;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
    OpenHandedOverFile(*path);
}

void Form1::SetControlsForFolder() {
    using enum Text;
    const auto enable = [this](bool on, std::initializer_list<MenuItem> items,
                               std::initializer_list<QWidget*> widgets = {}) {
        for (const MenuItem item : items) controls_.Item(item).setEnabled(on);
        for (QWidget* widget : widgets) widget->setEnabled(on);
    };
    const MainControls& c = controls_;
    const bool shown = !CurrentPicture.isEmpty();
    enable(shown, {SaveAs, Text::Print, SetAsWallpaper, StartSlideshow},
           {c.Command3, c.Command5, c.Command6, c.Combo1, c.Label1, c.Check1});
    enable(shown && position_.Count() > 1, {}, {c.Command1, c.Command2});
    enable(shown && collection_.isEmpty(), {}, {c.Command4});
    enable(shown && !collection_.isEmpty(), {UnpackCollection});
    enable(!state_.EditorByType[PictureTypeOf(CurrentPicture)].isEmpty(), {Text::Edit});

    const bool selecting = selection_.SelectionRunning();
    enable(shown && !selecting, {StartSelection});
    enable(selecting, {CancelSelection});
    enable(selecting && !selection_.HoldsAll(position_.CurrentFolder(), position_.Names()),
           {SelectAllPhotos});
    enable(selection_.SelectionCount() > 0,
           {ClearSelection, EmailSelection, Text::CopySelection, SaveSelectionAsCollection});
    c.Check1->setVisible(selecting);
    c.Check1->setChecked(selection_.IsInSelection(CurrentPicture));
}

}  // namespace tavu
