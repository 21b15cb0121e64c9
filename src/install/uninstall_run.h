// The work of the uninstaller.
#pragma once

#include <functional>
#include <optional>

#include "install/removal.h"
#include "services/installation.h"

namespace tavu {

// Without an installation only the registry keys, the shortcuts and the uninstaller itself go. Goes on after
// a failure. The registration goes last, and stays while anything of Tavu's stays, so that an uninstaller
// that was stopped or that left files finds the installation again. What stayed are the files that could not
// be deleted or changed.
RemovalOutcome Uninstall(const std::optional<Installation>& installation);

// The same work, step by step in the order of Uninstall. Each step adds to the outcome.
struct UninstallStep {
    const char* name;
    std::function<void(RemovalOutcome& outcome)> run;
};
// What is Tavu's is read at once, while the registry still names the folder.
QList<UninstallStep> UninstallSteps(const std::optional<Installation>& installation);

}  // namespace tavu
