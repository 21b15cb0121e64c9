#include "settings/tabs/email_tab.h"

#include <QFormLayout>

#include "saveas/save_template.h"
#include "services/typed_text.h"
#include "settings/tabs/contacts_frame.h"

namespace tavu {

EmailTab::EmailTab(AppState& state) : state_(state), contacts_(new ContactsFrame(state.installation)) {
    // A long template name must not widen the dialog.
    Combo3->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    QGroupBox* const account = NewGroup("Frame3", Text::Settings);
    auto* form = new QFormLayout(account);
    form->addRow(NewLabel("Label15", Text::SmtpServer), Text5);
    form->addRow(NewLabel("Label16", Text::YourEmailAddress), Text6);
    form->addRow(NewLabel("Label17", Text::DefaultTemplate), Combo3);

    QVBoxLayout* const layout = LayOutTab(*this);
    layout->addWidget(account);
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addWidget(contacts_, 1);

    Text5->setText(state.settings.SmtpServer());
    Text6->setText(state.settings.EmailAddress());
    ListTemplates();
}

void EmailTab::ListTemplates() {
    FillTemplateCombo(Templates(state_.installation.InstallPath), state_.settings, *Combo3);
}

void EmailTab::FocusContacts() { contacts_->TakeFocus(); }
bool EmailTab::TidyTyped() {
    return TidyTypedTexts({{Text5, Text::SmtpServer}, {Text6, Text::YourEmailAddress}});
}

bool EmailTab::Store() {
    return state_.settings.SetMailTemplate(ChosenTemplateName(*Combo3)) &&
           state_.settings.SetSmtpServer(Text5->text()) && state_.settings.SetEmailAddress(Text6->text());
}

}  // namespace tavu
