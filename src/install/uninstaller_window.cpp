#include "install/uninstaller_window.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>

#include "install/uninstall_run.h"
#include "platform/application.h"
#include "platform/icons.h"
#include "services/controls.h"
#include "services/language.h"
#include "services/messages.h"
#include "services/settings.h"

namespace tavu {
namespace {

// For an installation that is gone or has lost its language file.
Language BuiltInLanguage() {
    const std::pair<Text, const char*> texts[] = {
        {Text::Ok, "OK"},
        {Text::Cancel, "Cancel"},
        {Text::AndMoreFiles, "and %1 more"},
        {Text::UninstallQuestion, "Are you sure you want to uninstall Tavu?"},
        {Text::UninstallDone, "Tavu has been deleted with success from your computer."},
        {Text::UninstallDoneTitle, "Uninstall completed"},
        {Text::UninstallFilesStayed, "These files could not be removed"},
        {Text::UninstallIncomplete, "Uninstall incomplete"},
        {Text::UninstallKeptFiles, "These files are not Tavu's and were left in place"}};
    Language language{.name = "English", .texts = QStringList(kTextCount)};
    for (const auto& [slot, text] : texts) language.texts[static_cast<int>(slot) - 1] = text;
    return language;
}

void LoadUninstallLanguage(const std::optional<Installation>& installation) {
    Language language;
    if (installation) {
        language = ReadLanguage(installation->LanguageFolder, Settings(installation->InstallPath).Language());
    }
    const bool usable = language.texts.size() >= kTextCount;
    UseLanguage(usable ? language : BuiltInLanguage());
}

class Form1 : public QDialog {
public:
    explicit Form1(std::optional<Installation> installation) : installation_(std::move(installation)) {
        setObjectName("Form1");
        setWindowTitle("Tavu Uninstaller");
        LayOut();
        Command1->setDefault(true);
        Command1->setFocus();
        connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
        connect(Command2, &QPushButton::clicked, this, &Form1::reject);
    }

    bool LeftFiles() const { return !stayed_.isEmpty(); }

private:
    void LayOut() {
        constexpr int kSpacing = 16;
        auto* logo = new QLabel;
        logo->setPixmap(Icon("tavu").pixmap(48));
        auto* question = new QHBoxLayout;
        question->addWidget(logo);
        question->addWidget(Label1, 1);

        auto* buttons = new QDialogButtonBox;
        buttons->addButton(Command1, QDialogButtonBox::AcceptRole);
        buttons->addButton(Command2, QDialogButtonBox::RejectRole);

        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(kSpacing, kSpacing, kSpacing, kSpacing);
        layout->setSpacing(kSpacing);
        layout->addLayout(question);
        layout->addWidget(buttons);
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }

    void Command1_Click() {
        const RemovalOutcome outcome = [&] {
            const BusyCursor removing;
            return Uninstall(installation_);
        }();
        stayed_ = outcome.stayed;
        accept();
        constexpr qsizetype kMostShown = 15;
        const QString kept = outcome.kept.isEmpty()
                                 ? QString()
                                 : "\n\n" + FileListing(Text::UninstallKeptFiles, outcome.kept, kMostShown);
        if (LeftFiles()) {
            ShowErrorListing(FileListing(Text::UninstallFilesStayed, stayed_, kMostShown) + kept,
                             Tr(Text::UninstallIncomplete));
        } else {
            ShowInformationListing(Tr(Text::UninstallDone) + kept, Tr(Text::UninstallDoneTitle));
        }
    }

    QLabel* Label1 = Named<QLabel>("Label1", Tr(Text::UninstallQuestion));
    QPushButton* Command1 = NewButton("Command1", Text::Ok);
    QPushButton* Command2 = NewButton("Command2", Text::Cancel);

    const std::optional<Installation> installation_;
    QStringList stayed_;
};

}  // namespace

bool RunUninstaller() {
    const auto installation = RegisteredInstallation();
    LoadUninstallLanguage(installation);
    Form1 window(installation);
    window.exec();
    return !window.LeftFiles();
}

}  // namespace tavu
