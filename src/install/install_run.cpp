#include "install/install_run.h"

#include "install/delivery.h"
#include "platform/file_list.h"
#include "platform/mime_apps.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/safe_file.h"
#include "saveas/save_template.h"
#include "services/associations.h"
#include "services/language.h"
#include "services/markers.h"

namespace tavu {
namespace {

struct Move {
    QString source;
    QString target;
    bool keeps_target = false;  // one that is there already
    bool executable = false;
};

// Shared with other programs, so never replaced. A delivery need not hold them.
QList<Move> SystemLibraryMoves(const QString& source_folder) {
    const std::pair<QString, QString> libraries[] = {{"MSVBVM60.DLL", "MSVBVM60.DLL"},
                                                     {"TAVU.DAT", "ijl15.dll"}};
    QList<Move> moves;
    for (const QString& name : ListFiles(source_folder)) {
        for (const auto& [delivered, installed] : libraries) {
            if (name.toUpper() != delivered) continue;
            moves << Move{source_folder + name, SystemFolder() + installed, true};
        }
    }
    return moves;
}

QList<Move> PlanMoves(const QString& source_folder, const Installation& installation) {
    QList<Move> moves;
    for (const QString& file : DeliveredFiles()) {
        moves << Move{source_folder + GetFileName(file), installation.InstallPath + file,
                      kUserFiles.contains(file), kInstalledPrograms.contains(file)};
    }
    for (const QString& name : ListFiles(source_folder, {kLanguageExtension})) {
        moves << Move{source_folder + name, installation.LanguageFolder + name};
    }
    moves << Move{source_folder + kUninstallerProgram, SystemFolder() + kUninstallerProgram, false, true};
    return moves + SystemLibraryMoves(source_folder);
}

// True when the file is in place afterwards.
bool Perform(const Move& move) {
    const auto target = StampOf(move.target);
    if (target && target == StampOf(move.source)) return true;  // installing into the source folder
    try {
        if (!move.keeps_target || !FileExists(move.target)) {
            CopyFile(move.source, move.target, {.follow_link = false, .executable = move.executable});
        }
    } catch (const FileError&) {
        return false;
    }
    KillFile(move.source);
    return true;
}

// A first installation has the delivered verbs; a later one those that the user has chosen since.
ContextMenu InstalledMenu(const Installation& installation) {
    return {ShownVerbs(Settings(installation.InstallPath)),
            Templates(installation.InstallPath).NamesInMenu()};
}

bool RegisterFolder(const Installation& installation) {
    RegistryBatch batch;
    RegisterInstallation(installation);
    CreateRegistryKey(kUninstallKey);
    WriteRegistryValue(kUninstallKey, "DisplayName", "Tavu");
    WriteRegistryValue(kUninstallKey, "UninstallString", SystemFolder() + kUninstallerProgram);
    return batch.Commit();
}

bool RegisterVerbs(const Installation& installation, const ContextMenu& menu) {
    RegistryBatch batch;
    // Those of an earlier installation may lead to another folder.
    UnregisterFileTypes();
    RegisterFileTypes(installation);
    for (const PictureType type : kPictureTypes) UpdateContextMenu(installation, menu, type);
    return batch.Commit();
}

}  // namespace

bool CreatePath(QString& path) {
    if (!path.startsWith('/')) return false;
    path = WithSlash(AbsolutePath(path));
    if (path.size() > kLongestRegistryValue || !MakeFolderTree(path)) return false;
    try {
        const SafeFile trial(path + kViewerProgram, {.follow_link = false});
        return true;
    } catch (const FileError&) {
        return false;
    }
}

QStringList Install(const QString& source_folder, const Installation& installation,
                    const InstallProgress& progress) {
    MakeFolderTree(installation.HelpImagesFolder);
    CreateTempFolders(installation);
    DeleteFirstStartMarker();

    QStringList failed;
    const QList<Move> moves = PlanMoves(source_folder, installation);
    int done = 0;
    for (const Move& move : moves) {
        if (!Perform(move)) failed << GetFileName(move.source);
        progress(++done, static_cast<int>(moves.size()));
    }
    const QString& settings_file = kUserFiles.first();
    if (!failed.contains(settings_file) &&
        !Settings(installation.InstallPath).SetLanguage(LanguageTable().name)) {
        failed << settings_file;
    }

    if (!RegisterFolder(installation)) failed << RegistryFile();
    if (!RegisterVerbs(installation, InstalledMenu(installation))) failed << MimeAppsFile();
    return failed;
}

}  // namespace tavu
