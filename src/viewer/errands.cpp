#include "viewer/errands.h"

#include "mail/selection_jobs.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "saveas/save_as_dialog.h"
#include "saveas/unpacking.h"
#include "services/language.h"
#include "services/markers.h"
#include "services/messages.h"
#include "services/wallpaper.h"
#include "viewer/instances.h"
#include "viewer/picture_commands.h"
#include "viewer/slideshow/slideshow_window.h"

namespace tavu {
namespace {

// A file manager starts one process for each chosen file: the first gets the dialog, one more says so.
bool SaveAsErrand(AppState& state, const QString& path) {
    Activity saving(state.installation, Activity::SaveAs);
    if (!saving.Begin()) {
        Activity telling(state.installation, Activity::SaveAsBusyMessage);
        if (telling.Begin()) ShowSaveAsBusy();
        return false;
    }
    const auto picture = LoadOrTell(path);
    if (!picture || !ScreenSuitsSaveAs()) return false;
    ShowSaveAsDialog(state, {*picture, GetFolderOfPath(path)}, nullptr);
    return true;
}

bool SlideshowErrand(AppState& state, const QString& path) {
    Activity showing(state.installation, Activity::Slideshow);
    if (ViewerRole(state.installation).IsTakenByAnother()) {
        if (!showing.IsGoingOnElsewhere()) ShowAlreadyRunning();
        return false;
    }
    if (!showing.Begin()) return true;
    FolderPosition position;
    position.SetFolder(GetFolderOfPath(path));
    position.MoveTo(GetFileName(path));
    Selection none(state.installation);
    RunSlideshow(state, none, position, nullptr);
    return true;
}

bool EmailErrand(AppState& state) {
    MailFolderClaim claim(state.installation);
    if (!claim.TryClaim(MailFolderHolder::HandedOver)) {
        ShowMailFolderBusy();
        return false;
    }
    RunSelectionJob(state, {SelectionJob::Kind::EmailHandedOver}, nullptr);
    return true;
}

bool WallpaperErrand(const QString& path) {
    const auto picture = LoadOrTell(path);
    if (picture) SetWallpaper(*picture);
    return picture.has_value();
}

bool PrintErrand(const Settings& settings, const QString& path) {
    Printer printer;
    const auto picture = LoadOrTell(path);
    return picture && PrintPicture(settings, printer, *picture, GetFileName(path), nullptr);
}

}  // namespace

bool RunErrand(AppState& state, const Launch& launch) {
    switch (launch.purpose) {
        case Switch::SaveAs: return SaveAsErrand(state, launch.path);
        case Switch::Slideshow: return SlideshowErrand(state, launch.path);
        case Switch::Unpack: return UnpackIntoChosenFolder(launch.path, nullptr);
        case Switch::UnpackHere: return ReadFileListVU(launch.path, GetFolderOfPath(launch.path), nullptr);
        case Switch::Wallpaper: return WallpaperErrand(launch.path);
        case Switch::Email: return EmailErrand(state);
        case Switch::Print: return PrintErrand(state.settings, launch.path);
        default:
            ShowMessage(
                "Sjabloon toepassen op een foto vanaf rechtermuismenu zou niet naar Tavu.exe moeten "
                "verwijzen!!");
            return false;
    }
}

void ShowAlreadyRunning() { ShowError(Tr(Text::AlreadyRunning), Tr(Text::AlreadyRunningTitle)); }

}  // namespace tavu
