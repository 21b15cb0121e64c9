#include "install/removal.h"

#include <algorithm>

#include "install/delivery.h"
#include "platform/file_list.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace tavu {
namespace {

struct Visit {
    std::function<bool(const QString&)> is_ours;
    // Whether a file that stays here is the user's, to be named.
    std::function<bool(const QString&)> is_told;
    std::function<bool(const QString&)> is_entered;
    std::function<bool(const QString&)> is_removed;  // a folder, once it is empty
    RemovalOutcome outcome;
};

void DeleteBelow(const QString& folder, Visit& visit) {
    for (const QString& name : ListFolders(folder)) {
        const QString subfolder = folder + name + '/';
        if (visit.is_entered(subfolder) && !IsLink(WithoutSlash(subfolder))) {
            DeleteBelow(subfolder, visit);
        } else if (visit.is_told(subfolder)) {
            visit.outcome.kept << subfolder;
        }
    }
    FileList files;
    if (!files.SetFolder(folder) && FolderExists(folder)) visit.outcome.stayed << folder;
    for (const QString& name : files.Names()) {
        const QString path = folder + name;
        if (!visit.is_ours(path)) {
            if (visit.is_told(path)) visit.outcome.kept << path;
        } else if (!KillFile(path)) {
            visit.outcome.stayed << path;
        }
    }
    // Links that lead to a folder or nowhere are the user's as well.
    for (const QString& name : ListAllButFolders(folder)) {
        if (!files.Names().contains(name) && visit.is_told(folder + name))
            visit.outcome.kept << folder + name;
    }
    if (visit.is_removed(folder)) RemoveFolder(WithoutSlash(folder));
}

}  // namespace

RemovalOutcome DeleteInstallation(const Installation& installation, const Ownership& ownership) {
    const QStringList folders = TavusFolders(installation);
    const QString record = installation.InstallPath + kInstalledFilesList;
    Visit visit{
        .is_ours =
            [&](const QString& path) { return path != record && IsTavus(installation, ownership, path); },
        .is_told = [&](const QString& path) { return path != record || !ownership.recorded; },
        .is_entered = [&](const QString& folder) { return folders.contains(folder); },
        .is_removed =
            [&](const QString& folder) {
                return folder == installation.InstallPath || IsTavusFolder(installation, ownership, folder);
            },
        .outcome = {}};
    // The way to the folder may well be a link: it is the one that the user gave Setup.
    DeleteBelow(installation.InstallPath, visit);
    return visit.outcome;
}

bool DeleteRecord(const Installation& installation, const Ownership& ownership) {
    if (ownership.recorded && !KillFile(installation.InstallPath + kInstalledFilesList)) return false;
    // The folder goes once it is empty, unless it was there before Setup; so do the folders that Setup made
    // on the way to it, and no other.
    if (!ownership.users_folders.contains(installation.InstallPath))
        RemoveFolder(WithoutSlash(installation.InstallPath));
    QStringList made = ownership.made_folders;
    std::ranges::sort(made, std::ranges::greater(), &QString::size);
    for (const QString& folder : made) RemoveFolder(WithoutSlash(folder));
    return true;
}

}  // namespace tavu
