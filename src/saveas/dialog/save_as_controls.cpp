#include "saveas/dialog/save_as_controls.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFormLayout>

#include "saveas/save_template.h"
#include "services/controls.h"

namespace tavu {
namespace {

constexpr int kGap = 8;

QWidget* NewFrame(const char* name, QLayout* layout) {
    auto* frame = Named<QWidget>(name);
    frame->setLayout(layout);
    return frame;
}

}  // namespace

SaveAsControls::SaveAsControls(QWidget& dialog) {
    auto* side = new QVBoxLayout;
    side->addWidget(MakeSettings(), 1);
    side->addWidget(MakeButtons());

    auto* columns = new QHBoxLayout;
    columns->addWidget(MakePreview(), 1);
    columns->addLayout(side);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(columns, 1);
    layout->addWidget(MakeStatusBar());

    PairOptions(Option1, Option2);
    PairOptions(Option3, Option4);
    PairOptions(Option5, Option6);
    PairOptions(Option7, Option8);
    SetTabOrder({Option5, Option6, Combo2, Option1, Option2, Slider1, Option3, Option4, Text1, Text2, Check1,
                 Check2, Option7, Option8, Command1, Command2, Combo1});
}

void SaveAsControls::Refresh() const {
    const bool by_hand = Option6->isChecked();
    Enable({Option5, Combo2}, Combo2->count() > 0);
    Enable({Label1, Option1, Option2, Label2, Option3, Option4}, by_hand);
    Enable({Label5, Slider1}, by_hand && Option2->isChecked());
    Enable({Label3, Text1, Label4, Text2, Check1}, by_hand && Option4->isChecked());
    Enable({Label6, Option7, Option8}, Check2->isChecked());
    Label5->setText(QualityCaption(Slider1->value()));
}

void SaveAsControls::ShowStatus(const QString& type, const QString& size, const QString& file_size) const {
    panels_[0]->setText(type);
    panels_[1]->setText(size);
    panels_[2]->setText(file_size);
}

QGroupBox* SaveAsControls::MakePreview() {
    Combo1 = Named<QComboBox>("Combo1");
    FillZoomList(*Combo1);
    view = new PictureView;

    auto* frame = NewGroup("Frame1", Text::Preview);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(Combo1, 0, Qt::AlignRight);
    layout->addWidget(view, 1);
    return frame;
}

QGroupBox* SaveAsControls::MakeSettings() {
    Option5 = NewOption("Option5", Tr(Text::PredefinedTemplate) + ':');
    Combo2 = Named<QComboBox>("Combo2");
    // A long template name must not squeeze the preview.
    Combo2->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Option6 = NewOption("Option6", Tr(Text::Custom) + ':');
    Label1 = NewLabel("Label1", Text::FileType);
    Label2 = NewLabel("Label2", Text::Resolution);
    Check2 = NewCheck("Check2", Tr(Text::ApplyToWholeFolder) + ':');

    auto* chosen_template = Indented();
    chosen_template->addWidget(Combo2);
    auto* by_hand = Indented();
    by_hand->addWidget(Label1);
    by_hand->addWidget(MakeFileType());
    by_hand->addWidget(Label2);
    by_hand->addWidget(MakeResolution());

    auto* frame = NewGroup("Frame4", Text::Settings);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(Option5);
    layout->addLayout(chosen_template);
    layout->addSpacing(kGap);
    layout->addWidget(Option6);
    layout->addLayout(by_hand);
    layout->addSpacing(kGap);
    layout->addWidget(Check2);
    layout->addWidget(MakeOutputKind());
    layout->addStretch();
    return frame;
}

QWidget* SaveAsControls::MakeFileType() {
    Option1 = NewOption("Option1", "Windows Bitmap (.bmp)");
    Option2 = NewOption("Option2", "Jpeg (.jpg)");
    Label5 = Named<QLabel>("Label5");
    Slider1 = Named<QSlider>("Slider1", Qt::Horizontal);
    Slider1->setRange(1, 100);

    auto* quality = Indented();
    quality->addWidget(Label5);
    quality->addWidget(Slider1);
    auto* layout = Indented();
    layout->addWidget(Option1);
    layout->addWidget(Option2);
    layout->addLayout(quality);
    return NewFrame("Frame5", layout);
}

QWidget* SaveAsControls::MakeResolution() {
    Option3 = NewOption("Option3", Tr(Text::Unchanged));
    Option4 = NewOption("Option4", Tr(Text::Custom).toLower());
    Label3 = NewLabel("Label3", Text::Width);
    Text1 = Named<QLineEdit>("Text1");
    Label4 = NewLabel("Label4", Text::Height);
    Text2 = Named<QLineEdit>("Text2");
    Check1 = NewCheck("Check1", Tr(Text::KeepAspectRatio));

    auto* typed = Indented<QFormLayout>();
    typed->addRow(Label3, Text1);
    typed->addRow(Label4, Text2);
    typed->addRow(Check1);
    auto* layout = Indented();
    layout->addWidget(Option3);
    layout->addWidget(Option4);
    layout->addLayout(typed);
    return NewFrame("Frame6", layout);
}

QWidget* SaveAsControls::MakeOutputKind() {
    Label6 = NewLabel("Label6", Text::SavePhotosAs);
    Option7 = NewOption("Option7", Tr(Text::SeparatePhotoFiles));
    Option8 = NewOption("Option8", Tr(Text::CollectionFile));

    auto* kinds = Indented();
    kinds->addWidget(Option7);
    kinds->addWidget(Option8);
    auto* layout = Indented();
    layout->addWidget(Label6);
    layout->addLayout(kinds);
    return NewFrame("Frame2", layout);
}

QWidget* SaveAsControls::MakeButtons() {
    Command1 = NewButton("Command1", Text::Save);
    Command2 = NewButton("Command2", Text::Cancel);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(Command1, QDialogButtonBox::AcceptRole);
    buttons->addButton(Command2, QDialogButtonBox::RejectRole);
    return buttons;
}

QStatusBar* SaveAsControls::MakeStatusBar() {
    auto* bar = Named<QStatusBar>("StatusBar1");
    bar->setSizeGripEnabled(false);
    for (QLabel*& panel : panels_) {
        panel = new ElidedLabel;
        bar->addWidget(panel, 1);
    }
    return bar;
}

}  // namespace tavu
