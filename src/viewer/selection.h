// The photos that the user has ticked. Each has a copy in the mail folder, from where it is e-mailed, copied
// or packed. The main window and the slideshow share one selection. Failures are told to the user.
#pragma once

#include <QHash>

#include "services/markers.h"
#include "services/progress.h"

namespace tavu {

class Selection {
public:
    static constexpr qsizetype kMostPhotos = 749;

    explicit Selection(const Installation& installation)
        : installation_(installation), claim_(installation) {}

    // Refused while another program holds the mail folder.
    void Start();
    void Clear();
    void End() { claim_.Release(); }
    bool SelectionRunning() const { return claim_.IsHeld(); }

    bool IsInSelection(const QString& path) const {
        return SelectionRunning() && SelectionCopyNames.contains(KeyOf(path));
    }
    qsizetype SelectionCount() const { return SelectionRunning() ? SelectionCopyNames.size() : 0; }
    bool HoldsAll(const QString& folder, const QStringList& names) const;

    void AddToSelection(const QString& path);
    void AddAll(const QString& folder, const QStringList& names, Progress& progress);
    void RemoveFromSelection(const QString& path);
    void Set(const QString& path, bool selected) {
        selected ? AddToSelection(path) : RemoveFromSelection(path);
    }
    // After a selected photo's file was written.
    void RenewCopy(const QString& path);
    // Every collection is unpacked into the same folder, where namesakes must not pass for one photo.
    void SetUnpackedCollection(const QString& collection) { unpacked_collection_ = collection; }

private:
    QString KeyOf(const QString& path) const;

    const Installation& installation_;
    MailFolderClaim claim_;
    QHash<QString, QString> SelectionCopyNames;  // by the photo's key
    QString unpacked_collection_;
};

}  // namespace tavu
