// A delivery in the test's home. Its programs are stand-ins, except Linkor.
#pragma once

#include "install/delivery.h"
#include "install/install_run.h"
#include "install/ownership.h"
#include "platform/file_list.h"
#include "platform/paths.h"
#include "platform/safe_file.h"
#include "services/language.h"
#include "support/file_manager.h"
#include "support/scripted_user.h"
#include "support/testing.h"

namespace tavu {

class DeliveryTest : public testing::Test {
protected:
    DeliveryTest() { Deliver(); }

    void Deliver() const {
        const QStringList stand_ins = kInstalledPrograms + QStringList{kSetupProgram, kUninstallerProgram};
        for (const QString& name : ListFiles(TAVU_DELIVERY_DIR)) {
            if (stand_ins.contains(name)) continue;
            CopyFile(TAVU_DELIVERY_DIR + name, source + name,
                     {.flush_new_file = false, .executable = name == kLinkorProgram});
        }
        for (const QString& name : stand_ins) WriteFile(source + name, "#!/bin/sh\n");
    }

    // The files that are not in place.
    QStringList InstallInto(const Installation& installation, const QString& language = "English") const {
        return InstallWithOutcome(installation, language).failed;
    }
    // A whole Setup, without shortcuts: where nothing failed it has ended.
    InstallOutcome InstallWithOutcome(const Installation& installation,
                                      const QString& language = "English") const {
        UseLanguage(ReadLanguage(source, language));
        InstallOutcome outcome = Install(source, installation, [](int /*done*/, int /*count*/) {});
        if (outcome.failed.isEmpty()) EndStartedSetup(source);
        return outcome;
    }

    // Relative to the folder.
    static QStringList FilesBelow(const QString& folder) {
        return FileStampsBelow(folder).keys().replaceInStrings(folder, QString());
    }

    const QString album = InstallOtherProgram("album");
    const QString source = InHome("my downloads/");
    const Installation at{InHome("my programs/") + "Tavu"};
};

}  // namespace tavu
