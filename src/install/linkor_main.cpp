// Linkor: makes the shortcuts that Setup has listed beside it. It shows nothing and needs no display, unless
// its job file is damaged: that is told as in every other program. Setup sees what it did not make.
#include <optional>

#include "install/shortcuts.h"
#include "platform/application.h"
#include "platform/process.h"
#include "services/installation.h"

int main(int argc, char** argv) {
    std::optional<tavu::Application> application;
    tavu::GuardTavusPlaces(std::nullopt);
    const QStringList failed =
        tavu::RunShortcutJobs(tavu::ProgramFolder(), [&](const tavu::StoreError& error) {
            if (!application) application.emplace(argc, argv);
            tavu::ReportFileError(error);
        });
    return failed.isEmpty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
