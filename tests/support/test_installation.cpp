#include "support/test_installation.h"

#include <filesystem>

#include "platform/files.h"
#include "platform/safe_file.h"
#include "services/language.h"
#include "services/markers.h"
#include "services/settings.h"
#include "support/testing.h"

namespace tavu {

Installation MakeInstallation(const QString& language) {
    Installation installation(InHome("Tavu app/"));
    // As every program does once it has found its installation.
    GuardTavusPlaces(installation);
    std::filesystem::copy(
        TAVU_DEFAULTS_DIR, installation.InstallPath.toStdString(),
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    CreateTempFolders(installation);
    Settings(installation.InstallPath).SetLanguage(language);
    LoadLanguage(installation);
    return installation;
}

Installation MakeInstallationWithPrograms(const QString& language) {
    Installation installation = MakeInstallation(language);
    for (const QString program : {"Tavu", "Template", "Mail"}) {
        if (!FileExists(TAVU_APP_DIR + program)) continue;
        CopyFile(TAVU_APP_DIR + program, installation.InstallPath + program,
                 {.flush_new_file = false, .executable = true});
    }
    WriteFirstStartMarker();
    return installation;
}

}  // namespace tavu
