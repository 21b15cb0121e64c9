// The work of the uninstaller.
#pragma once

#include <QStringList>

#include <optional>

#include "services/installation.h"

namespace tavu {

// Without an installation only the registry keys and the shortcuts go. Goes on after a failure, and returns
// the files that stayed or could not be changed.
QStringList Uninstall(const std::optional<Installation>& installation);

}  // namespace tavu
