#include "services/start_up.h"

#include "services/associations.h"
#include "services/mail_account.h"

namespace tavu {

void InitialiseSystem(const Installation& installation) {
    RegisterFileTypes(installation);
    CreateTempFolders(installation);
    Settings settings(installation.InstallPath);
    FindMailAccount(settings);
}

}  // namespace tavu
