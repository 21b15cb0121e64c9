#include "install/setup_wizard.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSplashScreen>
#include <QTimer>

#include "install/install_run.h"
#include "install/shortcuts.h"
#include "install/step_list.h"
#include "platform/application.h"
#include "platform/icons.h"
#include "platform/paths.h"
#include "platform/system_paths.h"
#include "platform/widgets.h"
#include "services/installation.h"
#include "services/language.h"
#include "services/messages.h"
#include "services/progress_bar.h"
#include "services/settings.h"
#include "services/typed_text.h"

namespace tavu {
namespace {

using namespace std::chrono_literals;

const QString kCaption = QStringLiteral("Tavu Setup");

// Those of the delivery, and those that a stopped Setup had moved already.
QStringList SetupLanguages(const QString& source_folder, const std::optional<StartedSetup>& started) {
    QStringList names = ListLanguages(source_folder);
    if (started) names += ListLanguages(started->installation.LanguageFolder);
    names.removeDuplicates();
    names.sort(Qt::CaseInsensitive);
    return names;
}

class Form2 : public QDialog {
public:
    Form2(QString source_folder, std::optional<StartedSetup> started)
        : source_folder_(std::move(source_folder)), started_(std::move(started)) {
        setObjectName("Form2");
        setWindowTitle(kCaption);
        LayOut();
        AddNames(*Combo1, SetupLanguages(source_folder_, started_));
        // A Setup that was stopped goes on where it was, in the language chosen then.
        const int chosen = started_ ? FindName(*Combo1, started_->language) : -1;
        Combo1->setCurrentIndex(chosen >= 0 ? chosen : std::max(FindName(*Combo1, "English"), 0));
        Text1->setText(started_
                           ? WithoutSlash(started_->installation.InstallPath)
                           : WithSlash(GetSystemPath("PROGRAM FILES", FolderKeywords::Installer)) + "Tavu");
        Check1->setChecked(true);
        Check2->setChecked(true);
        Command1->setDefault(true);
        Timer1.setSingleShot(true);
        Timer1.setInterval(80ms);

        connect(Combo1, &QComboBox::currentIndexChanged, this, &Form2::LoadSetupLanguage);
        connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
        connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);
        connect(Command3, &QPushButton::clicked, this, &Form2::Command3_Click);
        connect(&Timer1, &QTimer::timeout, this, &Form2::Timer1_Timer);
        LoadSetupLanguage();
        // Stopped after its installation step, it makes the shortcuts still to be made.
        if (started_ && started_->installed) {
            install_folder_ = started_->installation.InstallPath;
            AskForShortcuts();
        }
    }

    bool Failed() const { return !failed_.isEmpty(); }

    // Escape
    void reject() override { (step_ == SetupStep::Done ? Command1 : Command2)->click(); }

protected:
    void closeEvent(QCloseEvent* /*event*/) override { QDialog::reject(); }

private:
    void LayOut() {
        QFont heading = font();
        heading.setPointSizeF(heading.pointSizeF() * 1.6);
        heading.setBold(true);
        Label4->setFont(heading);
        for (QLabel* label : {Label7, Label8, Label9}) label->setWordWrap(true);

        auto* page = new QVBoxLayout;
        page->setContentsMargins(24, 24, 24, 16);
        page->setSpacing(10);
        page->addStrut(fontMetrics().averageCharWidth() * 66);
        page->addWidget(Label4);
        page->addSpacing(6);
        for (QWidget* control : QWidgetList{Label8, Label9, Label7, Combo1}) page->addWidget(control);
        page->addLayout(Row({Text1, Command3}));
        for (QWidget* control : QWidgetList{Label5, PicProg1, Check1, Check2}) page->addWidget(control);
        page->addStretch();
        QBoxLayout* buttons = Row({Command1, Command2});
        buttons->insertStretch(0);
        page->addLayout(buttons);

        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins({});
        layout->setSpacing(0);
        layout->addWidget(steps_);
        layout->addLayout(page, 1);
        layout->addStrut(fontMetrics().height() * 21);
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }

    static QBoxLayout* Row(const QWidgetList& controls) {
        auto* row = new QHBoxLayout;
        for (QWidget* control : controls) row->addWidget(control);
        return row;
    }

    void LoadSetupLanguage() {
        const QString name = ChosenName(*Combo1);
        // One that a stopped Setup had moved already is read where it went.
        const bool moved = started_ && !ListLanguages(source_folder_).contains(name);
        UseLanguage(ReadLanguage(moved ? started_->installation.LanguageFolder : source_folder_, name));
        Label8->setText(Tr(Text::SetupWelcome));
        Label5->setText(Tr(Text::SetupProgress).toUpper());
        Check1->setText(WithoutMnemonic(Tr(Text::SetupDesktopShortcut)));
        Check2->setText(WithoutMnemonic(Tr(Text::SetupMenuShortcuts)));
        Command1->setText(WithoutMnemonic(Tr(Text::Next)));
        Command2->setText(WithoutMnemonic(Tr(Text::Cancel)));
        Command3->setText(WithoutMnemonic(Tr(Text::SetupBrowse)));
        Label7->setText(Tr(Text::SetupLanguagePrompt) + ':');
        ShowPage(SetupStep::Language, Tr(Text::SetupWelcomeTitle), {Combo1, Label7, Label8});
    }

    // The first of the controls gets the keyboard.
    void ShowPage(SetupStep step, const QString& title, const QWidgetList& controls) {
        step_ = step;
        steps_->ShowStep(step, unfinished_);
        Label4->setText(title);
        for (QWidget* control :
             QWidgetList{Label5, Label7, Label8, Label9, Combo1, Text1, Command3, PicProg1, Check1, Check2}) {
            if (!controls.contains(control)) control->hide();
        }
        for (QWidget* control : controls) control->show();
        Command1->setEnabled(step != SetupStep::Install);
        Command2->setEnabled(step <= SetupStep::Install);
        Command2->setVisible(step != SetupStep::Done);
        controls.first()->setFocus();
    }

    void Command1_Click() {
        switch (step_) {
            case SetupStep::Language: AskForFolder(); break;
            case SetupStep::Folder: StartInstalling(); break;
            case SetupStep::Install: break;
            case SetupStep::Shortcuts: Finish(); break;
            case SetupStep::Done: accept(); break;
        }
    }

    void Command2_Click() {
        // The installation must not run on behind the question.
        const bool about_to_install = Timer1.isActive();
        Timer1.stop();
        if (AskYesNo(Tr(Text::SetupCancelQuestion), Tr(Text::SetupCancelTitle))) {
            QDialog::reject();
        } else if (about_to_install) {
            Timer1.start();
        }
    }

    void Command3_Click() {
        const QString folder = BrowseForFolder(this, Tr(Text::SetupFolderPrompt) + '.');
        if (!folder.isEmpty()) Text1->setText(folder);
        Text1->setFocus();
    }

    void AskForFolder() {
        Label7->setText(Tr(Text::SetupFolderPrompt) + ':');
        const QString title = Tr(Text::SetupStepFolder);
        ShowPage(SetupStep::Folder, title.left(title.size() - 1), {Text1, Command3, Label7});
        Text1->selectAll();
    }

    void StartInstalling() {
        // Typed or pasted as in any other box: what would break a line is tidied and shown first.
        if (TidyTypedTexts({Text1})) return;
        install_folder_ = Text1->text();
        if (!CreatePath(install_folder_)) {
            ShowError(Tr(Text::SetupInvalidFolder), Tr(Text::SetupInvalidFolderTitle));
            return;
        }
        Label9->setText(Tr(Text::SetupPleaseWait));
        ShowPage(SetupStep::Install, Tr(Text::SetupInstallingTitle), {PicProg1, Label5, Label9});
        Timer1.start();
    }

    void Timer1_Timer() {
        const InstallOutcome outcome =
            Install(source_folder_, Installation(install_folder_), [this](int done, int count) {
                ProgressState state{.ProgressValue = done, .ProgressMaximum = count};
                ShowProgress(state, *PicProg1);
                PicProg1->repaint();
            });
        ShowKeptAside(outcome.kept_aside, outcome.links, outcome.moved_out);
        Report(outcome.failed);
        if (!outcome.failed.isEmpty()) unfinished_ << SetupStep::Install;
        // Nothing was installed, so there is nothing to make shortcuts to.
        if (outcome.stopped) {
            unfinished_ << SetupStep::Shortcuts;
            return ShowOutcome();
        }
        AskForShortcuts();
    }

    void AskForShortcuts() {
        Label7->setText(Tr(Text::SetupShortcutsPrompt) + ':');
        ShowPage(SetupStep::Shortcuts, Tr(Text::SetupShortcutsTitle), {Check1, Check2, Label7});
    }

    void Finish() {
        const Installation installation(install_folder_);
        QList<Shortcut> shortcuts;
        if (Check1->isChecked()) shortcuts << DesktopShortcut(installation);
        if (Check2->isChecked()) shortcuts << MenuShortcuts(installation);
        const ShortcutOutcome outcome = [&] {
            const BusyCursor waiting;
            return OrderShortcuts(source_folder_, installation, shortcuts);
        }();
        ShowKeptAside(outcome.kept_aside, outcome.links, {});
        Report(outcome.failed);
        if (!outcome.failed.isEmpty()) unfinished_ << SetupStep::Shortcuts;
        // Until here a Setup that is stopped and started again from the same folder finishes the work.
        if (!Failed()) EndStartedSetup(source_folder_);
        ShowOutcome();
    }

    void ShowOutcome() {
        Command1->setText(WithoutMnemonic(Tr(Text::Ok)));
        // What failed, and what the user can do about it.
        Label9->setText(Failed() ? FileListing(Text::SetupFilesFailed, failed_, 5) + "\n\n" +
                                       Tr(Text::SetupIncompleteAdvice)
                                 : Tr(Text::SetupDone));
        ShowPage(SetupStep::Done, Tr(Failed() ? Text::SetupIncomplete : Text::SetupDoneTitle),
                 {Command1, Label9});
    }

    // Each kept file once: a link as a link, with where it leads, and a file moved out of a work folder as
    // moved.
    static void ShowKeptAside(const QStringList& kept_aside, const QMap<QString, QString>& links,
                              const QStringList& moved_out) {
        if (kept_aside.isEmpty()) return;
        QStringList files;
        QStringList shown_links;
        QStringList moved;
        for (const QString& entry : kept_aside) {
            if (links.contains(entry)) {
                // Where it leads on a line of its own, so that a long path never hides the new name.
                shown_links << entry << "(" + Tr(Text::SetupLinkLeadsTo) + ' ' + links.value(entry) + ')';
            } else if (moved_out.contains(entry)) {
                moved << entry;
            } else {
                files << entry;
            }
        }
        constexpr qsizetype kMostShown = 15;
        QStringList parts;
        for (const auto& [heading, listed] :
             {std::pair(Text::SetupKeptAside, files), std::pair(Text::SetupKeptLinks, shown_links),
              std::pair(Text::SetupMovedOut, moved)}) {
            if (!listed.isEmpty()) parts << FileListing(heading, listed, kMostShown);
        }
        ShowInformationListing(parts.join("\n\n"), Tr(Text::SetupKeptAsideTitle));
    }

    void Report(const QStringList& failed_files) {
        failed_ += failed_files;
        ReportFiles(Text::SetupFilesFailed, failed_files, Text::SetupIncomplete);
    }

    StepList* steps_ = new StepList;
    QLabel* Label4 = Named<QLabel>("Label4");                // the page's title
    QLabel* Label8 = Named<QLabel>("Label8");                // welcome
    QLabel* Label7 = Named<QLabel>("Label7");                // prompt
    QLabel* Label9 = Named<QLabel>("Label9");                // "please wait", then the outcome
    QLabel* Label5 = Named<QLabel>("Label5");                // above the bar
    QComboBox* Combo1 = Named<QComboBox>("Combo1");          // language
    QLineEdit* Text1 = Named<QLineEdit>("Text1");            // folder
    QPushButton* Command3 = Named<QPushButton>("Command3");  // browse
    ProgressBar* PicProg1 = Named<ProgressBar>("PicProg1");
    QCheckBox* Check1 = Named<QCheckBox>("Check1");          // desktop shortcut
    QCheckBox* Check2 = Named<QCheckBox>("Check2");          // menu shortcuts
    QPushButton* Command1 = Named<QPushButton>("Command1");  // next
    QPushButton* Command2 = Named<QPushButton>("Command2");  // cancel
    QTimer Timer1;  // lets the page show before the installation runs

    const QString source_folder_;
    const std::optional<StartedSetup> started_;
    QString install_folder_;
    SetupStep step_ = SetupStep::Language;
    QStringList failed_;
    QList<SetupStep> unfinished_;  // steps that ended without all of their work done
};

// The splash window, which stands in until the wizard is up.
class Form1 : public QSplashScreen {
public:
    Form1() : QSplashScreen(Icon("tavu").pixmap(128), Qt::WindowDoesNotAcceptFocus) {
        setObjectName("Form1");
        setWindowTitle(kCaption);
        setAttribute(Qt::WA_TranslucentBackground);
    }
};

// In the language of the installation that the delivery went to, where there is one.
void ShowDeliveryGone() {
    if (const auto installation = RegisteredInstallation()) {
        const QString name = Settings(installation->InstallPath).Language();
        if (ListLanguages(installation->LanguageFolder).contains(name))
            UseLanguage(ReadLanguage(installation->LanguageFolder, name));
    }
    if (Tr(Text::SetupDeliveryGone).isEmpty()) {
        ShowError(
            "The files to install are no longer in this folder: Setup has moved them before. Unpack the "
            "archive again, and start Setup from there.",
            "Files gone");
        return;
    }
    ShowError(Tr(Text::SetupDeliveryGone), Tr(Text::SetupDeliveryGoneTitle));
}

}  // namespace

bool RunSetup(const QString& source_folder) {
    auto started = FindStartedSetup(source_folder);
    // The archive unpacked here again after an installation: a new Setup.
    if (started && started->installed && !DeliveryIsGone(source_folder)) started.reset();
    if (SetupLanguages(source_folder, started).isEmpty()) {
        if (DeliveryIsGone(source_folder)) {
            ShowDeliveryGone();
        } else {
            ShowNoLanguageMessage();
        }
        return false;
    }
    Form1 splash;
    splash.show();
    Form2 wizard(source_folder, started);
    QTimer::singleShot(10ms, &splash, &QWidget::hide);
    wizard.exec();
    return !wizard.Failed();
}

}  // namespace tavu
