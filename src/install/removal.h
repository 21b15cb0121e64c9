// Deleting our own files from folders that may hold the user's too.
#pragma once

#include <QStringList>

#include <functional>

#include "services/installation.h"

namespace tavu {

// Both return our files that could not be deleted. Neither looks behind a link.

// Deletes the files whose path is one of ours, and the folder when that leaves it empty. Of the subfolders
// only those that are ours are entered.
QStringList DeleteFolderTree(const QString& folder, const std::function<bool(const QString& path)>& is_ours);

// What was delivered into the installation folder or written there.
QStringList DeleteInstallation(const Installation& installation);

}  // namespace tavu
