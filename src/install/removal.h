// Deleting our own files from folders that may hold the user's too.
#pragma once

#include <QStringList>

#include <functional>

#include "services/installation.h"

namespace tavu {

// Neither looks behind a link.

// Deletes the files whose path is one of ours, and the folder when that leaves it empty. Of the subfolders
// only those that are ours are entered. Returns our files that could not be deleted.
QStringList DeleteFolderTree(const QString& folder, const std::function<bool(const QString& path)>& is_ours);

struct RemovalOutcome {
    QStringList stayed;  // our files that could not be deleted
    QStringList kept;    // the user's files in our folders, or with the names of ours; folders end in a slash
};

// What Setup installed into the installation folder, as InstalledFiles tells it, and what Tavu wrote there.
RemovalOutcome DeleteInstallation(const Installation& installation, const QStringList& installed_files);

}  // namespace tavu
