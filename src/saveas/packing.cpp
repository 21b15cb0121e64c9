#include "saveas/packing.h"

#include <QScopeGuard>

#include "platform/paths.h"
#include "recordfile/store_error.h"
#include "saveas/apply_template.h"
#include "saveas/collection_file.h"
#include "services/language.h"

namespace tavu {
namespace {

// False when the work failed on a file, or on a name that a record cannot hold.
bool Attempt(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const FileError&) {
        return false;
    } catch (const StoreError&) {
        return false;
    }
}

enum class Listing { Listed, Unreadable, NotStorable };

Listing List(CollectionWriter& writer, const QString& photo) {
    try {
        writer.AddFileToCollection(photo);
        return Listing::Listed;
    } catch (const FileError&) {
        return Listing::Unreadable;
    } catch (const StoreError&) {
        return Listing::NotStorable;
    }
}

JobOutcome NotWritten(JobOutcome outcome, const QString& collection) {
    outcome.failed.prepend(GetFileName(collection));
    outcome.write_failed = true;
    return outcome;
}

// `lost` holds the photos that were lost on the way here.
JobOutcome Pack(const QString& folder, const QStringList& names, const JobOutcome& lost,
                const QString& collection, Progress& progress) {
    progress.Describe(Tr(Text::CreatingCollection) + "...");
    JobOutcome outcome{.failed = lost.failed, .unreadable = lost.unreadable};
    CollectionWriter writer = CollectionWriter::CreateCollectionFile(collection).value();
    qsizetype listed = 0;
    for (const QString& name : names) {
        switch (List(writer, WithSlash(folder) + name)) {
            case Listing::Listed: ++listed; break;
            case Listing::Unreadable: outcome.unreadable << name; break;
            case Listing::NotStorable: outcome.unstorable << name; break;
        }
    }
    if (listed == 0) return NotWritten(outcome, collection);

    progress.Begin(listed);
    const auto go_on = [&](const QString& name) {
        progress.ShowFile(name);
        progress.Step();
        return progress.CancelRequest == Cancel::None;
    };
    if (!Attempt([&] { outcome.stopped = !writer.AppendCollectionData(go_on); }))
        return NotWritten(outcome, collection);
    if (!outcome.stopped) outcome.written << GetFileName(collection);
    return outcome;
}

}  // namespace

JobOutcome PackFolder(const QString& folder, const QString& collection, Progress& progress) {
    return Pack(folder, ListPictures(folder), {}, collection, progress);
}

JobOutcome PackThroughTemplate(const SaveTemplate& recipe, const QString& folder, const QString& work_folder,
                               const QString& collection, Progress& progress) {
    MakeFolderTree(work_folder);
    DeletePictures(work_folder);
    const auto tidy_up = qScopeGuard([&] { DeletePictures(work_folder); });

    SaveTemplate unasked = recipe;
    unasked.AskBeforeOverwrite = false;  // nothing in a work folder is the user's
    const JobOutcome scaled = ApplyTemplateToFolder(unasked, folder, work_folder, progress);
    if (scaled.stopped || progress.ShouldStop(Text::StopProcessingQuestion)) return {.stopped = true};
    // A collection that lacks sound photos must not take the place of an old one.
    if (scaled.write_failed)
        return NotWritten({.failed = scaled.failed, .unreadable = scaled.unreadable}, collection);
    return Pack(work_folder, scaled.written, scaled, collection, progress);
}

}  // namespace tavu
