#include "saveas/dialog/save_as_form.h"

#include <QScopedValueRollback>
#include <QScreen>

#include "picture/picture.h"
#include "platform/application.h"
#include "platform/dialog_keys.h"
#include "platform/numbers.h"
#include "platform/widgets.h"
#include "services/file_sizes.h"
#include "services/language.h"

namespace tavu {
namespace {

// Rendering is too slow to follow every key.
constexpr std::chrono::milliseconds kTypingPause(900);

void Choose(bool first, QRadioButton* if_so, QRadioButton* if_not) {
    (first ? if_so : if_not)->setChecked(true);
}

}  // namespace

Form2::Form2(AppState& state, const SaveAsSubject& subject, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      SaveAsControls(static_cast<QWidget&>(*this)),
      state_(state),
      CurrentFolder(subject.CurrentFolder),
      templates_(Templates(state.installation.InstallPath).All()),
      rendering_(subject.picture) {
    setObjectName("Form2");
    Wire();
    Form_Load(subject.ScreenshotMode);
}

void Form2::Form_Load(bool screenshot) {
    setWindowTitle("Tavu - " + Tr(screenshot ? Text::SaveScreenshotAs : Text::SaveAs));
    resize(screen()->availableSize());
    setWindowState(Qt::WindowMaximized);
    Check2->setEnabled(!screenshot && ListPictures(CurrentFolder).size() >= 2);
    Restore(state_.settings.LastSaveAs());
    Command1->setDefault(true);
    Command1->setFocus();
}

void Form2::Wire() {
    OnChosen(Option1, &Form2::Option1_Click);
    OnChosen(Option2, &Form2::Option2_Click);
    OnChosen(Option3, &Form2::Option3_Click);
    OnChosen(Option4, &Form2::Option4_Click);
    OnChosen(Option5, &Form2::Option5_Click);
    OnChosen(Option6, &Form2::Option6_Click);
    connect(Combo2, &QComboBox::activated, this, &Form2::Combo2_Click);
    connect(Slider1, &QSlider::valueChanged, this, &Form2::Slider1_Scroll);
    for (QLineEdit* box : {Text1, Text2}) {
        connect(box, &QLineEdit::textEdited, this, [this, box] { SizeEdited(box); });
        // In a size box Enter means "show me", not "save".
        KeepEnter(*box);
        connect(box, &QLineEdit::returnPressed, this, &Form2::RenderSoon);
    }
    connect(Check1, &QCheckBox::clicked, this, &Form2::Check1_Click);
    connect(Check2, &QCheckBox::clicked, this, &Form2::Check2_Click);
    connect(Combo1, &QComboBox::currentIndexChanged, this, &Form2::Combo1_Click);
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);
    Timer1.callOnTimeout(this, &Form2::Timer1_Timer);
    render_timer_.callOnTimeout(this, &Form2::Render);
    view->on_wants_other_size = [this] { ShowPreview(); };
}

void Form2::OnChosen(QAbstractButton* option, void (Form2::*handler)()) {
    connect(option, &QAbstractButton::toggled, this, [this, handler](bool chosen) {
        if (chosen && !DialogLoading) (this->*handler)();
    });
}

void Form2::Restore(const SaveAsChoices& choices) {
    const QScopedValueRollback loading(DialogLoading, true);
    for (const SaveTemplate& listed : templates_) AddNames(*Combo2, {listed.TemplateName});
    Combo2->setCurrentIndex(std::max(FindName(*Combo2, choices.template_name), 0));
    Choose(choices.use_template && !templates_.isEmpty(), Option5, Option6);
    Check2->setChecked(choices.whole_folder);
    Choose(choices.as_collection, Option8, Option7);
    Combo1->setCurrentIndex(choices.zoom_index);
    if (Option5->isChecked()) return Option5_Click();
    ShowValues({.TemplateFileType = choices.file_type,
                .JpegQuality = choices.quality,
                .KeepOriginalSize = choices.keep_size,
                .TargetWidth = QString::number(choices.width),
                .TargetHeight = QString::number(choices.height),
                .KeepAspectRatio = choices.keep_ratio});
    if (!choices.keep_size) ShowWrittenSize();
}

SaveAsChoices Form2::Choices() const {
    return {.use_template = Option5->isChecked(),
            .template_name = ChosenName(*Combo2),
            .file_type = Option1->isChecked() ? PictureType::Bitmap : PictureType::Jpeg,
            .quality = Slider1->value(),
            .keep_size = Option3->isChecked(),
            .width = Round(Val(Text1->text())),
            .height = Round(Val(Text2->text())),
            .keep_ratio = Check1->isChecked(),
            .whole_folder = Check2->isChecked(),
            .as_collection = Option8->isChecked(),
            .zoom_index = Combo1->currentIndex()};
}

void Form2::ShowValues(const SaveTemplate& values) {
    const QScopedValueRollback loading(DialogLoading, true);
    Choose(values.TemplateFileType == PictureType::Jpeg, Option2, Option1);
    Slider1->setValue(values.JpegQuality);
    Choose(values.KeepOriginalSize, Option3, Option4);
    Text1->setText(values.TargetWidth);
    Text2->setText(values.TargetHeight);
    if (values.KeepOriginalSize) ShowOwnSize();
    Check1->setChecked(values.KeepAspectRatio);
    RenderSoon();
}

SaveTemplate Form2::Recipe() const {
    if (Option5->isChecked()) return templates_.at(Combo2->currentIndex());
    const SaveAsChoices choices = Choices();
    return {.TemplateFileType = choices.file_type,
            .JpegQuality = choices.quality,
            .KeepOriginalSize = choices.keep_size,
            .TargetWidth = Text1->text(),
            .TargetHeight = Text2->text(),
            .KeepAspectRatio = choices.keep_ratio,
            .AskBeforeOverwrite = true};
}

void Form2::FileTypeChosen() {
    Option3->setChecked(true);
    RenderSoon();
}

void Form2::Option3_Click() {
    ShowOwnSize();
    RenderSoon();
}

void Form2::Option5_Click() { ShowValues(Recipe()); }

void Form2::Combo2_Click() {
    Option5->setChecked(true);
    Option5_Click();
}

// A complaint about the size would break into the drag.
void Form2::Slider1_Scroll() {
    Refresh();
    if (Option3->isChecked() || SizeInBoxes().Usable()) RenderSoon();
}

void Form2::Check1_Click() {
    FollowRatio(Text1);
    RenderSoon();
}

void Form2::Combo1_Click() { view->ShowZoomedView(ZoomModeOfItem(Combo1->currentIndex())); }

void Form2::ShowOwnSize() {
    Text1->setText(QString::number(rendering_.OriginalSize().width()));
    Text2->setText(QString::number(rendering_.OriginalSize().height()));
}

// The stored size may have been typed for a picture of other proportions. With the ratio kept, the width
// stays as it was typed and the height follows this picture, as a width typed now would. So the boxes show
// what is written, and what is stored again does not shrink from one picture to the next.
void Form2::ShowWrittenSize() {
    if (Check1->isChecked() && Val(Text1->text()) > 0 && !rendering_.OriginalSize().isEmpty())
        FollowRatio(Text1);
}

void Form2::SizeEdited(const QLineEdit* box) {
    FollowRatio(box);
    Timer1.start(kTypingPause);
}

void Form2::FollowRatio(const QLineEdit* box) {
    if (!Check1->isChecked()) return;
    const QSize own = box == Text1 ? rendering_.OriginalSize() : rendering_.OriginalSize().transposed();
    QLineEdit* other = box == Text1 ? Text2 : Text1;
    other->setText(QString::number(Round(Val(box->text()) * own.height() / own.width())));
}

// A box that is empty for a moment is no mistake yet.
void Form2::Timer1_Timer() {
    Timer1.stop();
    if (SizeInBoxes().IsComplete()) Render();
}

void Form2::Command1_Click() {
    if (Save() == Saving::Result::ThinkAgain) return;
    state_.settings.SetLastSaveAs(Choices());
    accept();
}

Saving::Result Form2::Save() {
    if (!Render()) return Saving::Result::ThinkAgain;
    Saving saving(state_, CurrentFolder, this);
    if (!Check2->isEnabled() || !Check2->isChecked()) return saving.OnePicture(rendering_);
    if (Option7->isChecked()) return saving.SeparateFiles(Recipe(), Option5->isChecked());
    return saving.AsCollection(Recipe(), Option5->isChecked());
}

void Form2::done(int result) {
    StopTimers();
    QDialog::done(result);
}

// After all input that is waiting, so that of many moves of the slider only the last is encoded.
void Form2::RenderSoon() {
    Refresh();
    render_timer_.start(0);
}

void Form2::StopTimers() {
    Timer1.stop();
    render_timer_.stop();
}

// False, after a message, when the controls ask for what cannot be made.
bool Form2::Render() {
    StopTimers();
    const QSize own = rendering_.OriginalSize();
    const std::optional<QSize> box = Option3->isChecked() ? own : SizeInBoxes().Checked();
    if (!box) return false;
    try {
        const BusyCursor scaling_and_encoding;
        rendering_.Render(Choices().file_type, Check1->isChecked() ? FitInside(own, *box) : *box,
                          Slider1->value());
        ShowPreview();
    } catch (const std::exception&) {
        view->Clear();
        ShowStatus({}, {}, {});
        ShowPictureNotSaved();
        return false;
    }
    ShowStatus(TypeName(rendering_.Type()), SizeText(rendering_.Size()),
               FormatByteCount(rendering_.ByteCount()));
    return true;
}

void Form2::ShowPreview() {
    view->SetPicture(rendering_.Appearance(view->WantedSize(rendering_.Size())), rendering_.Size());
}

}  // namespace tavu
