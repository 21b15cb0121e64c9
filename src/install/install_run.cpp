#include "install/install_run.h"

#include <algorithm>
#include <cerrno>

#include "install/delivery.h"
#include "install/ownership.h"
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

// What becomes of a file that is in the way.
enum class InTheWay {
    Replaced,      // by the delivered one, when an earlier installation put it there
    KeptWhenOurs,  // the user's settings or templates of an earlier installation
    Kept,          // shared with other programs
};

struct Move {
    QString source;
    QString target;
    InTheWay in_the_way = InTheWay::Replaced;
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
            moves << Move{source_folder + name, SystemFolder() + installed, InTheWay::Kept};
        }
    }
    return moves;
}

QList<Move> PlanMoves(const QString& source_folder, const Installation& installation) {
    QList<Move> moves;
    for (const QString& file : DeliveredFiles()) {
        moves << Move{source_folder + GetFileName(file), installation.InstallPath + file,
                      kUserFiles.contains(file) ? InTheWay::KeptWhenOurs : InTheWay::Replaced,
                      kInstalledPrograms.contains(file)};
    }
    // Those of the delivery, also when one is missing from it, and any other beside them.
    QStringList languages = DeliveredLanguages();
    for (const QString& name : ListFiles(source_folder, {kLanguageExtension})) {
        if (!languages.contains(name)) languages << name;
    }
    for (const QString& name : languages)
        moves << Move{source_folder + name, installation.LanguageFolder + name};
    moves << Move{source_folder + kUninstallerProgram, SystemFolder() + kUninstallerProgram,
                  InTheWay::Replaced, true};
    return moves + SystemLibraryMoves(source_folder);
}

class Mover {
public:
    explicit Mover(const Installation& installation)
        : installation_(installation),
          ownership_(ReadOwnership(installation.InstallPath)),
          earlier_(ownership_.installed),
          resumed_(ownership_.unfinished) {}

    // Makes Tavu's folders, moves what of the user's lies in the work folders out of them, and makes way for
    // the files that the programs write as they run. Before any folder is made, the record says only which
    // of Tavu's folders were the user's, and that the work folders are still to be looked at: so a Setup that
    // is stopped at any moment and run again takes nothing of the user's for Tavu's, nor a folder that it
    // made for the user's. Throws FileError for what of the user's could not be moved out of Tavu's way:
    // then nothing may be installed.
    void Prepare() {
        // The way to the folder itself is the user's choice, links and all.
        if (!MakeFolderTree(installation_.InstallPath)) throw FileError(installation_.InstallPath, errno);
        const QString record = installation_.InstallPath + kInstalledFilesList;
        // A user's file of that name that cannot be kept aside is not written over.
        if (NameIsTaken(record) && !ownership_.recorded && !KeepAsideFile(record))
            throw FileError(record, errno);
        if (!ownership_.known) RecordUsersFolders();
        MakeFolders();
        // The programs empty their work folders as they run, so what of the user's lies there is kept out of
        // them, in the installation folder.
        if (!ownership_.known) {
            for (const QString& folder : WorkFolders(installation_)) {
                for (const QString& name : ListAllButFolders(folder)) {
                    if (!KeepOutOfWorkFolder(folder + name)) throw FileError(folder + name, errno);
                }
            }
        }
        for (const QString& path : RunTimeFiles(installation_)) {
            // Those of an earlier installation are Tavu's, unless they are damaged.
            const bool ours =
                ownership_.known && !IsLink(path) && (!HasExtension(path, ".dat") || IsOwnRecordFile(path));
            if (NameIsTaken(path) && !ours && !KeepAsideFile(path)) throw FileError(path, errno);
        }
        ownership_.known = ownership_.recorded = ownership_.unfinished = true;
        prepared_ = true;
    }

    // The record of a Setup that has ended. Throws FileError.
    void Finish() {
        ownership_.unfinished = false;
        Record();
    }

    // True when the file is in place afterwards.
    bool Perform(const Move& move) {
        // A link is the user's, also where it leads to a file of Tavu's.
        const auto target = IsLink(move.target) ? std::nullopt : StampOf(move.target);
        if (target && target == StampOf(move.source)) return Installed(move);  // into the source folder
        // A Setup that was stopped had moved it already. Missing from a whole delivery, it is not in place.
        if (target && !NameIsTaken(move.source) && resumed_ && IsOurs(move)) return Installed(move);
        try {
            if (NameIsTaken(move.target) && !MayReplace(move)) {
                if (move.in_the_way != InTheWay::Replaced && Keeps(move)) {
                    KillFile(move.source);
                    return Installed(move);
                }
                if (!KeepAsideFile(move.target)) return false;
            }
            Installed(move);
            CopyFile(move.source, move.target, {.follow_link = false, .executable = move.executable});
        } catch (const FileError&) {
            if (!NameIsTaken(move.target)) ownership_.installed.removeAll(BelowFolder(move.target));
            return false;
        }
        KillFile(move.source);
        return true;
    }

    InstallOutcome& Outcome() { return outcome_; }

    // The note beside the uninstaller. A user's file of its name is kept aside.
    bool NoteInstallation() {
        const QString note = UninstallerNoteFile();
        if (NameIsTaken(note) && (IsLink(note) || !IsOwnRecordFile(note)) && !KeepAsideFile(note))
            return false;
        try {
            WriteUninstallerNote(installation_);
            return true;
        } catch (const FileError&) {
            return false;
        }
    }

    // Also those of an earlier installation that are still there. Throws FileError.
    void Record() {
        if (!prepared_) return;
        Ownership ownership = ownership_;
        ownership.installed.clear();
        for (const QString& file : ownership_.installed) {
            if (!ownership.installed.contains(file) &&
                (NameIsTaken(installation_.InstallPath + file) || !earlier_.contains(file))) {
                ownership.installed << file;
            }
        }
        WriteOwnership(installation_.InstallPath, ownership);
    }

private:
    // Those of Tavu's folders that were there before are the user's: real folders, reached through no link
    // below the installation folder. A work folder is Tavu's from now on, since what of the user's was in it
    // is moved out. A stopped Setup had recorded them before it made any folder. Where the record cannot be
    // written, a Setup that is stopped before its next record takes the folders that it made for the user's.
    void RecordUsersFolders() {
        if (ownership_.recorded) return;
        QStringList not_real;  // and so neither is any folder below it
        for (const QString& folder : TavusFolders(installation_)) {
            const QString path = WithoutSlash(folder);
            const auto below = [&](const QString& parent) { return folder.startsWith(parent); };
            if (std::ranges::any_of(not_real, below) || IsLink(path) || !FolderExists(path)) {
                not_real << folder;
            } else if (!WorkFolders(installation_).contains(folder)) {
                ownership_.users_folders << BelowFolder(folder);
            }
        }
        // And those outside it, so that the uninstaller takes away the ones that Setup made, and no other.
        for (const QString& folder : OutsideFolders()) {
            if (!IsLink(WithoutSlash(folder)) && FolderExists(folder)) ownership_.users_folders << folder;
        }
        ownership_.outside_known = true;
        try {
            WriteOwnership(installation_.InstallPath, ownership_);
            ownership_.recorded = true;
        } catch (const FileError&) {
            // told with the record's own failure after the preparation
        }
    }

    // Parents first, so that no folder is made through a link.
    void MakeFolders() {
        for (const QString& folder : TavusFolders(installation_)) {
            const QString path = WithoutSlash(folder);
            if (NameIsTaken(path) && (IsLink(path) || !FolderExists(path)) && !KeepAsideFile(path))
                throw FileError(path, errno);
            if (!MakeFolder(path)) throw FileError(path, errno);
        }
    }

    bool KeepAsideFile(const QString& path) {
        const auto new_name = KeepAside(path);
        if (!new_name) return false;
        const QString aside = GetFolderOfPath(path) + *new_name;
        ownership_.kept_aside << KeptAside{BelowFolder(path), BelowFolder(aside)};
        outcome_.kept_aside << BelowFolder(path) + " \u2192 " + *new_name;
        try {
            Record();
        } catch (const FileError&) {
            // told with the record's own failure at the end
        }
        return true;
    }

    bool KeepOutOfWorkFolder(const QString& path) {
        const auto new_name = MoveUnderFreeName(path, installation_.InstallPath);
        if (!new_name) return false;
        ownership_.kept_aside << KeptAside{BelowFolder(path), *new_name};
        // Whole, since it is no longer in the folder where the user left it.
        outcome_.kept_aside << BelowFolder(path) + " \u2192 " + installation_.InstallPath + *new_name;
        return true;
    }

    bool Keeps(const Move& move) const {
        return move.in_the_way == InTheWay::Kept || (!IsLink(move.target) && IsOwnRecordFile(move.target));
    }

    // Ours are the files of an earlier installation and those outside the installation folder.
    bool IsOurs(const Move& move) const {
        return move.in_the_way != InTheWay::Kept &&
               (!IsBelowFolder(move.target) || earlier_.contains(BelowFolder(move.target)));
    }

    // And copies of the delivered ones.
    bool MayReplace(const Move& move) const {
        if (move.in_the_way != InTheWay::Replaced || IsLink(move.target)) return false;
        return IsOurs(move) || SameBytes(move.target, move.source);
    }

    static bool SameBytes(const QString& one, const QString& other) {
        try {
            return FileSize(one) == FileSize(other) && ReadFile(one) == ReadFile(other);
        } catch (const FileError&) {
            return false;
        }
    }

    bool IsBelowFolder(const QString& path) const { return path.startsWith(installation_.InstallPath); }
    QString BelowFolder(const QString& path) const {
        return IsBelowFolder(path) ? path.sliced(installation_.InstallPath.size()) : path;
    }

    // Recorded before the copy, so that one that a kill leaves half made is still Tavu's.
    bool Installed(const Move& move) {
        const QString file = BelowFolder(move.target);
        if (IsBelowFolder(move.target) && !ownership_.installed.contains(file)) {
            ownership_.installed << file;
            try {
                Record();
            } catch (const FileError&) {
            }
        }
        return true;
    }

    const Installation& installation_;
    Ownership ownership_;
    const QStringList earlier_;
    const bool resumed_;  // the record is that of a Setup that was stopped
    bool prepared_ = false;
    InstallOutcome outcome_;
};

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

InstallOutcome Install(const QString& source_folder, const Installation& installation,
                       const InstallProgress& progress) {
    Mover mover(installation);
    QStringList& failed = mover.Outcome().failed;
    try {
        mover.Prepare();
    } catch (const FileError& error) {
        failed << error.Path();
        mover.Outcome().stopped = true;
        return mover.Outcome();
    }
    // Without a record, what is installed is not known for Tavu's; that is named, and the run goes on.
    const auto record = [&](const std::function<void()>& write) {
        try {
            write();
        } catch (const FileError&) {
            if (!failed.contains(kInstalledFilesList)) failed << kInstalledFilesList;
        }
    };
    record([&] { mover.Record(); });
    DeleteFirstStartMarker();
    const QList<Move> moves = PlanMoves(source_folder, installation);
    int done = 0;
    for (const Move& move : moves) {
        if (!mover.Perform(move)) failed << GetFileName(move.source);
        progress(++done, static_cast<int>(moves.size()));
    }
    record([&] { mover.Record(); });
    const QString& settings_file = kUserFiles.first();
    if (!failed.contains(settings_file) &&
        !Settings(installation.InstallPath).SetLanguage(LanguageTable().name)) {
        failed << settings_file;
    }

    // Also where the registry cannot be written, the uninstaller then finds what it is to remove.
    if (!mover.NoteInstallation()) failed << UninstallerNoteFile();
    if (!RegisterFolder(installation)) failed << RegistryFile();
    if (!RegisterVerbs(installation, InstalledMenu(installation))) failed << MimeAppsFile();
    record([&] { mover.Finish(); });
    return mover.Outcome();
}

}  // namespace tavu
