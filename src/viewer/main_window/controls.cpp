#include "viewer/main_window/controls.h"

#include <QBoxLayout>
#include <QMenuBar>
#include <QStatusBar>

#include <span>

#include "platform/icons.h"
#include "platform/text_coding.h"
#include "services/language.h"

namespace tavu {
namespace {

using enum Text;

constexpr MenuItem kSeparator{0};
constexpr QColor kSurround(0x20, 0x21, 0x24);
constexpr int kGap = 8;

struct Menu {
    Text caption;
    std::vector<MenuItem> items;
};
const std::array<Menu, 3> kMenus{
    {{MenuFile,
      {Open, SaveAs, Edit, Print, kSeparator, UnpackCollection, SaveScreenshotAs, SetAsWallpaper, kSeparator,
       StartSlideshow, Text::Settings, kSeparator, Exit}},
     {MenuSelection,
      {StartSelection, SelectAllPhotos, ClearSelection, CancelSelection, kSeparator, EmailSelection,
       CopySelection, SaveSelectionAsCollection}},
     {MenuHelp, {HelpTopics, AboutTavu}}}};

}  // namespace

MainControls::MainControls(QMainWindow& window) {
    MakeMenus(window);
    window.setCentralWidget(new QWidget);
    auto* layout = new QVBoxLayout(window.centralWidget());
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(MakeSurround(), 1);
    layout->addWidget(MakeButtonBar());
    MakeStatusBar(window);
    SetCaptions();
}

void MainControls::SetCaptions() {
    for (size_t i = 0; i < menu1.size(); ++i)
        menu1[i]->setTitle('&' + WithoutMnemonic(Tr(kMenus[i].caption)));
    for (const auto& [item, action] : items) action->setText(WithoutMnemonic(Tr(item)));
    for (const Button& button : Buttons()) {
        button.control->setToolTip(Tr(button.tool_tip));
        button.control->setAccessibleName(Tr(button.tool_tip));
    }
    SetNoPicturesText();
    Check1->setText(WithoutMnemonic(Tr(SelectPhoto)));
    Label1->setText(Tr(ZoomLabel) + ':');
    FillZoomList(*Combo1);
}

void MainControls::ShowStatus(const QString& location, const QString& type, const QString& pixels,
                              const QString& bytes) {
    const std::array texts{location, type, pixels, bytes};
    for (size_t i = 0; i < panels_.size(); ++i) panels_[i]->setText(texts[i]);
}

void MainControls::ShowNoPictures(const QString& folder, const std::optional<FileError>& fault) {
    no_pictures_reason_ = NoPictures;
    if (fault && fault->GetCause() == FileError::Cause::NotFound) no_pictures_reason_ = FolderIsGone;
    if (fault && fault->GetCause() == FileError::Cause::Denied) no_pictures_reason_ = FolderIsDenied;
    if (fault && no_pictures_reason_ == NoPictures) no_pictures_reason_ = FolderIsUnreadable;
    unreadable_folder_ = fault ? folder : QString();
    SetNoPicturesText();
    no_pictures->show();
    ShowStatus({}, {}, {}, {});
}

void MainControls::SetNoPicturesText() {
    const QString folder = unreadable_folder_.isEmpty() ? QString() : ShownName(unreadable_folder_) + '\n';
    no_pictures->setText(folder + Tr(no_pictures_reason_));
}

std::array<MainControls::Button, 6> MainControls::Buttons() const {
    return {{{Command2, "previous", PreviousPhoto},
             {Command5, "turn-left", TurnLeft},
             {Command3, "save", SaveAs},
             {Command4, "delete", Delete},
             {Command6, "turn-right", TurnRight},
             {Command1, "next", NextPhoto}}};
}

void MainControls::MakeMenus(QMainWindow& window) {
    for (size_t i = 0; i < menu1.size(); ++i) {
        menu1[i] = window.menuBar()->addMenu(QString());
        menu1[i]->setObjectName(QString("menu1(%1)").arg(i + 1));
        int index = 0;
        for (const MenuItem item : kMenus[i].items) {
            QAction* action = item == kSeparator ? menu1[i]->addSeparator() : menu1[i]->addAction(QString());
            action->setObjectName(QString("items%1(%2)").arg(i + 1).arg(++index));
            if (item != kSeparator) items[item] = action;
        }
    }
}

QWidget* MainControls::MakeSurround() {
    auto* surround = new QWidget;
    // Through roles that the scroll bars do not use: they keep the desktop's colours.
    QPalette dark;
    dark.setColor(QPalette::Shadow, kSurround);
    dark.setColor(QPalette::BrightText, Qt::lightGray);
    surround->setPalette(dark);
    surround->setBackgroundRole(QPalette::Shadow);
    no_pictures->setForegroundRole(QPalette::BrightText);
    surround->setAutoFillBackground(true);
    no_pictures->setAlignment(Qt::AlignCenter);
    no_pictures->setWordWrap(true);
    no_pictures->hide();
    auto* layout = new QGridLayout(surround);
    layout->setContentsMargins(kGap, kGap, kGap, kGap);
    layout->addWidget(view, 0, 0);
    layout->addWidget(no_pictures, 0, 0);
    return surround;
}

// The buttons stay in the middle whatever stands beside them.
QWidget* MainControls::MakeButtonBar() {
    auto* buttons = new QHBoxLayout;
    for (const Button& button : Buttons()) {
        button.control->setIcon(Icon(button.icon));
        button.control->setIconSize({24, 24});
        button.control->setMinimumSize(48, 36);
        button.control->setAutoRaise(true);
        button.control->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(button.control);
    }
    Check1->setFocusPolicy(Qt::NoFocus);
    Combo1->setFocusPolicy(Qt::TabFocus);
    Combo1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* left = new QHBoxLayout;
    left->addWidget(Check1);
    left->addStretch();
    auto* right = new QHBoxLayout;
    right->addStretch();
    right->addWidget(Label1);
    right->addWidget(Combo1);

    auto* Frame1 = Named<QWidget>("Frame1");
    auto* layout = new QHBoxLayout(Frame1);
    layout->setContentsMargins(kGap, kGap / 2, kGap, 0);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    layout->addLayout(right, 1);
    return Frame1;
}

void MainControls::MakeStatusBar(QMainWindow& window) {
    QStatusBar* StatusBar1 = window.statusBar();
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    panels_[0]->setContentsMargins(kGap, 0, kGap, 0);
    StatusBar1->addPermanentWidget(panels_[0], 1);
    for (QLabel* panel : std::span(panels_).subspan(1)) {
        panel->setAlignment(Qt::AlignCenter);
        panel->setMinimumWidth(panel->fontMetrics().horizontalAdvance("00000x00000"));
        StatusBar1->addPermanentWidget(panel);
    }
}

}  // namespace tavu
