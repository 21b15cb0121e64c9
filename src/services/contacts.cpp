#include "services/contacts.h"

#include <QListWidget>

#include "platform/text_coding.h"
#include "recordfile/lees_schrijf.h"
#include "services/product.h"

namespace tavu {
namespace {

enum EntryRole { kNameRole = Qt::UserRole, kAddressRole };

Values Columns(const Contact& contact) {
    return Values::FromOne({Literal(contact.ContactName), Literal(contact.ContactAddress)});
}

}  // namespace

QList<Contact> Contacts::All() const {
    LeesSchrijf store;
    store.Match = {"1,2", kEof};
    store.LeesN(path_, kAppendIndex, store.LeesArray, "SSR", "MultiVar", "EOR", "more");
    QList<Contact> contacts;
    for (int row = 1; !store.MultiVar[1][row].IsEnd(); ++row) {
        contacts.append({store.MultiVar[1][row].Text(), store.MultiVar[2][row].Text()});
    }
    return contacts;
}

bool Contacts::Add(const Contact& contact) {
    LeesSchrijf store(ProductHeader());
    store.SData = Columns(contact);
    return store.SchrijfN(path_, kAppendIndex, "AAN");
}

bool Contacts::Change(const Contact& contact, const Contact& changed) {
    LeesSchrijf store;
    store.Match = Columns(contact);
    store.SData = Columns(changed);
    return store.VervangN(path_, kAppendIndex, "SSR");
}

bool Contacts::Remove(const Contact& contact) {
    LeesSchrijf store;
    store.Match = Columns(contact);
    return store.VerwijderN(path_, kAppendIndex, "SSR", "1");
}

void LoadContactsIntoList(const Contacts& contacts, QListWidget& list) {
    list.clear();
    for (const Contact& contact : contacts.All()) {
        auto* entry = new QListWidgetItem(ShownName(contact.Entry()), &list);
        entry->setData(kNameRole, contact.ContactName);
        entry->setData(kAddressRole, contact.ContactAddress);
    }
}

QString ContactNamePart(const QListWidgetItem& entry) { return entry.data(kNameRole).toString(); }

QString ContactAddressPart(const QListWidgetItem& entry) { return entry.data(kAddressRole).toString(); }

}  // namespace tavu
