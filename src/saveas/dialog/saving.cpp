#include "saveas/dialog/saving.h"

#include "platform/file_list.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/system_paths.h"
#include "platform/text_coding.h"
#include "saveas/apply_template.h"
#include "saveas/packing.h"
#include "services/file_filters.h"
#include "services/language.h"
#include "services/product.h"
#include "services/typed_text.h"

namespace tavu {
namespace {

FileFilter FilterFor(PictureType type) {
    QStringList patterns;
    for (const QString& extension : PictureExtensions(type)) patterns << '*' + extension;
    return {TypeName(type) + ' ' + Tr(Text::Files) + " (" + patterns.join(',') + ')', patterns};
}

bool MayWrite(const QString& path) { return !NameIsTaken(path) || AskOverwrite(path) == Answer::Yes; }

}  // namespace

Saving::Saving(AppState& state, QString current_folder, QWidget* dialog)
    : state_(state), CurrentFolder(std::move(current_folder)), dialog_(dialog) {
    if (!state.LastSaveFolder.isEmpty() && !RefreshFileList(state.LastSaveFolder))
        state.LastSaveFolder.clear();
}

Saving::Result Saving::OnePicture(const Rendering& rendering) {
    const QString extension = PictureExtensions(rendering.Type()).first();
    QString path = ChooseTidiedFileToSave(dialog_, Tr(Text::SaveAs),
                                          StartFolder() + Tr(Text::DefaultPhotoName) + extension,
                                          FilterFor(rendering.Type()));
    if (path.isEmpty()) return Result::Finished;
    state_.LastSaveFolder = GetFolderOfPath(path);
    if (PictureTypeOf(path) != rendering.Type()) path += extension;
    if (!MayWrite(path)) return Result::ThinkAgain;
    try {
        rendering.SaveTo(path);
    } catch (const FileError&) {
        ShowFileNotSaved(path);
    }
    return Result::Finished;
}

Saving::Result Saving::SeparateFiles(SaveTemplate recipe, bool from_template) {
    const QString folder = BrowseForFolder(dialog_, Tr(Text::ChooseSaveFolder));
    if (folder.isEmpty()) return Result::Finished;
    if (!from_template) {
        const QString proposal = '_' + recipe.TargetWidth.trimmed() + 'x' + recipe.TargetHeight.trimmed();
        recipe.FileNameSuffix = AskOneLine(Tr(Text::SuffixPrompt), Tr(Text::SuffixTitle), proposal);
        if (!IsValidFileName(recipe.FileNameSuffix, Tr(Text::InvalidSuffix))) return Result::ThinkAgain;
    }
    RunFolderJob(
        [&](Progress& progress) { return ApplyTemplateToFolder(recipe, CurrentFolder, folder, progress); });
    return Result::Finished;
}

Saving::Result Saving::AsCollection(SaveTemplate recipe, bool from_template) {
    const QString start = from_template && ShowsCollection() ? HomeFolder() : StartFolder();
    const QString chosen = ChooseTidiedFileToSave(
        dialog_, Tr(Text::SaveAs), start + Tr(Text::DefaultCollectionName) + kCollectionExtension,
        CollectionsFilter());
    if (chosen.isEmpty()) return Result::Finished;
    const QString path = WithExtension(chosen, kCollectionExtension);
    if (!MayWrite(path)) return Result::ThinkAgain;
    state_.LastSaveFolder = GetFolderOfPath(path);
    recipe.FileNameSuffix.clear();
    RunFolderJob([&](Progress& progress) {
        return PackThroughTemplate(recipe, CurrentFolder, state_.installation.CompressFolder, path, progress);
    });
    return Result::Finished;
}

// Never the folder of an open collection: what is saved there is gone after the next start.
QString Saving::StartFolder() const {
    if (!state_.LastSaveFolder.isEmpty()) return state_.LastSaveFolder;
    return ShowsCollection() ? HomeFolder() : CurrentFolder;
}

void Saving::RunFolderJob(const std::function<JobOutcome(Progress&)>& job) {
    // The card may have been taken out since the dialog opened; a job over no photos would seem to succeed.
    if (ListPictures(CurrentFolder).isEmpty())
        return ShowError(Tr(Text::NoPictures) + '\n' + ShownName(CurrentFolder), Tr(Text::ErrorTitle));
    RunAndReport(dialog_, Tr(Text::SavingPhotosTitle) + "...",
                 Tr(Text::SavingPhotosFrom) + ' ' + CurrentFolder, job);
}

}  // namespace tavu
