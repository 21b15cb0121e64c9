#include "settings/tabs/template_details.h"

#include <QFormLayout>

#include "services/typed_text.h"

namespace tavu {

TemplateDetails::TemplateDetails() : QGroupBox(WithoutMnemonic(Tr(Text::Details))) {
    setObjectName("Frame1");
    Slider1->setRange(1, 100);
    LayOut();
    PairOptions(Option1, Option2);
    PairOptions(Option3, Option4);

    connect(Option1, &QRadioButton::toggled, this,
            [this](bool jpeg) { jpeg ? Option1_Click() : Option2_Click(); });
    for (QRadioButton* option : {Option1, Option2, Option3, Option4}) {
        connect(option, &QRadioButton::toggled, this, &TemplateDetails::Refresh);
    }
    connect(Slider1, &QSlider::valueChanged, this, &TemplateDetails::Refresh);
    Show({});
}

void TemplateDetails::LayOut() {
    for (QLineEdit* side : {Text3, Text4}) side->setFixedWidth(fontMetrics().averageCharWidth() * 10);
    const int gap = fontMetrics().height() * 2 / 3;
    auto* size = Indented<QFormLayout>();
    size->setSpacing(gap);
    size->addRow(Label12, Text3);
    size->addRow(Label13, Text4);
    size->addRow(Check10);

    QHBoxLayout* const types = Row({Option1, Option2});
    types->setSpacing(2 * gap);

    auto* form = new QFormLayout(this);
    form->setSpacing(gap);
    form->addRow(NewLabel("Label5", Text::Name), Text1);
    form->addRow(NewLabel("Label6", Text::Type), types);
    form->addRow(Label7, Slider1);
    form->addRow(NewLabel("Label11", Text::Resolution), Option3);
    form->addRow(QString(), Option4);
    form->addRow(QString(), size);
    form->addRow(NewLabel("Label8", Text::FileNameSuffix), Text2);
    form->addRow(Check8);
    form->addRow(Check9);
    // The slider must not shift under the mouse when its label gains a digit.
    Label7->setMinimumWidth(fontMetrics().horizontalAdvance(QualityCaption(Slider1->maximum())));
}

void TemplateDetails::Show(const SaveTemplate& shown) {
    Text1->setText(shown.TemplateName);
    (shown.TemplateFileType == PictureType::Jpeg ? Option1 : Option2)->setChecked(true);
    Slider1->setValue(shown.JpegQuality);  // after the type, which proposes a quality of its own
    (shown.KeepOriginalSize ? Option3 : Option4)->setChecked(true);
    Text3->setText(shown.TargetWidth);
    Text4->setText(shown.TargetHeight);
    Check10->setChecked(shown.KeepAspectRatio);
    Text2->setText(shown.FileNameSuffix);
    Check8->setChecked(shown.ShowInContextMenu);
    Check9->setChecked(shown.AskBeforeOverwrite);
}

SaveTemplate TemplateDetails::Typed() const {
    return {.TemplateName = Text1->text(),
            .TemplateFileType = Option1->isChecked() ? PictureType::Jpeg : PictureType::Bitmap,
            .JpegQuality = Slider1->value(),
            .KeepOriginalSize = Option3->isChecked(),
            .TargetWidth = Text3->text(),
            .TargetHeight = Text4->text(),
            .KeepAspectRatio = Check10->isChecked(),
            .FileNameSuffix = Text2->text(),
            .ShowInContextMenu = Check8->isChecked(),
            .AskBeforeOverwrite = Check9->isChecked()};
}

bool TemplateDetails::TidyTyped() {
    return TidyTypedTexts(
        {{Text1, Text::Name}, {Text3, Text::Width}, {Text4, Text::Height}, {Text2, Text::FileNameSuffix}});
}

void TemplateDetails::Refresh() {
    Label7->setText(QualityCaption(Slider1->value()));
    Enable({Label7, Slider1}, Option1->isChecked());
    Enable({Label12, Text3, Label13, Text4, Check10}, Option4->isChecked());
}

}  // namespace tavu
