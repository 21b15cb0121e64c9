// Small files through which the programs tell each other, and later runs, how things stand.
#pragma once

#include "platform/locks.h"
#include "services/installation.h"

namespace tavu {

QString FirstStartMarker();
// True until the user has been greeted.
bool ReadFirstStartMarker();
// Throws FileError.
void WriteFirstStartMarker();
void DeleteFirstStartMarker();

// Mail.dat says who holds the photos in the mail folder.
enum class MailFolderHolder {
    Nobody,
    Selection,   // the viewer's selection runs
    Collecting,  // the window of Mail is open
    HandedOver,  // Mail has passed its photos to the viewer
    Unknown,
};
MailFolderHolder ReadMailMarker(const Installation& installation);
// Throws FileError.
void WriteMailMarker(const Installation& installation, MailFolderHolder holder);
void DeleteMailMarker(const Installation& installation);

// A process's hold on the mail folder. It dies with the process, so a Mail.dat that was left behind blocks
// nobody. A FolderLock on the Temp folder keeps the holder from changing.
class MailFolderClaim {
public:
    explicit MailFolderClaim(const Installation& installation) : installation_(installation) {}
    MailFolderClaim(const MailFolderClaim&) = delete;
    MailFolderClaim& operator=(const MailFolderClaim&) = delete;
    ~MailFolderClaim() {
        if (held_) Release();
    }

    // Of the other living processes.
    MailFolderHolder OtherHolder() const;
    bool IsHeld() const { return held_; }
    // False when another process holds the folder; only a hand-over can be joined. Throws FileError.
    bool TryClaim(MailFolderHolder as);
    // Mail.dat goes unless another process holds the folder.
    void Release();

private:
    const Installation& installation_;
    InstanceLock lock_{"MailFolder"};
    bool held_ = false;
};

}  // namespace tavu
