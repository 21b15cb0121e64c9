#include "install/uninstall_run.h"

#include <memory>

#include "install/delivery.h"
#include "install/ownership.h"
#include "install/removal.h"
#include "install/shortcuts.h"
#include "platform/files.h"
#include "platform/mime_apps.h"
#include "platform/registry.h"
#include "services/associations.h"
#include "services/markers.h"
#include "services/shell_registration.h"

namespace tavu {
namespace {

bool UnregisterFolder() {
    RegistryBatch batch;
    UnregisterInstallation();
    batch.Tree().DeleteKey(kUninstallKey);
    return batch.Commit();
}

bool RestoreImageAssociations(const Installation& installation) {
    for (const PictureType type : kPictureTypes) RestoreAssociation(installation, type);
    RegistryBatch batch;
    UnregisterFileTypes();
    for (const QString& extension : PictureExtensions()) {
        RemoveShellVerbs(extension);
        ClearUserProgId(extension);
    }
    return batch.Commit();
}

}  // namespace

QList<UninstallStep> UninstallSteps(const std::optional<Installation>& installation) {
    const auto ownership = std::make_shared<const Ownership>(
        installation ? ReadOwnership(installation->InstallPath) : Ownership());
    QList<UninstallStep> steps;
    if (installation) {
        steps << UninstallStep{"FileTypes", [=](RemovalOutcome& outcome) {
                                   if (!RestoreImageAssociations(*installation))
                                       outcome.stayed << MimeAppsFile();
                               }};
    }
    steps << UninstallStep{"Shortcuts", [=](RemovalOutcome& outcome) {
                               const RemovalOutcome shortcuts = DeleteShortcuts(installation, *ownership);
                               outcome.stayed += shortcuts.stayed;
                               outcome.kept += shortcuts.kept;
                           }};
    if (installation) {
        steps << UninstallStep{"Files", [=](RemovalOutcome& outcome) {
                                   const RemovalOutcome files = DeleteInstallation(*installation, *ownership);
                                   outcome.stayed += files.stayed;
                                   outcome.kept += files.kept;
                               }};
    }
    // Only once nothing of Tavu's stays, or a second run would not find it.
    steps << UninstallStep{"Registration", [](RemovalOutcome& outcome) {
                               if (outcome.stayed.isEmpty() && !UnregisterFolder())
                                   outcome.stayed << RegistryFile();
                           }};
    // A program that runs may delete its own file. The first-start marker goes first, since no uninstaller
    // is left to take it afterwards.
    steps << UninstallStep{
        "Itself", [](RemovalOutcome& outcome) {
            if (!outcome.stayed.isEmpty()) return;
            for (const QString& file : {FirstStartMarker(), SystemFolder() + kUninstallerProgram}) {
                if (!KillFile(file)) outcome.stayed << file;
            }
        }};
    return steps;
}

RemovalOutcome Uninstall(const std::optional<Installation>& installation) {
    RemovalOutcome outcome;
    for (const UninstallStep& step : UninstallSteps(installation)) step.run(outcome);
    return outcome;
}

}  // namespace tavu
