// The tab for the mail account, the default template and the contacts.
#pragma once

#include <QComboBox>
#include <QLineEdit>

#include "services/app_state.h"
#include "services/controls.h"

namespace tavu {

class ContactsFrame;

class EmailTab : public QWidget {
public:
    explicit EmailTab(AppState& state);

    void ListTemplates();
    // For a visit to the contacts alone.
    void FocusContacts();
    // Line breaks and tabs in the boxes become spaces, and the user is told. Returns whether any did.
    bool TidyTyped();
    // The contacts are stored as soon as they are changed.
    bool Store();

private:
    AppState& state_;

    QLineEdit* Text5 = Named<QLineEdit>("Text5");    // outgoing server
    QLineEdit* Text6 = Named<QLineEdit>("Text6");    // the user's address
    QComboBox* Combo3 = Named<QComboBox>("Combo3");  // default template
    ContactsFrame* const contacts_;
};

}  // namespace tavu
