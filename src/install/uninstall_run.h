// The work of the uninstaller.
#pragma once

#include <QStringList>

#include <optional>

#include "install/removal.h"
#include "services/installation.h"

namespace tavu {

// Without an installation only the registry keys and the shortcuts go. Goes on after a failure. What stayed
// are the files that could not be deleted or changed.
RemovalOutcome Uninstall(const std::optional<Installation>& installation);

}  // namespace tavu
