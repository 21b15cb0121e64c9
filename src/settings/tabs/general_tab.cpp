#include "settings/tabs/general_tab.h"

#include "platform/dialogs.h"
#include "platform/paths.h"
#include "services/typed_text.h"
#include "settings/language_list.h"
#include "settings/tabs/tab_layout.h"
#include "settings/translation/translation_wizard.h"

namespace tavu {
namespace {

// "JPEG files (*.jpg, *.jpeg)"
QString TypeCaption(PictureType type) {
    return TypeName(type) + ' ' + Tr(Text::Files) + " (*" + PictureExtensions(type).join(", *") + ')';
}

}  // namespace

GeneralTab::GeneralTab(AppState& state)
    : state_(state),
      opens_type_{{PictureType::Jpeg, NewCheck("Check2", TypeCaption(PictureType::Jpeg))},
                  {PictureType::Bitmap, NewCheck("Check3", TypeCaption(PictureType::Bitmap))},
                  {PictureType::Gif, NewCheck("Check4", TypeCaption(PictureType::Gif))}} {
    LayOut();
    Load();
    connect(Command1, &QPushButton::clicked, this, &GeneralTab::Command1_Click);
    connect(Combo2, &QComboBox::currentIndexChanged, this, &GeneralTab::Combo2_Click);
    connect(Command5, &QPushButton::clicked, this, &GeneralTab::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &GeneralTab::Command6_Click);
}

void GeneralTab::LayOut() {
    Combo1->setMinimumContentsLength(18);
    auto* language = new QHBoxLayout;
    language->addWidget(Combo1);
    language->addWidget(Label26, 1);
    QHBoxLayout* const more_languages = Row({Command1, Label25});
    for (QLayout* row : {language, more_languages}) row->setSpacing(fontMetrics().height());

    QList<QLayout*> types;
    for (const auto& [type, box] : opens_type_) types << Row({box});

    auto* editor = new QHBoxLayout;
    editor->addWidget(Combo2);
    editor->addSpacing(fontMetrics().averageCharWidth());
    editor->addWidget(Label10, 1);
    editor->addWidget(Command5);
    editor->addWidget(Command6);

    LayOutSections(*this, {Section(NewHeading("Label1", Text::Language), {language, more_languages}),
                           Section(NewHeading("Label2", Text::OpenWithTavuAutomatically), types),
                           Section(NewHeading("Label3", Text::AskConfirmationFor),
                                   {Row({Check5}), Row({Check6}), Row({Check7})}),
                           Row({Check1}), Section(NewHeading("Label9", Text::EditorPerFileType), {editor})});
}

void GeneralTab::Load() {
    FillLanguageList(state_.installation, *Combo1);
    const QString& translator = LanguageTable().TranslatorName;
    if (!translator.isEmpty()) Label26->setText(Tr(Text::TranslatedBy) + ' ' + translator);

    for (const auto& [type, box] : opens_type_)
        box->setChecked(state_.FirstStartFlag || state_.settings.TakenOver(type));
    const Confirmations ask = state_.settings.AskBefore();
    Check5->setChecked(ask.deleting);
    Check6->setChecked(ask.editing);
    Check7->setChecked(ask.printing);
    Check1->setChecked(state_.RotateSaveSetting);

    for (const PictureType type : kPictureTypes) Combo2->addItem(TypeCaption(type));
    Combo2_Click();
}

std::set<PictureType> GeneralTab::TypesToOpen() const {
    std::set<PictureType> types;
    for (const auto& [type, box] : opens_type_) {
        if (box->isChecked()) types.insert(type);
    }
    return types;
}

bool GeneralTab::Store() {
    for (const auto& [type, box] : opens_type_) {
        if (!state_.settings.SetTakenOver(type, box->isChecked())) return false;
    }
    if (!state_.settings.SetStoreTurns(Check1->isChecked())) return false;
    state_.RotateSaveSetting = Check1->isChecked();
    return state_.settings.SetAskBefore(
        {.deleting = Check5->isChecked(), .editing = Check6->isChecked(), .printing = Check7->isChecked()});
}

void GeneralTab::Command1_Click() { ShowTranslationWizard(state_.installation, window()); }

void GeneralTab::Combo2_Click() {
    const QString editor = state_.settings.Editor(EditedType());
    Label10->setText(Tr(Text::EditWith) + (editor.isEmpty() ? ":" : ": " + GetFileName(editor)));
    Enable({Label10, Command5}, !editor.isEmpty());
}

void GeneralTab::Command6_Click() {
    const QString editor = ChooseProgram(window(), Tr(Text::ChooseEditor), Tr(Text::FilterPrograms));
    if (!editor.isEmpty() && IsStorablePath(editor)) SetEditor(editor);
}

PictureType GeneralTab::EditedType() const { return kPictureTypes.at(Combo2->currentIndex()); }

void GeneralTab::SetEditor(const QString& path) {
    if (state_.settings.SetEditor(EditedType(), path)) state_.EditorByType[EditedType()] = path;
    Combo2_Click();
}

}  // namespace tavu
