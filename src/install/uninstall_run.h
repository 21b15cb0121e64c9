// The work of the uninstaller.
#pragma once

#include <functional>
#include <optional>

#include "install/removal.h"
#include "services/installation.h"

namespace tavu {

struct UninstallOutcome {
    QStringList stayed;  // Tavu's files that could not be deleted
    QStringList
        kept;  // the user's files in Tavu's folders, or with the names of Tavu's; folders end in a slash
    QStringList left;  // Tavu's files that stay for the user's sake
    // The file that could not be written as the desktop's former programs for pictures were given back. Then
    // nothing else goes, so that a later run still can give them back.
    QString not_given_back;

    void Add(const RemovalOutcome& part);
    bool Finished() const { return stayed.isEmpty() && not_given_back.isEmpty(); }
};

// The registered installation; where the registry has none, the one that Setup noted beside the uninstaller,
// or else the one that Tavu's launchers lead to when Setup recorded it there.
std::optional<Installation> InstallationToRemove();

// Without an installation only the shortcuts, the registry and the uninstaller itself go. The desktop's
// former programs for pictures come back first. Goes on after a failure to delete. The registration goes once
// nothing of Tavu's but the record stays in the folder, the record once the folders outside it are done with,
// and the uninstaller with its own menu entry last of all, so that a run that was stopped, or that left
// files, can be started again from the menu and finds the installation by the note beside it.
UninstallOutcome Uninstall(const std::optional<Installation>& installation);

// The same work, step by step in the order of Uninstall. Each step adds to the outcome.
struct UninstallStep {
    const char* name;
    std::function<void(UninstallOutcome& outcome)> run;
};
// What is Tavu's is read at once, while the registry still names the folder.
QList<UninstallStep> UninstallSteps(const std::optional<Installation>& installation);

}  // namespace tavu
