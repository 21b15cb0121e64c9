#include "mail/selection_jobs.h"

#include <QScopeGuard>

#include "mail/compose_window.h"
#include "mail/options_window.h"
#include "mail/preparation.h"
#include "picture/picture_types.h"
#include "platform/file_list.h"
#include "platform/files.h"
#include "services/installation.h"
#include "services/language.h"
#include "services/markers.h"

namespace tavu {
namespace {

// Collection files too.
void EmptyToSend(const Installation& at) { DeleteWorkFiles(at, at.ToSendFolder, ListFiles(at.ToSendFolder)); }

JobOutcome Prepare(QWidget* parent, Text description, const std::function<JobOutcome(Progress&)>& work) {
    return RunAndReport(parent, Tr(Text::PreparingTitle) + "...", Tr(description) + '.', work);
}

void Email(AppState& state, const JobOptions& options, QWidget* parent) {
    const Installation& at = state.installation;
    const bool as_collection = !options.MailAttachmentName.isEmpty();
    if (!options.save_template && !as_collection) {
        return ShowComposeWindow(state, {at.MailFolder, ListPictures(at.MailFolder)}, parent);
    }
    const JobOutcome prepared = Prepare(parent, Text::PreparingEmail, [&](Progress& progress) {
        return PrepareAttachments(at, options, progress);
    });
    if (prepared.stopped || prepared.written.isEmpty()) return;
    ShowComposeWindow(state, {at.ToSendFolder, prepared.written, as_collection}, parent);
}

}  // namespace

void RunSelectionJob(AppState& state, const SelectionJob& job, QWidget* parent) {
    const Installation& at = state.installation;
    MakeFolderTree(at.ToSendFolder);
    EmptyToSend(at);
    const auto tidy_up = qScopeGuard([&] {
        EmptyToSend(at);
        // A selection's copies, and the Mail.dat that guards them, stay until the selection ends.
        if (job.kind != SelectionJob::Kind::EmailHandedOver) return;
        DeleteWorkPictures(at, at.MailFolder);
        DeleteMailMarker(at);
    });

    const auto options = AskJobOptions(state, job, parent);
    if (!options) return;
    if (job.IsEmail()) return Email(state, *options, parent);
    const auto work = job.kind == SelectionJob::Kind::Copy ? CopySelection : BundleSelection;
    Prepare(parent, Text::PreparingSelection,
            [&](Progress& progress) { return work(at, *options, job.target, progress); });
}

}  // namespace tavu
