#include "mail/options_window.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/paths.h"
#include "services/controls.h"
#include "services/messages.h"
#include "services/product.h"
#include "services/typed_text.h"

namespace tavu {
namespace {

Text CaptionOf(const SelectionJob& job) {
    if (job.IsEmail()) return Text::EmailOptionsTitle;
    return job.kind == SelectionJob::Kind::Copy ? Text::CopyOptionsTitle : Text::CollectionOptionsTitle;
}

// Empty after a cancel, and for a name that will not do.
QString AskCollectionName() {
    const QString name = AskOneLine(Tr(Text::CollectionNamePrompt) + ':', Tr(Text::CollectionNameTitle),
                                    Tr(Text::DefaultCollectionName));
    if (name.isEmpty() || !IsValidFileName(name, Tr(Text::InvalidCollectionName) + ':')) return {};
    return WithExtension(name, kCollectionExtension);
}

class Form6 : public QDialog {
public:
    Form6(AppState& state, const SelectionJob& job, QWidget* parent)
        : QDialog(parent), templates_(state.installation.InstallPath) {
        setObjectName("Form6");
        LayOut(job.IsEmail());
        connect(Command1, &QPushButton::clicked, this, &Form6::Command1_Click);
        connect(Command2, &QPushButton::clicked, this, &Form6::Command2_Click);
        Form_Load(state.settings, job);
    }

    const JobOptions& Options() const { return options_; }

private:
    void LayOut(bool for_email) {
        auto* buttons = new QDialogButtonBox;
        buttons->addButton(Command1, QDialogButtonBox::AcceptRole);
        buttons->addButton(Command2, QDialogButtonBox::RejectRole);

        const int gap = fontMetrics().height() / 2;
        auto* layout = new QVBoxLayout(this);
        for (QWidget* choice : std::initializer_list<QWidget*>{Label2, Option1, Option2}) {
            layout->addWidget(choice);
            choice->setVisible(for_email);
        }
        if (for_email) layout->addSpacing(gap);
        layout->addWidget(Label1);
        layout->addWidget(Combo1);
        layout->addSpacing(gap);
        layout->addWidget(buttons);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        Command1->setDefault(true);
    }

    void Form_Load(Settings& settings, const SelectionJob& job) {
        setWindowTitle(Tr(CaptionOf(job)));
        Option1->setChecked(true);
        FillTemplateCombo(templates_, settings, *Combo1);
        if (job.IsEmail()) {
            Option1->setFocus();
        } else {
            Combo1->setCurrentIndex(0);
            Combo1->setFocus();
        }
    }

    void Command1_Click() {
        options_ = {};
        if (const QString name = ChosenTemplateName(*Combo1); !name.isEmpty()) {
            options_.save_template = templates_.Find(name);
            if (!options_.save_template) return DropChosenTemplate();
        }
        if (Option2->isChecked()) {
            options_.MailAttachmentName = AskCollectionName();
            if (options_.MailAttachmentName.isEmpty()) return;
        }
        accept();
    }

    void Command2_Click() { reject(); }

    // It was deleted while this window was open. Going on would pass on the photos at their full size.
    void DropChosenTemplate() {
        ShowError(Tr(Text::TemplateGoneTitle) + ": " + Combo1->currentText(), Tr(Text::ErrorTitle));
        Combo1->removeItem(Combo1->currentIndex());
    }

    QLabel* Label2 = NewLabel("Label2", Text::EmailPhotosAs);
    QRadioButton* Option1 = NewOption("Option1", Tr(Text::SeparatePhotoFiles));
    QRadioButton* Option2 = NewOption("Option2", Tr(Text::CollectionFile));
    QLabel* Label1 = NewLabel("Label1", Text::TemplateToUse);
    QComboBox* Combo1 = Named<QComboBox>("Combo1");  // the templates
    QPushButton* Command1 = NewButton("Command1", Text::Ok);
    QPushButton* Command2 = NewButton("Command2", Text::Cancel);

    Templates templates_;
    JobOptions options_;
};

}  // namespace

std::optional<JobOptions> AskJobOptions(AppState& state, const SelectionJob& job, QWidget* parent) {
    if (job.IsEmail() && state.settings.SmtpServer().isEmpty()) {
        ShowError(Tr(Text::NoSmtpServer) + '\n' + Tr(Text::NoSmtpServerAdvice), Tr(Text::NoSmtpServerTitle));
        return std::nullopt;
    }
    Form6 window(state, job, parent);
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.Options();
}

}  // namespace tavu
