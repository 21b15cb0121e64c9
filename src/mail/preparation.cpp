#include "mail/preparation.h"

#include "picture/picture_types.h"
#include "platform/application.h"
#include "platform/paths.h"
#include "platform/safe_file.h"
#include "saveas/apply_template.h"
#include "saveas/packing.h"
#include "services/language.h"

namespace tavu {
namespace {

JobOutcome Scale(const Installation& at, const SaveTemplate& recipe, Progress& progress) {
    JobOutcome outcome = ApplyTemplateToFolder(recipe, at.MailFolder, at.ToSendFolder, progress);
    // The button may have been pressed during the last photo.
    outcome.stopped = outcome.stopped || progress.ShouldStop(Text::StopProcessingQuestion);
    return outcome;
}

JobOutcome Pack(const Installation& at, const JobOptions& options, const QString& collection,
                Progress& progress) {
    if (!options.save_template) return PackFolder(at.MailFolder, collection, progress);
    return PackThroughTemplate(*options.save_template, at.MailFolder, at.ToSendFolder, collection, progress);
}

JobOutcome CopyFiles(const QString& from, const QStringList& names, const QString& into, Progress& progress) {
    progress.Describe(Tr(Text::CopyingPhotos) + "...");
    JobOutcome outcome;
    RepeatedQuestion overwrite;
    for (const QString& name : names) {
        YieldToEventLoop();
        outcome.stopped = progress.ShouldStop(Text::StopCopyingQuestion);
        if (outcome.stopped) break;
        const Answer answer = NameIsTaken(into + name) ? overwrite.AskOverwrite(into + name) : Answer::Yes;
        outcome.stopped = answer == Answer::Cancel;
        if (outcome.stopped) break;
        if (answer == Answer::No) continue;
        try {
            CopyFile(from + name, into + name, {.flush_new_file = false});
            outcome.written << name;
        } catch (const FileError&) {
            outcome.failed << name;
        }
    }
    return outcome;
}

}  // namespace

JobOutcome PrepareAttachments(const Installation& at, const JobOptions& options, Progress& progress) {
    if (options.MailAttachmentName.isEmpty()) return Scale(at, options.save_template.value(), progress);
    return Pack(at, options, at.ToSendFolder + options.MailAttachmentName, progress);
}

JobOutcome CopySelection(const Installation& at, const JobOptions& options, const QString& folder,
                         Progress& progress) {
    if (!options.save_template) {
        return CopyFiles(at.MailFolder, ListPictures(at.MailFolder), WithSlash(folder), progress);
    }
    const JobOutcome scaled = Scale(at, *options.save_template, progress);
    if (scaled.stopped) return {.stopped = true};
    JobOutcome outcome = CopyFiles(at.ToSendFolder, scaled.written, WithSlash(folder), progress);
    outcome.failed = scaled.failed + outcome.failed;
    return outcome;
}

JobOutcome BundleSelection(const Installation& at, const JobOptions& options, const QString& collection,
                           Progress& progress) {
    progress.DisableCancel();
    return Pack(at, options, collection, progress);
}

}  // namespace tavu
