// Mail <photo>: gathers photos for an e-mail. A file manager starts it once for each photo.
#include "companions/companion_language.h"
#include "companions/mail_window.h"
#include "platform/application.h"
#include "platform/locks.h"
#include "platform/paths.h"
#include "services/command_line.h"
#include "services/messages.h"

int main(int argc, char** argv) {
    using namespace tavu;
    using enum MailFolder::Arrival;
    const QString photo = AbsolutePath(ParseCommandLine(ArgumentsOf(argc, argv))[1]);
    if (photo.isEmpty()) return EXIT_SUCCESS;

    const Installation installation = LocateInstallation();
    CreateTempFolders(installation);
    MailFolder folder(installation);
    const auto [arrival, copied] = folder.Arrive(photo);
    // Before the display is opened: that takes time, and admits only so many programs at once.
    if (arrival == Joined && copied) return EXIT_SUCCESS;
    // Photos that are refused together share one message.
    InstanceLock busy_message("MailBusyMessage");
    if (arrival == Ignored || (arrival == Busy && !busy_message.TryAcquire())) return EXIT_FAILURE;

    const Application application(argc, argv);
    if (!LoadCompanionLanguage(installation)) return EXIT_FAILURE;
    if (arrival == Busy) {
        ShowMailFolderBusy();
    } else if (!copied) {
        ShowPhotoNotAdded(photo);
    }
    if (arrival != First) return EXIT_FAILURE;
    ShowMailWindow(folder);
    return EXIT_SUCCESS;
}
