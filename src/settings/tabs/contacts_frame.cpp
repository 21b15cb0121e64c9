#include "settings/tabs/contacts_frame.h"

#include "platform/dialogs.h"
#include "platform/text_coding.h"
#include "services/typed_text.h"

namespace tavu {
namespace {

// Nothing when either question is cancelled or left empty.
std::optional<Contact> AskContact(const Contact& proposal) {
    const QString name = AskOneLine(Tr(Text::ContactNamePrompt) + ':', Tr(Text::Name), proposal.ContactName);
    if (name.isEmpty()) return std::nullopt;
    const QString address = AskOneLine(Tr(Text::ContactAddressPrompt) + ':', Tr(Text::ContactAddressTitle),
                                       proposal.ContactAddress);
    if (address.isEmpty()) return std::nullopt;
    return Contact{name, address};
}

bool ConfirmDeletion(const Contact& contact) {
    return AskYesNo(Tr(Text::DeleteContactBeforeName) + ": " + ShownName(contact.ContactName) + ' ' +
                        Tr(Text::DeleteContactAfterName),
                    Tr(Text::DeleteContactTitle));
}

}  // namespace

ContactsFrame::ContactsFrame(const Installation& installation)
    : QGroupBox(WithoutMnemonic(Tr(Text::Contacts))), contacts_(installation.InstallPath) {
    setObjectName("Frame4");
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {Command9, Command10, Command11}) buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(List2, 1);
    layout->addLayout(buttons);

    connect(Command9, &QPushButton::clicked, this, &ContactsFrame::Command9_Click);
    connect(Command10, &QPushButton::clicked, this, &ContactsFrame::Command10_Click);
    connect(Command11, &QPushButton::clicked, this, &ContactsFrame::Command11_Click);
    Refill();
    SelectNearestRow(*List2, 0);
}

// Who comes for the contacts alone comes to add one, mostly. Not a focus proxy: Tab would then jump from the
// control before the frame straight to this button, past the list.
void ContactsFrame::TakeFocus() const { Command9->setFocus(); }

void ContactsFrame::Command9_Click() {
    const auto added = AskContact({});
    if (added && contacts_.Add(*added)) RefillAndSelect(*added);
}

void ContactsFrame::Command10_Click() {
    const Contact contact = Selected();
    const auto changed = AskContact(contact);
    if (changed && contacts_.Change(contact, *changed)) RefillAndSelect(*changed);
}

void ContactsFrame::Command11_Click() {
    const Contact contact = Selected();
    if (!ConfirmDeletion(contact) || !contacts_.Remove(contact)) return;
    const int row = RowOf(*List2, ShownName(contact.Entry()));
    Refill();
    SelectNearestRow(*List2, row);
}

Contact ContactsFrame::Selected() const {
    const QListWidgetItem& entry = *List2->currentItem();
    return {ContactNamePart(entry), ContactAddressPart(entry)};
}

void ContactsFrame::Refill() {
    LoadContactsIntoList(contacts_, *List2);
    Enable({Command10, Command11}, List2->count() > 0);
}

void ContactsFrame::RefillAndSelect(const Contact& contact) {
    Refill();
    SelectNearestRow(*List2, std::max(RowOf(*List2, ShownName(contact.Entry())), 0));
}

}  // namespace tavu
