#include "install/uninstaller_window.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>

#include "install/uninstall_run.h"
#include "platform/application.h"
#include "platform/icons.h"
#include "recordfile/store_error.h"
#include "services/controls.h"
#include "services/language.h"
#include "services/messages.h"
#include "services/settings.h"

namespace tavu {
namespace {

// Every text of this build in English, for an installation that is gone, has lost its language file, or has
// one made for an earlier build with fewer texts. Its lines are "<slot> = <text>", as the build reads them.
QStringList BuiltInTexts() {
    QFile source(":/texts/English.txt");
    QStringList texts(kTextCount);
    if (!source.open(QIODevice::ReadOnly)) return texts;
    for (const QString& line : QString::fromUtf8(source.readAll()).split('\n')) {
        bool is_slot = false;
        const int slot = line.section('=', 0, 0).trimmed().toInt(&is_slot);
        if (is_slot && slot >= 1 && slot <= kTextCount) texts[slot - 1] = line.section('=', 1).trimmed();
    }
    return texts;
}

// The installation's language where it has a text, else English.
void LoadUninstallLanguage(const std::optional<Installation>& installation) {
    Language language{.name = "English", .texts = BuiltInTexts()};
    if (installation) {
        Language chosen =
            ReadLanguage(installation->LanguageFolder, Settings(installation->InstallPath).Language());
        if (!chosen.texts.isEmpty()) language.name = chosen.name;
        for (qsizetype slot = 0; slot < std::min(chosen.texts.size(), language.texts.size()); ++slot) {
            if (!chosen.texts[slot].isEmpty()) language.texts[slot] = chosen.texts[slot];
        }
    }
    UseLanguage(language);
}

class Form1 : public QDialog {
public:
    explicit Form1(std::optional<Installation> installation) : installation_(std::move(installation)) {
        setObjectName("Form1");
        setWindowTitle(Tr(Text::UninstallerTitle));
        LayOut();
        Command1->setDefault(true);
        Command1->setFocus();
        connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
        connect(Command2, &QPushButton::clicked, this, &Form1::reject);
    }

    bool Finished() const { return finished_; }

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
        const UninstallOutcome outcome = [&] {
            const BusyCursor removing;
            return Uninstall(installation_);
        }();
        finished_ = outcome.Finished();
        accept();
        constexpr qsizetype kMostShown = 15;
        QString kept;
        if (!outcome.kept.isEmpty())
            kept += "\n\n" + FileListing(Text::UninstallKeptFiles, outcome.kept, kMostShown);
        if (!outcome.left.isEmpty())
            kept += "\n\n" + FileListing(Text::UninstallLeftFiles, outcome.left, kMostShown);
        if (!outcome.not_given_back.isEmpty()) {
            ShowErrorListing(FileListing(Text::UninstallDefaultsKept, {outcome.not_given_back}, kMostShown) +
                                 "\n\n" + Tr(Text::UninstallRunAgain),
                             Tr(Text::UninstallIncomplete));
        } else if (!outcome.stayed.isEmpty()) {
            ShowErrorListing(FileListing(Text::UninstallFilesStayed, outcome.stayed, kMostShown) + kept,
                             Tr(Text::UninstallIncomplete));
        } else {
            // Without an installation there is no language to speak.
            ShowInformationListing(
                (installation_ ? Tr(Text::UninstallDone)
                               : "Tavu has been deleted with success from your computer.") +
                    kept,
                installation_ ? Tr(Text::UninstallDoneTitle) : QString("Uninstall completed"));
        }
    }

    QLabel* Label1 = Named<QLabel>("Label1", Tr(Text::UninstallQuestion));
    QPushButton* Command1 = NewButton("Command1", Text::Ok);
    QPushButton* Command2 = NewButton("Command2", Text::Cancel);

    const std::optional<Installation> installation_;
    bool finished_ = true;  // also when the user cancels: nothing was to be done
};

}  // namespace

bool RunUninstaller() {
    // A damaged record file must not stop the removal half-way: the uninstaller goes on, and names what
    // stayed.
    LeaveFileErrorsToCallers();
    const auto installation = InstallationToRemove();
    LoadUninstallLanguage(installation);
    Form1 window(installation);
    window.exec();
    return window.Finished();
}

}  // namespace tavu
