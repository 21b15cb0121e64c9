#include "settings/translation/translation_wizard.h"

#include <QDialog>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/system_paths.h"
#include "services/messages.h"
#include "services/product.h"
#include "services/typed_text.h"
#include "settings/language_list.h"
#include "settings/tabs/tab_layout.h"
#include "settings/translation/phrase_walk.h"

namespace tavu {
namespace {

const QString kExportExtension = QStringLiteral(".Tavu_Translation");

// Wraps its text like any text box, but leaves Enter to the dialog's main button.
class PhraseBox : public QPlainTextEdit {
public:
    PhraseBox() {
        setTabChangesFocus(true);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->ignore();
        } else {
            QPlainTextEdit::keyPressEvent(event);
        }
    }
};

void ThankTranslator(const QString& language) {
    const QStringList lines{Tr(Text::TranslationThanks) + ' ' + language + '.', Tr(Text::TranslationSaveNext),
                            Tr(Text::TranslationSendTo) + ": " + kSupportAddress + " .",
                            Tr(Text::TranslationPublished) + " (" + kProductSite + ")."};
    ShowInformation(lines.join('\n'), Tr(Text::TranslationDoneTitle));
}

// Empty when the user thinks better of it.
QString AskExportFile(QWidget* owner, QString language) {
    const QString proposal = HomeFolder() + language.replace('/', '-') + kExportExtension;
    const QString chosen =
        ChooseTidiedFileToSave(owner, Tr(Text::SaveTranslationTitle), proposal,
                               {"Tavu Translation Files (*.Tavu_Translation)", {'*' + kExportExtension}});
    if (chosen.isEmpty()) return {};
    const QString file = WithExtension(chosen, kExportExtension);
    return !NameIsTaken(file) || AskOverwrite(GetFileName(file)) == Answer::Yes ? file : QString();
}

class Form10 : public QDialog {
public:
    Form10(const Installation& installation, QWidget* parent) : QDialog(parent), installation_(installation) {
        setObjectName("Form10");
        setWindowTitle("Tavu - " + Tr(Text::TranslateTitle));
        LayOut();
        connect(Command1, &QPushButton::clicked, this, &Form10::Command1_Click);
        connect(Command2, &QPushButton::clicked, this, &Form10::Command2_Click);
        connect(Command3, &QPushButton::clicked, this, &Form10::Command3_Click);
        connect(Command4, &QPushButton::clicked, this, &Form10::Command4_Click);
        connect(List1, &QListWidget::itemSelectionChanged, this, &Form10::List1_Click);
        Form_Load();
    }

private:
    void LayOut() {
        auto* details = new QFormLayout;
        details->addRow(NewLabel("Label1", Text::TranslateFrom), Combo1);
        details->addRow(NewLabel("Label3", Text::TranslateTo), Text2);
        details->addRow(NewLabel("Label2", Text::YourName), Text1);
        auto* set_up = new QHBoxLayout(Frame1);
        set_up->addLayout(details, 1);
        set_up->addWidget(Command4, 0, Qt::AlignBottom);

        Label5->setReadOnly(true);
        Label5->setFocusPolicy(Qt::ClickFocus);
        Label5->viewport()->setBackgroundRole(QPalette::Window);
        auto* phrase = new QVBoxLayout;
        phrase->addWidget(Label4);
        phrase->addWidget(Label5, 1);
        phrase->addWidget(Label6);
        phrase->addWidget(Text3, 1);
        (new QVBoxLayout(Frame2))->addWidget(List1);
        auto* work = new QHBoxLayout;
        work->addLayout(phrase, 3);
        work->addSpacing(fontMetrics().averageCharWidth());
        work->addWidget(Frame2, 2);

        QHBoxLayout* const buttons = Row({Command1});
        buttons->addWidget(Command2);
        buttons->addWidget(Command3);

        auto* layout = new QVBoxLayout(this);
        layout->addWidget(Frame1);
        layout->addSpacing(fontMetrics().height() / 2);
        layout->addLayout(work, 1);
        layout->addLayout(buttons);
        SetTabOrder({Combo1, Text2, Text1, Command4, Text3, Command3, Command2, List1, Command1});
        resize(fontMetrics().averageCharWidth() * 104, fontMetrics().height() * 32);
    }

    void Form_Load() {
        FillLanguageList(installation_, *Combo1);
        if (const auto begun = Translations(installation_.InstallPath).FirstFrom(ChosenName(*Combo1))) {
            Text2->setText(begun->TargetLanguage);
            Text1->setText(begun->TranslatedBy);
        }
        EnterPhase();
    }

    // Setting up until there is a walk, translating from then on.
    void EnterPhase() {
        const bool translating = walk_.has_value();
        Enable({Combo1, Text2, Text1}, !translating);
        Command4->setVisible(!translating);
        Enable({Label4, Label5, Label6, Text3, Frame2, Command2, Command3}, translating);
        (translating ? Command3 : Command4)->setDefault(true);
        translating ? ShowProgress() : Text2->setFocus();
    }

    void Command4_Click() {
        if (TidyTypedTexts({{Text2, Text::TranslateTo}, {Text1, Text::YourName}})) return;
        if (Text2->text().trimmed().isEmpty()) {
            ShowEmptyField(Text::TranslateTo);
            Text2->setFocus();
            return;
        }
        walk_.emplace(installation_, Translation{ChosenName(*Combo1), Text2->text(), Text1->text()});
        Text2->setText(walk_->Subject().TargetLanguage);
        Text1->setText(walk_->Subject().TranslatedBy);
        EnterPhase();
    }

    void Command3_Click() {
        if (TypedText().trimmed().isEmpty()) {
            ShowEmptyField(Text::Translation);
            Text3->setFocus();
            return;
        }
        if (TidyTranslation()) return;
        const bool finishing = walk_->IsAtLast();
        if (!walk_->Forward(TypedText())) return;
        ShowProgress();
        if (finishing) Finish();
    }

    void Command2_Click() {
        if (TidyTranslation()) return;
        if (walk_->Back(TypedText())) ShowProgress();
    }

    void List1_Click() {
        if (List1->selectedItems().isEmpty()) return;
        walk_->JumpTo(List1->row(List1->selectedItems().first()) + 1);
        ShowPhrase();
    }

    void Command1_Click() { reject(); }

    void Finish() {
        const QString& language = walk_->Subject().TargetLanguage;
        ThankTranslator(language);
        const QString file = AskExportFile(this, language);
        if (file.isEmpty()) return;
        if (!walk_->ExportTranslation(file)) {
            ShowFileNotSaved(file);
            return;
        }
        ShowInformation(Tr(Text::TranslationSaved) + ": " + kSupportAddress, Tr(Text::TranslationSavedTitle));
        accept();
    }

    // A scrambled record cannot hold a line break or a tab either. A pasted one is tidied and shown first, as
    // in every other box, so that the next press stores what the user saw.
    bool TidyTranslation() {
        QString typed = TypedText();
        if (!TidyAskedText(typed, Tr(Text::Translation))) return false;
        Text3->setPlainText(typed);
        return true;
    }

    // The raw text, in which a no-break space is still one, and the end of a paragraph is a line break.
    QString TypedText() const { return Text3->document()->toRawText(); }

    void ShowProgress() {
        const QSignalBlocker quiet(List1);
        List1->clear();
        List1->addItems(walk_->Translated());
        List1->setCurrentRow(walk_->Current() - 1);
        if (!List1->currentItem()) List1->scrollToBottom();
        Frame2->setTitle(WithoutMnemonic(Tr(Text::AlreadyTranslated)) + QString(" (%1)").arg(List1->count()));
        ShowPhrase();
        Text3->setFocus();
    }

    void ShowPhrase() {
        Label4->setText(Tr(Text::Phrase) + QString(" (%1/%2):").arg(walk_->Current()).arg(PhraseCount()));
        Label5->setPlainText(walk_->SourceText());
        Text3->setPlainText(walk_->StoredText());
        Text3->moveCursor(QTextCursor::End);
        Command2->setEnabled(walk_->Current() > 1);
        Command3->setText(WithoutMnemonic(Tr(walk_->IsAtLast() ? Text::Ok : Text::Next)));
    }

    const Installation& installation_;
    std::optional<PhraseWalk> walk_;

    QGroupBox* Frame1 = NewGroup("Frame1", Text::TranslationDetails);
    QComboBox* Combo1 = Named<QComboBox>("Combo1");           // source language
    QLineEdit* Text2 = Named<QLineEdit>("Text2");             // target language
    QLineEdit* Text1 = Named<QLineEdit>("Text1");             // translator
    QPushButton* Command4 = NewButton("Command4", Text::Ok);  // start

    QLabel* Label4 = NewLabel("Label4", Text::Phrase);
    PhraseBox* Label5 = Named<PhraseBox>("Label5");  // the source text
    QLabel* Label6 = NewLabel("Label6", Text::Translation);
    PhraseBox* Text3 = Named<PhraseBox>("Text3");
    QGroupBox* Frame2 = NewGroup("Frame2", Text::AlreadyTranslated);
    QListWidget* List1 = NewList("List1");

    QPushButton* Command1 = NewButton("Command1", Text::Cancel);
    QPushButton* Command2 = NewButton("Command2", Text::Previous);
    QPushButton* Command3 = NewButton("Command3", Text::Next);  // at the last text: finish
};

}  // namespace

void ShowTranslationWizard(const Installation& installation, QWidget* parent) {
    Form10(installation, parent).exec();
}

}  // namespace tavu
