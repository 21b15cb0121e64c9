#include "install/uninstall_run.h"

#include <algorithm>
#include <memory>

#include "install/delivery.h"
#include "install/ownership.h"
#include "install/removal.h"
#include "install/shortcuts.h"
#include "platform/desktop_mirror.h"
#include "platform/file_list.h"
#include "platform/files.h"
#include "platform/locks.h"
#include "platform/mime_apps.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/safe_file.h"
#include "platform/system_paths.h"
#include "services/associations.h"
#include "services/markers.h"
#include "services/shell_registration.h"
#include "services/wallpaper.h"

namespace tavu {
namespace {

bool UnregisterFolder() {
    RegistryBatch batch;
    UnregisterInstallation();
    batch.Tree().DeleteKey(kUninstallKey);
    return batch.Commit();
}

// Empty when the desktop has its former programs back, else the file that could not be written.
QString RestoreImageAssociations(const Installation& installation) {
    // Read before the registry is locked: a damaged record file must not hold the other programs up.
    QList<std::pair<PictureType, std::optional<QString>>> restored;
    for (const PictureType type : kPictureTypes)
        restored << std::pair(type, FileTypeToRestore(installation, type));
    RegistryBatch batch;
    // The desktop follows also where the registry never held Tavu's types, as after a Setup that could not
    // write it: the verb entries and the defaults go all the same.
    for (const QString& extension : PictureExtensions()) batch.AnnounceFileType(extension);
    for (const auto& [type, file_type] : restored) {
        if (file_type) SetFileType(type, *file_type);
    }
    UnregisterFileTypes();
    for (const QString& extension : PictureExtensions()) {
        RemoveShellVerbs(extension);
        ClearUserProgId(extension);
    }
    return batch.CommitNamingFailure();
}

// A folder that holds nothing but what Tavu makes there. `is_ours` is asked of its files and of its folders,
// which end in a slash; what else is in it is the user's and stays, named, and so does the folder. A folder
// that was there before Setup stays all the same. What Tavu leaves for the user is in `outcome.left`.
void DeleteOwnFolder(const QString& folder, const std::function<bool(const QString&)>& is_ours,
                     const Ownership& ownership, UninstallOutcome& outcome) {
    if (!FolderExists(folder)) return;
    // A link in its place is refused, and what of Tavu's it hides stays.
    if (IsLink(WithoutSlash(folder))) {
        outcome.stayed << folder;
        return;
    }
    qsizetype named = outcome.kept.size() + outcome.stayed.size();
    for (const QString& name : ListFolders(folder)) {
        const QString subfolder = folder + name + '/';
        if (is_ours(subfolder) && !IsLink(WithoutSlash(subfolder))) {
            DeleteOwnFolder(subfolder, is_ours, ownership, outcome);
        } else {
            outcome.kept << subfolder;
        }
    }
    for (const QString& name : ListAllButFolders(folder)) {
        const QString path = folder + name;
        if (outcome.left.contains(path)) {
            ++named;
        } else if (!is_ours(path)) {
            outcome.kept << path;
        } else if (!KillFile(path)) {
            outcome.stayed << path;
        }
    }
    if (!IsTavusOutsideFolder(ownership, folder)) return;
    // Something that is neither a file nor a folder is named by the folder that holds it.
    if (!RemoveFolder(WithoutSlash(folder)) && outcome.kept.size() + outcome.stayed.size() == named)
        outcome.kept << folder;
}

// The registry goes with the registration, and with it Tavu's folder of this user: the programs' locks, of
// whatever names, and the notes of the Open With lists. A lock holds no bytes, so a file that does is the
// user's. Nothing may use the registry afterwards, or the folder is made again.
void DeleteConfigFolder(const Ownership& ownership, UninstallOutcome& outcome) {
    const QString locks = LocksFolder();
    const QStringList own{RegistryFile(), LeadingProgramsFile(), locks};
    const auto is_lock = [&](const QString& path) {
        return GetFolderOfPath(path) == locks && !IsLink(path) && FileExists(path) && FileSize(path) == 0;
    };
    DeleteOwnFolder(
        ConfigFolder(), [&](const QString& path) { return own.contains(path) || is_lock(path); }, ownership,
        outcome);
}

// The Windows folder and its system folder. The wallpaper that the viewer made is Tavu's, but the desktop
// may still show it, so it stays, and is told as such.
void DeleteSystemFolders(const Ownership& ownership, UninstallOutcome& outcome) {
    const QString system = SystemFolder();
    const QString windows = GetFolderOfPath(WithoutSlash(system));
    const QString wallpaper = WallpaperFile();
    if (FileExists(wallpaper) && !IsLink(wallpaper)) outcome.left << wallpaper;
    DeleteOwnFolder(
        windows, [&](const QString& path) { return path == system; }, ownership, outcome);
}

// Those that hold the uninstaller and its menu entry, which go last.
QStringList FoldersOfTheUninstaller() {
    const QString data = DataHome();
    return {data + "kestrane/", data + "kestrane/system/", data + "applications/", MenuFolder()};
}

// Outside the installation folder, each folder that Setup or the programs made goes once it is empty. What
// keeps one of those where Tavu puts its files is named; the others hold what the desktop put there.
void DeleteOutsideFolders(const Ownership& ownership, const QStringList& not_yet, UninstallOutcome& outcome) {
    const QString data = DataHome();
    const QStringList told{MenuFolder(), DesktopFolder(), data + "mime/packages/",
                           data + "icons/hicolor/scalable/mimetypes/"};
    QStringList folders = TavusOutsideFolders();
    std::ranges::reverse(folders);
    for (const QString& folder : folders) {
        if (not_yet.contains(folder) || !FolderExists(folder) || !IsTavusOutsideFolder(ownership, folder))
            continue;
        if (RemoveFolder(WithoutSlash(folder)) || !told.contains(folder)) continue;
        for (const QString& name : ListFolders(folder)) outcome.kept << folder + name + '/';
        for (const QString& name : ListAllButFolders(folder)) outcome.kept << folder + name;
    }
}

}  // namespace

std::optional<Installation> InstallationToRemove() {
    if (auto registered = RegisteredInstallation()) return registered;
    if (auto noted = ReadUninstallerNote()) return noted;
    for (const QString& launcher : {MenuFolder() + kViewerProgram + kEntryExtension, DesktopShortcutFile()}) {
        const auto link = IsLink(launcher) ? std::nullopt : GetShellLinkInfo(launcher);
        if (!link || GetFileName(link->target) != kViewerProgram) continue;
        const QString folder = GetFolderOfPath(link->target);
        if (ReadOwnership(folder).recorded) return Installation(folder);
    }
    return std::nullopt;
}

void UninstallOutcome::Add(const RemovalOutcome& part) {
    stayed += part.stayed;
    kept += part.kept;
}

QList<UninstallStep> UninstallSteps(const std::optional<Installation>& installation) {
    GuardTavusPlaces(installation);
    TidyLeftOverWrites();
    const auto ownership = std::make_shared<const Ownership>(
        installation ? ReadOwnership(installation->InstallPath) : Ownership());
    QList<UninstallStep> steps;
    // First, and where it cannot be done everything stays as it is, Association.dat above all.
    if (installation) {
        steps << UninstallStep{"FileTypes", [=](UninstallOutcome& outcome) {
                                   outcome.not_given_back = RestoreImageAssociations(*installation);
                               }};
    }
    steps << UninstallStep{
        "Shortcuts", [=](UninstallOutcome& outcome) {
            if (!outcome.not_given_back.isEmpty()) return;
            outcome.Add(DeleteShortcuts(installation, *ownership, UninstallerShortcut::Keep));
            // Where an earlier run was stopped once the record had gone.
            for (const QString& kept : ReadKeptOutside()) {
                if (NameIsTaken(kept)) outcome.kept << kept;
            }
        }};
    if (installation) {
        steps << UninstallStep{"Files", [=](UninstallOutcome& outcome) {
                                   if (outcome.not_given_back.isEmpty())
                                       outcome.Add(DeleteInstallation(*installation, *ownership));
                               }};
    }
    // Only once nothing of Tavu's stays, or a second run would not find it.
    steps << UninstallStep{"Registration", [](UninstallOutcome& outcome) {
                               if (outcome.Finished() && !UnregisterFolder())
                                   outcome.stayed << RegistryFile();
                           }};
    steps << UninstallStep{"Desktop", [=](UninstallOutcome& outcome) {
                               if (!outcome.Finished()) return;
                               try {
                                   outcome.kept += ForgetMimeTypes();
                               } catch (const FileError& error) {
                                   outcome.stayed << error.Path();
                               }
                               DeleteConfigFolder(*ownership, outcome);
                           }};
    // While the record still tells which of them were there before Setup.
    steps << UninstallStep{"Folders", [=](UninstallOutcome& outcome) {
                               if (outcome.Finished())
                                   DeleteOutsideFolders(*ownership, FoldersOfTheUninstaller(), outcome);
                           }};
    if (installation) {
        steps << UninstallStep{"Record", [=](UninstallOutcome& outcome) {
                                   if (!outcome.Finished()) return;
                                   // A run stopped from here on still names what the record held.
                                   QStringList kept_outside;
                                   for (const KeptAside& kept : ownership->kept_aside) {
                                       if (kept.aside.startsWith('/')) kept_outside << kept.aside;
                                   }
                                   try {
                                       WriteUninstallerNote(*installation, kept_outside);
                                   } catch (const FileError&) {
                                       // then only the folder's files are named
                                   }
                                   if (!DeleteRecord(*installation, *ownership))
                                       outcome.stayed << installation->InstallPath + kInstalledFilesList;
                               }};
    }
    // A program that runs may delete its own file. Its menu entry goes after it, so that the entry stays as
    // long as there is a run to finish; the system folder and the one above it go when nothing else is there.
    steps << UninstallStep{"Itself", [=](UninstallOutcome& outcome) {
                               if (!outcome.Finished()) return;
                               const QString system = SystemFolder();
                               for (const QString& file : {FirstStartMarker(), UninstallerNoteFile(),
                                                           system + kUninstallerProgram}) {
                                   if (!KillFile(file)) outcome.stayed << file;
                               }
                               if (!outcome.stayed.isEmpty()) return;
                               outcome.stayed += DeleteUninstallerShortcuts(*ownership);
                               DeleteSystemFolders(*ownership, outcome);
                               DeleteOutsideFolders(*ownership, {}, outcome);
                           }};
    return steps;
}

UninstallOutcome Uninstall(const std::optional<Installation>& installation) {
    UninstallOutcome outcome;
    for (const UninstallStep& step : UninstallSteps(installation)) step.run(outcome);
    // A file that Setup kept aside in one of Tavu's folders is named by the record and by its folder.
    outcome.kept.removeDuplicates();
    outcome.stayed.removeDuplicates();
    return outcome;
}

}  // namespace tavu
