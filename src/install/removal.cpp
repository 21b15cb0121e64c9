#include "install/removal.h"

#include <QRegularExpression>

#include "install/delivery.h"
#include "platform/file_list.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace tavu {
namespace {

// Folders end in a slash.
QStringList TavusFolders(const Installation& at) {
    return QStringList{at.LanguageFolder, at.HelpFolder, at.HelpImagesFolder, at.TempFolder} +
           WorkFolders(at);
}

// One of Tavu's names, or the name under which Setup keeps a user's file of that name aside
// ("Settings_1.dat").
bool BearsNameOfOurs(const QString& name, const QStringList& names) {
    static const QRegularExpression kept_aside(R"(^(.+)_\d+(\.[^.]*)?$)");
    const QRegularExpressionMatch match = kept_aside.match(name);
    return names.contains(name) ||
           (match.hasMatch() && names.contains(match.captured(1) + match.captured(2)));
}

struct Visit {
    std::function<bool(const QString&)> is_ours;
    // Whether a file of the user's that stays here is worth naming.
    std::function<bool(const QString&)> is_told;
    std::function<bool(const QString&)> is_entered;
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
    RemoveFolder(WithoutSlash(folder));
}

}  // namespace

RemovalOutcome DeleteInstallation(const Installation& installation, const Ownership& ownership) {
    const QStringList folders = TavusFolders(installation);
    const QString record = installation.InstallPath + kInstalledFilesList;
    QStringList names = DeliveredFiles() << kSetupProgram << kLinkorProgram << kInstalledFilesList;
    for (const QString& path : RunTimeFiles(installation)) names << GetFileName(path);
    QStringList aside;
    for (const KeptAside& kept : ownership.kept_aside) aside << installation.InstallPath + kept.aside;

    Visit visit{
        .is_ours =
            [&](const QString& path) { return path != record && IsTavus(installation, ownership, path); },
        // The folder may be the user's home: only what lies in Tavu's own folders, bears the name of one of
        // its files or was kept aside by Setup is named.
        .is_told =
            [&](const QString& path) {
                return (path != record || !ownership.recorded) &&
                       (GetFolderOfPath(WithoutSlash(path)) != installation.InstallPath ||
                        aside.contains(path) || BearsNameOfOurs(GetFileName(WithoutSlash(path)), names));
            },
        .is_entered = [&](const QString& folder) { return folders.contains(folder); },
        .outcome = {}};
    // The way to the folder may well be a link: it is the one that the user gave Setup.
    DeleteBelow(installation.InstallPath, visit);
    if (ownership.recorded && visit.outcome.stayed.isEmpty()) {
        if (KillFile(record)) {
            RemoveFolder(WithoutSlash(installation.InstallPath));
        } else {
            visit.outcome.stayed << record;
        }
    }
    return visit.outcome;
}

}  // namespace tavu
