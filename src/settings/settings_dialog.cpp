#include "settings/settings_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QTabWidget>

#include "platform/application.h"
#include "settings/desktop_choices.h"
#include "settings/tabs/context_menu_tab.h"
#include "settings/tabs/email_tab.h"
#include "settings/tabs/general_tab.h"
#include "settings/tabs/startup_tab.h"
#include "settings/tabs/templates_tab.h"

namespace tavu {
namespace {

class Form3 : public QDialog {
public:
    Form3(AppState& state, SettingsMode mode, QWidget* parent)
        : QDialog(parent), state_(state), ContactsOnlyMode(mode == SettingsMode::ContactsOnly) {
        setObjectName("Form3");
        setWindowTitle(Tr(Text::Settings));
        LayOut();
        connect(Command3, &QPushButton::clicked, this, &Form3::Command3_Click);
        connect(Command4, &QPushButton::clicked, this, &Form3::Command4_Click);
        templates_->NamesChanged = [this] { email_->ListTemplates(); };
        Form_Load();
    }

private:
    void LayOut() {
        SSTab1->addTab(general_, WithoutMnemonic(Tr(Text::TabGeneral)));
        SSTab1->addTab(templates_, WithoutMnemonic(Tr(Text::TabTemplates)));
        SSTab1->addTab(context_menu_, WithoutMnemonic(Tr(Text::TabContextMenu)));
        SSTab1->addTab(email_, WithoutMnemonic(Tr(Text::TabEmail)));
        SSTab1->addTab(startup_, WithoutMnemonic(Tr(Text::TabStartup)));
        SSTab1->setUsesScrollButtons(false);

        auto* buttons = new QDialogButtonBox;
        buttons->addButton(Command3, QDialogButtonBox::AcceptRole);
        buttons->addButton(Command4, QDialogButtonBox::RejectRole);

        auto* layout = new QVBoxLayout(this);
        layout->addWidget(SSTab1);
        layout->addWidget(buttons);
        Command3->setDefault(true);
        // The size of the largest tab, kept: left to itself, Qt keeps a new window within two thirds of the
        // screen, and a window manager puts a resize handle under a window that can grow.
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }

    // Each tab has loaded its own settings.
    void Form_Load() {
        SSTab1->setFocus();
        if (!ContactsOnlyMode) return;
        SSTab1->setCurrentWidget(email_);
        for (int tab = 0; tab < SSTab1->count(); ++tab)
            SSTab1->setTabEnabled(tab, SSTab1->widget(tab) == email_);
        email_->FocusContacts();
    }

    // Typed text that had to be tidied is shown first. Storing stops at the first setting that cannot be
    // written, so that the user is told only once, and the dialog then stays open.
    void Command3_Click() {
        if (TidyTyped()) return;
        const BusyCursor storing_and_telling_the_desktop;
        if (!ContactsOnlyMode && !StoreAllButEmail()) return;
        if (email_->Store()) accept();
    }

    // The tab that had to be tidied is shown.
    bool TidyTyped() {
        QWidget* tidied = email_->TidyTyped() ? email_ : nullptr;
        if (!tidied && !ContactsOnlyMode && context_menu_->TidyTyped()) tidied = context_menu_;
        if (tidied) SSTab1->setCurrentWidget(tidied);
        return tidied != nullptr;
    }

    bool StoreAllButEmail() {
        if (!SwitchLanguage(state_.installation, general_->ChosenLanguage())) return false;
        UpdateDesktop(state_.installation, general_->TypesToOpen(), context_menu_->TickedVerbs());
        return general_->Store() && context_menu_->Store() && startup_->Store();
    }

    void Command4_Click() { reject(); }

    AppState& state_;
    const bool ContactsOnlyMode;

    QTabWidget* SSTab1 = Named<QTabWidget>("SSTab1");
    GeneralTab* general_ = new GeneralTab(state_);
    TemplatesTab* templates_ = new TemplatesTab(state_.installation);
    ContextMenuTab* context_menu_ = new ContextMenuTab(state_.settings);
    EmailTab* email_ = new EmailTab(state_);
    StartupTab* startup_ = new StartupTab(state_.settings);
    QPushButton* Command3 = NewButton("Command3", Text::Ok);
    QPushButton* Command4 = NewButton("Command4", Text::Cancel);
};

}  // namespace

void ShowSettingsDialog(AppState& state, SettingsMode mode, QWidget* parent) {
    Form3(state, mode, parent).exec();
}

}  // namespace tavu
