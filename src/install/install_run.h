// The work of Setup: moving the delivery into place and registering it.
#pragma once

#include <QStringList>

#include <functional>

#include "services/installation.h"

namespace tavu {

// Makes the folder with its parents, and gives the path its slash. False for a folder that cannot hold an
// installation.
bool CreatePath(QString& path);

// Told how many of how many files have been handled.
using InstallProgress = std::function<void(int done, int count)>;

// The language is the one in force. Goes on after a failure, and returns the files that are not in place.
QStringList Install(const QString& source_folder, const Installation& installation,
                    const InstallProgress& progress);

}  // namespace tavu
