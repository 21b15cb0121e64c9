// The registry: one text file of this user, shared by all six programs. A key is named by a path such as
// "HKEY_LOCAL_MACHINE\Software\Kestrane\Tavu", a value by its name; the empty name is the key's default.
// Nothing here throws. A malformed path is a programming error and shows a message.
#pragma once

#include <QStringList>

#include <optional>

#include "platform/locks.h"
#include "platform/registry_tree.h"

namespace tavu {

// What a read yields when the key or the value is not there, or the value is too long.
inline const QString kRegistryError = QStringLiteral("Error");
inline constexpr qsizetype kLongestRegistryValue = 254;

// The outcomes of a deletion.
inline constexpr int kRegistryDeleted = 0;
inline constexpr int kRegistryNotFound = 2;
inline constexpr int kRegistryNotWritten = 5;
inline constexpr int kRegistryUnknownRoot = 99;

QString RegistryFile();

QString ReadRegistryValue(const QString& key, const QString& name);
// Does nothing under a key that was not created.
void WriteRegistryValue(const QString& key, const QString& name, const QString& value);
void CreateRegistryKey(const QString& key);
int DeleteRegistryValue(const QString& key, const QString& name);
// The root is given by its short name, such as "HKCR".
int DeleteRegistryKey(const QString& short_root, const QString& parent, const QString& name);

// The whole registry as it is now, for walking keys and for values of any length.
RegistryTree ReadRegistry();

// Makes all registry changes during its life one change: one lock, one write. It may be nested.
// Never hold one while the user is asked something.
class RegistryBatch {
public:
    RegistryBatch();
    RegistryBatch(const RegistryBatch&) = delete;
    RegistryBatch& operator=(const RegistryBatch&) = delete;
    ~RegistryBatch();

    RegistryTree& Tree();
    // Has the desktop's default program for this extension follow its file type when the batch ends.
    void AnnounceFileType(const QString& extension);
    // Ends the batch early, to learn whether it was stored and its file types and verbs reached the desktop.
    bool Commit();
    // The same, naming the first file that could not be written; empty when all was.
    QString CommitNamingFailure();

private:
    FolderLock lock_;
    std::optional<RegistryTree> before_;  // held by the outermost batch only
};

}  // namespace tavu
