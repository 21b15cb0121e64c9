// The contacts on the e-mail tab. Each button writes the file at once.
#pragma once

#include "services/contacts.h"
#include "settings/tabs/tab_layout.h"

namespace tavu {

class ContactsFrame : public QGroupBox {
public:
    explicit ContactsFrame(const Installation& installation);

    void TakeFocus() const;

private:
    void Command9_Click();
    void Command10_Click();
    void Command11_Click();

    Contact Selected() const;
    void Refill();
    void RefillAndSelect(const Contact& contact);

    Contacts contacts_;

    QListWidget* List2 = NewList("List2");
    QPushButton* Command9 = NewButton("Command9", Text::Add);
    QPushButton* Command10 = NewButton("Command10", Text::ChangeContact);
    QPushButton* Command11 = NewButton("Command11", Text::Delete);
};

}  // namespace tavu
