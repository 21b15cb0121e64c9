#include "mail/preparation.h"

#include "picture/picture_types.h"
#include "platform/application.h"
#include "platform/safe_file.h"
#include "saveas/apply_template.h"
#include "saveas/folder_writer.h"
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
    FolderWriter writer(into, progress, Text::StopCopyingQuestion);
    for (const QString& name : names) {
        YieldToEventLoop();
        const auto copy = [&](const QString& target) {
            CopyFile(from + name, target, {.flush_new_file = false});
        };
        if (!writer.Put(name, copy)) break;
    }
    return writer.Outcome();
}

}  // namespace

JobOutcome PrepareAttachments(const Installation& at, const JobOptions& options, Progress& progress) {
    if (options.MailAttachmentName.isEmpty()) return Scale(at, options.save_template.value(), progress);
    return Pack(at, options, at.ToSendFolder + options.MailAttachmentName, progress);
}

JobOutcome CopySelection(const Installation& at, const JobOptions& options, const QString& folder,
                         Progress& progress) {
    if (!options.save_template) {
        return CopyFiles(at.MailFolder, ListPictures(at.MailFolder), folder, progress);
    }
    const JobOutcome scaled = Scale(at, *options.save_template, progress);
    if (scaled.stopped) return {.stopped = true};
    JobOutcome outcome = CopyFiles(at.ToSendFolder, scaled.written, folder, progress);
    outcome.failed = scaled.failed + outcome.failed;
    outcome.unreadable = scaled.unreadable;
    return outcome;
}

JobOutcome BundleSelection(const Installation& at, const JobOptions& options, const QString& collection,
                           Progress& progress) {
    progress.DisableCancel();
    return Pack(at, options, collection, progress);
}

}  // namespace tavu
