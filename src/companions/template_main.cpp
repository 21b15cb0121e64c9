// Template /S <template name> <photo>: applies a save template. A file manager starts it once for each photo.
#include "companions/companion_language.h"
#include "companions/template_window.h"
#include "platform/application.h"
#include "platform/paths.h"
#include "services/command_line.h"
#include "services/messages.h"

int main(int argc, char** argv) {
    using namespace tavu;
    const CommandArgs args = ParseCommandLine(ArgumentsOf(argc, argv));
    if (args[1].isEmpty()) return EXIT_SUCCESS;
    const QueuedJob job{.template_name = args[2], .photo = AbsolutePath(args[3])};

    const Installation installation = LocateInstallation();
    if (job.photo.isEmpty()) {
        // A file manager always names one; a command typed by hand may not.
        const Application application(argc, argv);
        if (LoadCompanionLanguage(installation)) ShowError(Tr(Text::NoPhotoGiven), Tr(Text::ErrorTitle));
        return EXIT_FAILURE;
    }
    CreateTempFolders(installation);
    JobQueue queue(installation.QueueFolder);
    const bool queued = queue.Add(job);
    // Before the display is opened: that takes time, and admits only so many programs at once.
    if (queued && !queue.BecomeWorker()) return EXIT_SUCCESS;

    const Application application(argc, argv);
    if (!LoadCompanionLanguage(installation)) {
        if (queued) queue.Abandon();
        return EXIT_FAILURE;
    }
    if (!queued) ShowFileNotSaved(job.photo);
    return queued && WorkOffQueue(installation, queue) ? EXIT_SUCCESS : EXIT_FAILURE;
}
