#include "services/installation.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/registry.h"

namespace tavu {
namespace {

const QString kInstallationKey = R"(HKEY_LOCAL_MACHINE\Software\Kestrane\Tavu)";

}  // namespace

Installation::Installation(const QString& folder) : InstallPath(WithSlash(folder)) {}

std::optional<Installation> RegisteredInstallation() {
    const QString path = ReadRegistryValue(kInstallationKey, "Path");
    if (path.isEmpty() || path.compare(kRegistryError, Qt::CaseInsensitive) == 0) return std::nullopt;
    return Installation(path);
}

void RegisterInstallation(const Installation& installation) {
    const RegistryBatch batch;
    CreateRegistryKey(kInstallationKey);
    WriteRegistryValue(kInstallationKey, "Path", installation.InstallPath);
}

void UnregisterInstallation() { DeleteRegistryKey("HKLM", R"(Software\Kestrane)", "Tavu"); }

Installation LocateInstallation() {
    const Installation own(ProgramFolder());
    if (const auto registered = RegisteredInstallation()) {
        const bool own_is_complete =
            FileExists(own.InstallPath + "Tavu") && FileExists(own.InstallPath + "Mail");
        if (registered->InstallPath == own.InstallPath || !own_is_complete) return *registered;
    }
    RegisterInstallation(own);
    return own;
}

void CreateTempFolders(const Installation& installation) {
    const Installation& at = installation;
    for (const QString& folder : {at.TempFolder, at.CompressFolder, at.ComprTempFolder, at.CollectionFolder,
                                  at.MailFolder, at.ToSendFolder, at.QueueFolder, at.LanguageFolder}) {
        MakeFolder(folder);
    }
}

}  // namespace tavu
