// Contacts.dat, and the contacts as entries of a list.
#pragma once

#include <QList>
#include <QString>

class QListWidget;
class QListWidgetItem;

namespace tavu {

struct Contact {
    QString ContactName;
    QString ContactAddress;

    QString Entry() const { return ContactName + " (" + ContactAddress + ')'; }
    bool operator==(const Contact&) const = default;
};

// A change returns false when nothing was stored; the store has then told the user.
class Contacts {
public:
    explicit Contacts(const QString& folder) : path_(folder + "Contacts.dat") {}

    // Oldest first.
    QList<Contact> All() const;
    bool Add(const Contact& contact);
    // Of equal contacts these two take the first.
    bool Change(const Contact& contact, const Contact& changed);
    bool Remove(const Contact& contact);

private:
    QString path_;
};

// Each entry carries its contact, so that no name has to be found back between the brackets.
void LoadContactsIntoList(const Contacts& contacts, QListWidget& list);
QString ContactNamePart(const QListWidgetItem& entry);
QString ContactAddressPart(const QListWidgetItem& entry);

}  // namespace tavu
