#include "install/uninstall_run.h"

#include "install/delivery.h"
#include "install/removal.h"
#include "install/shortcuts.h"
#include "platform/files.h"
#include "platform/mime_apps.h"
#include "platform/registry.h"
#include "services/associations.h"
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

RemovalOutcome Uninstall(const std::optional<Installation>& installation) {
    // Asked while the registry still names the folder.
    const QStringList installed = installation ? InstalledFiles(installation->InstallPath) : QStringList();
    QStringList stayed;
    if (!UnregisterFolder()) stayed << RegistryFile();
    if (!KillFile(DesktopShortcutFile())) stayed << DesktopShortcutFile();
    stayed += DeleteMenuShortcuts();
    if (!installation) return {stayed};

    if (!RestoreImageAssociations(*installation)) stayed << MimeAppsFile();
    RemovalOutcome outcome = DeleteInstallation(*installation, installed);
    outcome.stayed = stayed + outcome.stayed;
    return outcome;
}

}  // namespace tavu
