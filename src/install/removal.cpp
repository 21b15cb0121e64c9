#include "install/removal.h"

#include "install/delivery.h"
#include "picture/picture_types.h"
#include "platform/file_list.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "services/help_page.h"
#include "services/language.h"
#include "services/product.h"

namespace tavu {
namespace {

const QStringList kWrittenFiles{"Association.dat", "Contacts.dat", "Translate.dat"};

// By name, because the installation may share its Temp folder with the user.
const QStringList kTempFiles{"Dbklik.dat", "Mail.dat", "SaveAs.dat", "SaveAsErr.dat", "Slideshow.dat"};

QStringList WorkFolders(const Installation& at) {
    return {at.CompressFolder, at.ComprTempFolder, at.CollectionFolder,
            at.MailFolder,     at.ToSendFolder,    at.QueueFolder};
}

// Folders end in a slash.
QStringList KnownPaths(const Installation& at) {
    QStringList paths{at.LanguageFolder, at.HelpFolder, at.HelpImagesFolder, at.TempFolder, HelpPagePath(at)};
    // Setup and Linkor are there when Tavu was installed into the folder of its delivery.
    const QStringList files = DeliveredFiles() + kWrittenFiles + QStringList{kSetupProgram, kLinkorProgram};
    for (const QString& file : files) paths << at.InstallPath + file;
    for (const QString& file : kTempFiles) paths << at.TempFolder + file;
    return paths + WorkFolders(at);
}

// The work folders hold copies of photos, collections made of those, and the jobs of Template.
bool IsWorkFile(const QString& path) {
    return PictureTypeOf(path) != PictureType::Other || HasExtension(path, kCollectionExtension) ||
           HasExtension(path, ".tmp");
}

QStringList DeleteBelow(const QString& folder, const std::function<bool(const QString&)>& is_ours) {
    QStringList stayed;
    for (const QString& name : ListFolders(folder)) {
        if (is_ours(folder + name + '/')) stayed += DeleteBelow(folder + name + '/', is_ours);
    }
    FileList files;
    if (!files.SetFolder(folder) && FolderExists(folder)) stayed << folder;
    for (const QString& name : files.Names()) {
        if (is_ours(folder + name) && !KillFile(folder + name)) stayed << folder + name;
    }
    RemoveFolder(WithoutSlash(folder));
    return stayed;
}

}  // namespace

QStringList DeleteFolderTree(const QString& folder, const std::function<bool(const QString&)>& is_ours) {
    return IsLink(WithoutSlash(folder)) ? QStringList() : DeleteBelow(WithSlash(folder), is_ours);
}

QStringList DeleteInstallation(const Installation& installation) {
    const QStringList known = KnownPaths(installation);
    const QStringList work_folders = WorkFolders(installation);
    // The way to the folder may well be a link: it is the one that the user gave Setup.
    return DeleteBelow(installation.InstallPath, [&](const QString& path) {
        const QString folder = GetFolderOfPath(path);
        if (known.contains(path)) return true;
        if (folder == installation.LanguageFolder) return HasExtension(path, kLanguageExtension);
        return work_folders.contains(folder) && IsWorkFile(path);
    });
}

}  // namespace tavu
