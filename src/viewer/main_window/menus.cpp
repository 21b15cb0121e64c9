// The main window's menu commands.
#include <QApplication>
#include <QClipboard>

#include "mail/selection_jobs.h"
#include "picture/picture.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/system_paths.h"
#include "platform/text_coding.h"
#include "saveas/save_as_dialog.h"
#include "services/file_filters.h"
#include "services/help_page.h"
#include "services/language.h"
#include "services/messages.h"
#include "services/product.h"
#include "services/progress_window.h"
#include "services/typed_text.h"
#include "services/wallpaper.h"
#include "settings/settings_dialog.h"
#include "viewer/about_box.h"
#include "viewer/instances.h"
#include "viewer/main_window/main_window.h"
#include "viewer/picture_commands.h"
#include "viewer/slideshow/slideshow_window.h"

namespace tavu {

void Form1::RunCommand(const std::function<void()>& command) {
    // Qt does not count the desktop's own file dialogs among the modal widgets.
    const QSignalBlocker no_hand_over(Timer11);
    turning_.StoreNow();  // no command meets a file that is about to change
    const QString path = CurrentPicture;
    const auto before = StampOf(path);
    command();

    // It may have saved beside the picture on screen, or over it; or another program may have changed or
    // removed that. The view follows.
    position_.Refresh();
    position_.MoveTo(GetFileName(CurrentPicture));
    const auto after = StampOf(path);
    if (!path.isEmpty() && path == CurrentPicture && (!after || after != before)) {
        if (after) selection_.RenewCopy(path);
        Step(Direction::Stay);
    }
    SetControlsForFolder();
}

void Form1::items1_Click(MenuItem item) {
    switch (item) {
        case Text::Open: Open(); break;
        case Text::SaveAs: SaveAs(); break;
        case Text::Edit: Edit(); break;
        case Text::Print: Print(); break;
        case Text::UnpackCollection: UnpackIntoChosenFolder(collection_, this); break;
        case Text::SaveScreenshotAs: SaveScreenshot(); break;
        case Text::SetAsWallpaper:
            if (const auto picture = WholePicture()) SetWallpaper(*picture);
            break;
        case Text::StartSlideshow:
            RunSlideshow(state_, selection_, position_, this);
            Step(Direction::Stay);
            break;
        case Text::Settings: ChangeSettings(); break;
        case Text::Exit: close(); break;
        default: break;
    }
}

void Form1::items2_Click(MenuItem item) {
    switch (item) {
        case Text::StartSelection: selection_.Start(); break;
        case Text::SelectAllPhotos: SelectAll(); break;
        case Text::ClearSelection: selection_.Clear(); break;
        case Text::CancelSelection: selection_.End(); break;
        case Text::EmailSelection: RunSelectionJob(state_, {SelectionJob::Kind::Email}, this); break;
        case Text::CopySelection: CopySelection(); break;
        case Text::SaveSelectionAsCollection: BundleSelection(); break;
        default: break;
    }
}

void Form1::items3_Click(MenuItem item) {
    if (item == Text::AboutTavu) return ShowAboutBox(this);
    const QString page = HelpPagePath(state_.installation);
    try {
        WriteHelpPage(state_.installation);
        OpenWebPage(page);
    } catch (const FileError&) {
        ShowFileNotSaved(page);
    }
}

void Form1::Open() {
    const QString chosen =
        ChooseFileToOpen(this, Tr(Text::OpenDialogTitle), state_.settings.OpenFolder(),
                         {PhotosAndCollectionsFilter(), PhotosFilter(), CollectionsFilter()});
    OpenHandedOverFile(chosen);
}

void Form1::Command3_Click() {
    RunCommand([this] { SaveAs(); });
}

void Form1::SaveAs() {
    if (!ScreenSuitsSaveAs()) return;
    Activity saving(state_.installation, Activity::SaveAs);
    if (!saving.Begin()) return ShowSaveAsBusy();
    if (const auto picture = WholePicture())
        ShowSaveAsDialog(state_, {*picture, position_.CurrentFolder()}, this);
}

void Form1::Edit() {
    if (state_.settings.AskBefore().editing && !AskYesNo(Tr(Text::EditQuestion), Tr(Text::ConfirmTitle)))
        return;
    const QString& editor = state_.EditorByType[PictureTypeOf(CurrentPicture)];
    if (!StartProgram(editor, {CurrentPicture})) {
        ShowError(Tr(Text::EditorNotStarted) + ": " + ShownName(editor), Tr(Text::ErrorTitle));
    }
}

void Form1::Print() {
    if (const auto picture = WholePicture()) {
        PrintPicture(state_.settings, printer_, *picture, GetFileName(CurrentPicture), this);
    }
}

void Form1::SaveScreenshot() {
    const QImage image = QApplication::clipboard()->image();
    if (image.isNull()) return ShowError(Tr(Text::ClipboardEmpty), Tr(Text::ErrorTitle));
    ShowSaveAsDialog(state_, {AsPicture(image), position_.CurrentFolder(), true}, this);
}

void Form1::ChangeSettings() {
    ShowSettingsDialog(state_, SettingsMode::Full, this);
    controls_.SetCaptions();
}

void Form1::SelectAll() {
    position_.Refresh();
    RunWithProgress(this, Tr(Text::SelectingPhotosTitle) + "...", Tr(Text::SelectingPhotos) + '.',
                    [this](Progress& progress) {
                        progress.DisableCancel();
                        selection_.AddAll(position_.CurrentFolder(), position_.Names(), progress);
                    });
}

void Form1::CopySelection() {
    const QString folder = BrowseForFolder(this, Tr(Text::ChooseCopyFolder));
    if (!folder.isEmpty()) RunSelectionJob(state_, {SelectionJob::Kind::Copy, WithSlash(folder)}, this);
}

void Form1::BundleSelection() {
    const QString chosen = ChooseTidiedFileToSave(
        this, Tr(Text::SaveAs), HomeFolder() + Tr(Text::DefaultCollectionName) + kCollectionExtension,
        CollectionsFilter());
    if (chosen.isEmpty()) return;
    const QString path = WithExtension(chosen, kCollectionExtension);
    if (NameIsTaken(path) && AskOverwrite(path) != Answer::Yes) return;
    RunSelectionJob(state_, {SelectionJob::Kind::Bundle, path}, this);
}

}  // namespace tavu
