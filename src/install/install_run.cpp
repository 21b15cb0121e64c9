#include "install/install_run.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "install/delivery.h"
#include "install/ownership.h"
#include "install/shortcuts.h"
#include "platform/desktop_entry.h"
#include "platform/file_list.h"
#include "platform/key_file.h"
#include "platform/mime_apps.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/safe_file.h"
#include "platform/shell_command.h"
#include "platform/system_paths.h"
#include "platform/text_coding.h"
#include "recordfile/record_file.h"
#include "recordfile/store_error.h"
#include "saveas/save_template.h"
#include "services/associations.h"
#include "services/language.h"
#include "services/markers.h"
#include "services/product.h"

namespace tavu {
namespace {

// Beside Setup in the folder that it was started from: one record of the installation folder, the language,
// whether the installation step has ended, and then the folders that Setup made on the way to the folder.
const QString kStartedSetupNote = QStringLiteral("Setup.dat");
const QString kInstalledWord = QStringLiteral("INSTALLED");

struct SetupNote {
    StartedSetup setup;
    QStringList made_folders;
};

// Also that of a Setup that was stopped before it had recorded anything.
std::optional<SetupNote> ReadSetupNote(const QString& source_folder) {
    const QString path = source_folder + kStartedSetupNote;
    if (IsLink(path) || !IsOwnRecordFile(path)) return std::nullopt;
    try {
        const QList<Record> records = RecordFile::Parse(ReadFile(path)).Records(kAppendIndex);
        if (records.size() != 1) return std::nullopt;
        const Record& record = records.first();
        const QString folder = record.Column(1).Text();
        if (!folder.startsWith('/') || !folder.endsWith('/')) return std::nullopt;
        SetupNote note{
            {Installation(folder), record.Column(2).Text(), record.Column(3).Text() == kInstalledWord}, {}};
        for (qsizetype column = 4; column <= record.values.size(); ++column) {
            const QString made = record.Column(column).Text();
            if (made.startsWith('/') && made.endsWith('/') && folder.startsWith(made))
                note.made_folders << made;
        }
        return note;
    } catch (const FileError&) {
    } catch (const StoreError&) {
    }
    return std::nullopt;
}

// False where a file of the user's has the note's name: that is never written over.
bool WriteSetupNote(const QString& source_folder, const SetupNote& note) {
    const QString path = source_folder + kStartedSetupNote;
    if (NameIsTaken(path) && (IsLink(path) || !IsOwnRecordFile(path))) return false;
    RecordFile file(ProductHeader(), FileKey(), RecordFile::Layout::Append);
    QList<Value> values{Literal(note.setup.installation.InstallPath), Literal(note.setup.language),
                        Literal(note.setup.installed ? kInstalledWord : QString())};
    for (const QString& folder : note.made_folders) values << Literal(folder);
    file.Add(kAppendIndex, {.values = values});
    WriteFile(path, file.Serialize(), {.follow_link = false});
    return true;
}

// The folders on the way to the installation folder that are not there yet, the folder itself among them,
// each before those below it.
QStringList MissingFolders(const QString& install_path) {
    QStringList missing;
    for (QString folder = install_path; folder.size() > 1 && !NameIsTaken(WithoutSlash(folder));
         folder = GetFolderOfPath(WithoutSlash(folder))) {
        missing.prepend(folder);
    }
    return missing;
}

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

// Tavu's folders outside the installation folder, each before those below it. The way to them is the
// user's.
QStringList OutsideFolders() {
    const QString system = SystemFolder();
    return {GetFolderOfPath(WithoutSlash(system)), system};
}

// What the desktop is shown of the collection's type: its definition and its icon.
QString MimePackageFile() { return DataHome() + "mime/packages/application-x-tavu.xml"; }
QString MimeIconFile() { return DataHome() + "icons/hicolor/scalable/mimetypes/application-x-tavu.svg"; }

// One of the hidden entries that leads to one of Tavu's programs, of this installation or another.
bool IsOwnVerbEntry(const QString& path) {
    if (IsLink(path) || !FileExists(path)) return false;
    try {
        const KeyFile entry = KeyFile::Read(path);
        const ShellCommand command = ShellCommand::FromExecLine(entry.Value(kEntryGroup, "Exec"));
        return entry.Value(kEntryGroup, "NoDisplay") == "true" &&
               kInstalledPrograms.contains(GetFileName(command.program));
    } catch (const FileError&) {
        return false;
    }
}

bool IsOwnMimePackage(const QString& path) {
    try {
        const QByteArray bytes = ReadFile(path);
        return !IsLink(path) && bytes.contains(R"(<mime-type type="application/x-tavu">)") &&
               bytes.contains(R"(<glob pattern="*.tavu"/>)");
    } catch (const FileError&) {
        return false;
    }
}

// A copy of one of the icons that Tavu delivers, of this delivery or of the installation it replaces.
bool IsOwnMimeIcon(const QString& path, const QStringList& folders) {
    try {
        if (IsLink(path)) return false;
        const QByteArray bytes = ReadFile(path);
        for (const QString& folder : folders) {
            for (const QString& icon : kIconFiles) {
                if (FileExists(folder + icon) && ReadFile(folder + icon) == bytes) return true;
            }
        }
    } catch (const FileError&) {
    }
    return false;
}

class Mover {
public:
    Mover(const QString& source_folder, const Installation& installation, bool started_here,
          QStringList made_on_the_way)
        : source_folder_(source_folder),
          installation_(installation),
          made_on_the_way_(std::move(made_on_the_way)),
          ownership_(ReadOwnership(installation.InstallPath)),
          earlier_(ownership_.installed),
          resumed_(ownership_.unfinished || started_here),
          registered_uninstaller_(ReadRegistryValue(kUninstallKey, "UninstallString")) {}

    // Makes Tavu's folders, moves what of the user's lies in the work folders out of them, and makes way for
    // the files that the programs write as they run. Before any folder is made, the record says only which
    // of Tavu's folders were the user's, and that the work folders are still to be looked at: so a Setup that
    // is stopped at any moment and run again takes nothing of the user's for Tavu's, nor a folder that it
    // made for the user's. Throws FileError for what of the user's could not be moved out of Tavu's way:
    // then nothing may be installed.
    void Prepare() {
        // The way to the folder itself is the user's choice, links and all.
        if (!MakeFolderTree(installation_.InstallPath)) throw FileError(installation_.InstallPath, errno);
        for (const QString& folder : made_on_the_way_) {
            if (!ownership_.made_folders.contains(folder)) ownership_.made_folders << folder;
        }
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
        PrepareOutside();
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

    InstallOutcome& Outcome() {
        outcome_.kept_aside.clear();
        outcome_.links.clear();
        outcome_.moved_out.clear();
        for (const Told& told : told_) {
            const QString entry = told.path + " \u2192 " + told.new_place;
            outcome_.kept_aside << entry;
            if (told.link) outcome_.links.insert(entry, *told.link);
            if (told.moved) outcome_.moved_out << entry;
        }
        return outcome_;
    }

    // Before the preparation has ended, the record is written as it stands.
    void WriteRecordAsItIs() {
        try {
            if (prepared_) {
                Record();
            } else if (ownership_.recorded) {
                WriteOwnership(installation_.InstallPath, ownership_);
            }
        } catch (const FileError&) {
            // told with the record's own failure at the end
        }
    }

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
        // The installation folder itself, where Setup did not make it.
        if (!ownership_.made_folders.contains(installation_.InstallPath))
            ownership_.users_folders << installation_.InstallPath;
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
        for (const QString& folder : TavusOutsideFolders()) {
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
        for (const QString& folder : TavusFolders(installation_)) MakeOwnFolder(folder);
    }

    // A link or a file in its place is kept aside, and a real folder made.
    void MakeOwnFolder(const QString& folder) {
        const QString path = WithoutSlash(folder);
        if (NameIsTaken(path) && (IsLink(path) || !FolderExists(path)) && !KeepAsideFile(path))
            throw FileError(path, errno);
        if (!MakeFolder(path)) throw FileError(path, errno);
    }

    // Outside the installation folder the same holds for Tavu's places: a link or a file of the user's where
    // one of Tavu's folders or files goes is kept aside, and nothing is written through a link.
    void PrepareOutside() {
        for (const QString& folder : OutsideFolders()) MakeOwnFolder(folder);
        const QString entries = DataHome() + "applications/";
        QStringList in_the_way;
        for (const QString& name : ListAllButFolders(entries)) {
            if (IsVerbEntryName(name) && !IsOwnVerbEntry(entries + name)) in_the_way << entries + name;
        }
        if (NameIsTaken(MimePackageFile()) && !IsOwnMimePackage(MimePackageFile()))
            in_the_way << MimePackageFile();
        if (NameIsTaken(MimeIconFile()) &&
            !IsOwnMimeIcon(MimeIconFile(), {source_folder_, installation_.InstallPath})) {
            in_the_way << MimeIconFile();
        }
        for (const QString& path : in_the_way) {
            if (!KeepAsideFile(path)) throw FileError(path, errno);
        }
    }

    bool KeepAsideFile(const QString& path) {
        const auto link = LinkTarget(path);
        // Outside the folder only the record tells the user's file under its new name from any other, so
        // there the new name is recorded before the rename.
        const bool outside = !IsBelowFolder(path);
        // By this call: a Setup that was stopped may have recorded it already.
        std::optional<KeptAside> noted;
        const auto forget_noted = [&] {
            if (noted) ownership_.kept_aside.removeOne(*noted);
            noted.reset();
        };
        const auto note = [&](const QString& name) {
            if (!outside) return;
            forget_noted();
            const KeptAside entry{path, GetFolderOfPath(path) + name};
            if (!ownership_.kept_aside.contains(entry)) ownership_.kept_aside << *(noted = entry);
            WriteRecordAsItIs();
        };
        const auto new_name = KeepAside(path, note);
        if (!new_name) {
            forget_noted();
            return false;
        }
        const QString aside = GetFolderOfPath(path) + *new_name;
        if (!outside) ownership_.kept_aside << KeptAside{BelowFolder(path), BelowFolder(aside)};
        told_ << Told{BelowFolder(path), *new_name, link};
        try {
            Record();
        } catch (const FileError&) {
            // told with the record's own failure at the end
        }
        return true;
    }

    bool KeepOutOfWorkFolder(const QString& path) {
        const auto link = LinkTarget(path);
        const auto new_name = MoveUnderFreeName(path, installation_.InstallPath);
        if (!new_name) return false;
        // Whole, since it is no longer in the folder where the user left it.
        const QString new_path = installation_.InstallPath + *new_name;
        const QString below = BelowFolder(path);
        // One that was kept aside in the work folder a moment ago is told once, by the name the user gave it.
        const auto earlier = std::ranges::find_if(ownership_.kept_aside,
                                                  [&](const KeptAside& kept) { return kept.aside == below; });
        const auto told = std::ranges::find_if(
            told_, [&](const Told& that) { return GetFolderOfPath(that.path) + that.new_place == below; });
        if (earlier != ownership_.kept_aside.end() && told != told_.end()) {
            earlier->aside = *new_name;
            told->new_place = new_path;
            told->moved = true;
            return true;
        }
        ownership_.kept_aside << KeptAside{below, *new_name};
        told_ << Told{below, new_path, link, true};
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

    // And copies of the delivered ones. Outside the folder, the uninstaller that the registry names: a Setup
    // of Tavu's put it there.
    bool MayReplace(const Move& move) const {
        if (move.in_the_way != InTheWay::Replaced || IsLink(move.target)) return false;
        if (!IsBelowFolder(move.target) && move.target != registered_uninstaller_)
            return SameBytes(move.target, move.source);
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

    // What of the user's was kept aside, as the user is told of it.
    struct Told {
        QString path;       // below the folder, or whole outside it
        QString new_place;  // the new name, or the whole new path once moved
        std::optional<QString> link;
        bool moved = false;
    };

    const QString source_folder_;
    const Installation& installation_;
    // Those that this Setup or a stopped one from the same folder made, as the note beside Setup says.
    const QStringList made_on_the_way_;
    Ownership ownership_;
    const QStringList earlier_;
    // The record is that of a Setup that was stopped, or a Setup from the same folder began this one.
    const bool resumed_;
    const QString registered_uninstaller_;
    bool prepared_ = false;
    QList<Told> told_;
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

std::optional<StartedSetup> FindStartedSetup(const QString& source_folder) {
    const auto note = ReadSetupNote(source_folder);
    // A first Setup that was stopped before it recorded anything had moved nothing either.
    if (!note || !ReadOwnership(note->setup.installation.InstallPath).recorded) return std::nullopt;
    return note->setup;
}

bool DeliveryIsGone(const QString& source_folder) {
    return std::ranges::none_of(
        DeliveredFiles() + DeliveredLanguages() + QStringList{kUninstallerProgram},
        [&](const QString& file) { return NameIsTaken(source_folder + GetFileName(file)); });
}

bool CreatePath(QString& path) {
    if (!path.startsWith('/')) return false;
    path = WithSlash(AbsolutePath(path));
    if (path.size() > kLongestRegistryValue) return false;
    // The nearest folder that is there must let the missing ones be made in it.
    if (const QStringList missing = MissingFolders(path); !missing.isEmpty()) {
        const QString there = GetFolderOfPath(WithoutSlash(missing.first()));
        return FolderExists(there) && access(EncodeName(there).constData(), W_OK | X_OK) == 0;
    }
    try {
        const SafeFile trial(path + kViewerProgram, {.follow_link = false});
        return true;
    } catch (const FileError&) {
        return false;
    }
}

InstallOutcome Install(const QString& source_folder, const Installation& installation,
                       const InstallProgress& progress) {
    // Setup's own note and the shortcut jobs beside it are Tavu's too, so what a stopped write of them left
    // there goes as well.
    QList<TavusPlace> places = TavusPlaces(installation);
    for (const QString& name : {kStartedSetupNote, kShortcutJobsFile})
        places << TavusPlace{source_folder + name, TavusPlace::Kind::File};
    GuardPlaces(places);
    TidyLeftOverWrites();
    // This folder's delivery went here in part already: what is gone from it was moved by that Setup. One
    // whose installation step had ended moved all of it: a delivery here now is a new one.
    const auto started = FindStartedSetup(source_folder);
    const bool started_here =
        started && !started->installed && started->installation.InstallPath == installation.InstallPath;
    // Noted before any folder is made, so that a Setup started again after a stop knows those that this one
    // made on the way for Setup's, and not for the user's.
    SetupNote note{{installation, LanguageTable().name}, {}};
    if (const auto earlier = ReadSetupNote(source_folder);
        earlier && earlier->setup.installation.InstallPath == installation.InstallPath) {
        note.made_folders = earlier->made_folders;
    }
    for (const QString& folder : MissingFolders(installation.InstallPath)) {
        if (!note.made_folders.contains(folder)) note.made_folders << folder;
    }
    bool noted = false;
    try {
        noted = WriteSetupNote(source_folder, note);
    } catch (const FileError&) {
        // from a folder that may not be written, nothing is moved but copied
    }
    Mover mover(source_folder, installation, started_here, note.made_folders);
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
    // What remains is the shortcuts: started again from here, Setup makes them.
    if (noted && failed.isEmpty()) {
        note.setup.installed = true;
        try {
            WriteSetupNote(source_folder, note);
        } catch (const FileError&) {
            KillFile(source_folder + kStartedSetupNote);
        }
    }
    return mover.Outcome();
}

void EndStartedSetup(const QString& source_folder) {
    if (ReadSetupNote(source_folder)) KillFile(source_folder + kStartedSetupNote);
}

}  // namespace tavu
