#include "install/removal.h"

#include <QRegularExpression>

#include "install/delivery.h"
#include "picture/picture_types.h"
#include "platform/file_list.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "services/help_page.h"
#include "services/language.h"
#include "services/markers.h"
#include "services/product.h"

namespace tavu {
namespace {

// Record files that Tavu makes when they are first needed.
const QStringList kWrittenFiles{"Association.dat", "Contacts.dat", "Translate.dat"};

// By name, because the installation may share its Temp folder with the user.
const QStringList kTempFiles{"Dbklik.dat", "Mail.dat", "SaveAs.dat", "SaveAsErr.dat", "Slideshow.dat"};

QStringList WorkFolders(const Installation& at) {
    return {at.CompressFolder, at.ComprTempFolder, at.CollectionFolder,
            at.MailFolder,     at.ToSendFolder,    at.QueueFolder};
}

// Folders end in a slash.
QStringList KnownFolders(const Installation& at) {
    return QStringList{at.LanguageFolder, at.HelpFolder, at.HelpImagesFolder, at.TempFolder} +
           WorkFolders(at);
}

// The files that go by their names alone.
QStringList KnownFiles(const Installation& at) {
    QStringList paths{HelpPagePath(at), at.InstallPath + kInstalledFilesList};
    // Setup and Linkor are there when Tavu was installed into the folder of its delivery.
    for (const QString& file : {kSetupProgram, kLinkorProgram}) paths << at.InstallPath + file;
    for (const QString& file : kTempFiles) paths << at.TempFolder + file;
    return paths;
}

// The work folders hold what Tavu is busy with. Photos that nothing of Tavu's holds, as the marker of the
// mail folder tells, are the user's: someone put them there.
bool IsWorkFile(const Installation& at, const QString& path, bool mail_folder_held) {
    const QString folder = GetFolderOfPath(path);
    if (folder == at.QueueFolder) return HasExtension(path, ".tmp");
    const bool photo_or_collection =
        PictureTypeOf(path) != PictureType::Other || HasExtension(path, kCollectionExtension);
    return photo_or_collection && mail_folder_held && (folder == at.MailFolder || folder == at.ToSendFolder);
}

// One of Tavu's names, or the name under which Setup kept a user's file of that name aside
// ("Settings_1.dat").
bool BearsNameOfOurs(const QString& name) {
    const auto is_ours = [](const QString& candidate) {
        return DeliveredFiles().contains(candidate) || kWrittenFiles.contains(candidate);
    };
    static const QRegularExpression kept_aside(R"(^(.+)_\d+(\.[^.]*)?$)");
    const QRegularExpressionMatch match = kept_aside.match(name);
    return is_ours(name) || (match.hasMatch() && is_ours(match.captured(1) + match.captured(2)));
}

struct Visit {
    const std::function<bool(const QString&)>& is_ours;
    // Whether a file of the user's that stays here is worth naming.
    const std::function<bool(const QString&)>& is_told;
    RemovalOutcome outcome;
};

void DeleteBelow(const QString& folder, Visit& visit) {
    for (const QString& name : ListFolders(folder)) {
        const QString subfolder = folder + name + '/';
        if (visit.is_ours(subfolder)) {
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

QStringList DeleteFolderTree(const QString& folder, const std::function<bool(const QString&)>& is_ours) {
    if (IsLink(WithoutSlash(folder))) return {};
    const auto is_told = [](const QString& /*path*/) { return false; };
    Visit visit{is_ours, is_told, {}};
    DeleteBelow(WithSlash(folder), visit);
    return visit.outcome.stayed;
}

RemovalOutcome DeleteInstallation(const Installation& installation, const QStringList& installed_files) {
    const QStringList folders = KnownFolders(installation);
    const QStringList files = KnownFiles(installation);
    QStringList installed;
    for (const QString& file : installed_files) installed << installation.InstallPath + file;
    const bool mail_folder_held = ReadMailMarker(installation) != MailFolderHolder::Nobody;

    const auto is_ours = [&](const QString& path) {
        const QString folder = GetFolderOfPath(path);
        if (folders.contains(path) || files.contains(path) || installed.contains(path)) return true;
        if (folder == installation.InstallPath && kWrittenFiles.contains(GetFileName(path))) {
            return IsOwnRecordFile(path);
        }
        if (folder == installation.LanguageFolder) return HasExtension(path, kLanguageExtension);
        return WorkFolders(installation).contains(folder) && IsWorkFile(installation, path, mail_folder_held);
    };
    // The folder may be the user's home: only what lies in Tavu's own folders, or bears the name of one of
    // its files, is named.
    const auto is_told = [&](const QString& path) {
        return GetFolderOfPath(WithoutSlash(path)) != installation.InstallPath ||
               BearsNameOfOurs(GetFileName(WithoutSlash(path)));
    };
    // The way to the folder may well be a link: it is the one that the user gave Setup.
    Visit visit{is_ours, is_told, {}};
    DeleteBelow(installation.InstallPath, visit);
    return visit.outcome;
}

}  // namespace tavu
