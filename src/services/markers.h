// Small files through which the programs tell each other, and later runs, how things stand.
#pragma once

#include "services/installation.h"

namespace tavu {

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

}  // namespace tavu
