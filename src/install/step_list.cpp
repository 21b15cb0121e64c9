#include "install/step_list.h"

#include <QGridLayout>
#include <QStyle>

#include "platform/icons.h"
#include "platform/widgets.h"
#include "services/language.h"

namespace tavu {
namespace {

constexpr int kMarkSize = 16;
constexpr std::array kCaptions{Text::SetupStepLanguage, Text::SetupStepFolder, Text::SetupStepInstall,
                               Text::SetupStepShortcuts};

}  // namespace

StepList::StepList()
    : marks_{Named<QLabel>("Ok1"), Named<QLabel>("Ok2"), Named<QLabel>("Ok3"), Named<QLabel>("Ok4")},
      captions_{Named<QLabel>("Label1"), Named<QLabel>("Label2"), Named<QLabel>("Label3"),
                Named<QLabel>("Label6")} {
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    auto* logo = new QLabel;
    logo->setPixmap(Icon("tavu").pixmap(72));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(20, 24, 20, 24);
    layout->setVerticalSpacing(12);
    layout->addWidget(logo, 0, 0, 1, 2, Qt::AlignHCenter | Qt::AlignTop);
    layout->setRowMinimumHeight(0, 88);
    for (int step = 0; step < std::ssize(marks_); ++step) {
        layout->addWidget(marks_.at(step), step + 1, 0);
        layout->addWidget(captions_.at(step), step + 1, 1);
        layout->setRowMinimumHeight(step + 1, kMarkSize);  // or the rows would shift as marks appear
    }
    // Wide enough that the panel stays as it is when a caption turns bold.
    layout->setColumnMinimumWidth(0, kMarkSize);
    layout->setColumnMinimumWidth(1, fontMetrics().averageCharWidth() * 28);
    layout->setRowStretch(layout->rowCount(), 1);
}

void StepList::ShowStep(SetupStep current, const QList<SetupStep>& unfinished) {
    const QPixmap Vink = Icon("step-done").pixmap(kMarkSize);
    const QPixmap Pijl = Icon("step-current").pixmap(kMarkSize);
    const QPixmap unfinished_mark = style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(kMarkSize);
    for (size_t i = 0; i < marks_.size(); ++i) {
        const auto step = static_cast<SetupStep>(i);
        marks_.at(i)->setPixmap(step >= current ? Pijl : unfinished.contains(step) ? unfinished_mark : Vink);
        marks_.at(i)->setVisible(step <= current);
        QFont caption_font = font();
        caption_font.setBold(step == current);
        captions_.at(i)->setFont(caption_font);
        captions_.at(i)->setText(Tr(kCaptions.at(i)));
    }
}

}  // namespace tavu
