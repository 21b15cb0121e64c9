// Locks between processes. All of them die with their process.
#pragma once

#include <QString>

#include "platform/descriptor.h"

namespace tavu {

// Where the named locks live; nothing but Tavu's programs makes files there.
QString LocksFolder();

// Makes the processes that change files of one folder take turns. It waits for its turn and may be nested.
// Never hold one while the user is asked something.
class FolderLock {
public:
    explicit FolderLock(const QString& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    Descriptor folder_;  // not open in a nested lock
    std::pair<quint64, quint64> identity_;
};

// A named lock of this user: "a viewer is running", "someone uses this work folder".
class InstanceLock {
public:
    explicit InstanceLock(const QString& name);

    // Takes the lock alone; false, at once, when anyone else holds it.
    bool TryAcquire();
    // Takes the lock alongside others, waiting while someone holds it alone.
    void Share();
    void Release();
    bool HeldByAnother() const;

private:
    Descriptor file_;
};

}  // namespace tavu
