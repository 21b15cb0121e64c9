// Deleting Tavu's own files from folders that may hold the user's too.
#pragma once

#include <QStringList>

#include "install/ownership.h"

namespace tavu {

struct RemovalOutcome {
    QStringList stayed;  // Tavu's files that could not be deleted
    QStringList
        kept;  // the user's files in Tavu's folders, or with the names of Tavu's; folders end in a slash
};

// Deletes what the rule of ownership.h calls Tavu's, and each folder of Tavu's that this leaves empty. Of the
// subfolders only Tavu's own are entered, and no link is followed or deleted. The record stays, so that an
// uninstaller that is stopped and run again still knows what is Tavu's, also outside the folder.
RemovalOutcome DeleteInstallation(const Installation& installation, const Ownership& ownership);
// Last of all, the record, and the folder when that leaves it empty, unless it was the user's before Setup,
// then the empty folders that Setup made on the way to it. False when the record stays.
bool DeleteRecord(const Installation& installation, const Ownership& ownership);

}  // namespace tavu
