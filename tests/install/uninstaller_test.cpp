#include <unistd.h>

#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include <csignal>

#include "install/delivery.h"
#include "install/shortcuts.h"
#include "install/uninstall_run.h"
#include "install/uninstaller_window.h"
#include "platform/desktop_mirror.h"
#include "platform/locks.h"
#include "platform/mime_apps.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/system_paths.h"
#include "recordfile/indexed_file.h"
#include "recordfile/store_error.h"
#include "services/associations.h"
#include "services/contacts.h"
#include "services/help_page.h"
#include "services/markers.h"
#include "setup_fixture.h"

namespace tavu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

// Every file and folder where Tavu writes outside its folder, with the bytes of each file; folders end in a
// slash. A desktop has its applications folder before anything is installed.
QMap<QString, QByteArray> DesktopFiles() {
    MakeFolderTree(DataHome() + "applications");
    QMap<QString, QByteArray> entries;
    for (const QString& folder : {ConfigHome(), DataHome()}) {
        for (QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString path = it.next();
            const bool is_folder = it.fileInfo().isDir() && !it.fileInfo().isSymLink();
            entries.insert(path + (is_folder ? "/" : ""), is_folder ? QByteArray() : ReadFile(path));
        }
    }
    return entries;
}

// The uninstaller's place, named without making it as SystemFolder() does.
QString UninstallerFile() { return DataHome() + "kestrane/system/" + kUninstallerProgram; }

class Uninstaller : public DeliveryTest {
protected:
    bool Run(Qt::Key key, const QString& message = {}) {
        UseLanguage({});
        ScriptedUser user;
        user.In("Form1", [&](QWidget& window) { QTest::keyClick(window.focusWidget(), key); });
        if (!message.isEmpty()) user.Reads(message);
        return RunUninstaller();
    }
};

TEST_F(Uninstaller, LeavesNoTraceOnTheDesktopOrInTheFolder) {
    ChooseDefault("image/jpeg", album);
    const QByteArray choices = ReadFile(MimeAppsFile());
    const auto desktop_before = DesktopFiles();
    InstallInto(at, "Nederlands");
    KillFile(source + "Linkor");
    OrderShortcuts(source, at, MenuShortcuts(at) << DesktopShortcut(at));
    TakeOver(at, {{Verb::Email}, {"Mine"}}, PictureType::Jpeg);
    TakeOver(at, {{Verb::Email}, {"Mine"}}, PictureType::Gif);
    Contacts(at.InstallPath).Add({"A", "a@example.org"});
    WriteHelpPage(at);
    WriteFirstStartMarker();
    WriteMailMarker(at, MailFolderHolder::Selection);
    for (const QString& work_file :
         {at.MailFolder + "a.JPG", at.ToSendFolder + "a.Tavu", at.QueueFolder + "a.tmp"}) {
        WriteFile(work_file, "x");
    }

    const auto before = FileStampsBelow(HomeFolder());
    EXPECT_TRUE(Run(Qt::Key_Escape));
    EXPECT_TRUE(FileStampsBelow(HomeFolder()) == before);

    EXPECT_TRUE(Run(Qt::Key_Return, Tr(Text::UninstallDone)));
    EXPECT_FALSE(NameIsTaken(at.InstallPath));
    EXPECT_FALSE(NameIsTaken(DesktopFolder())) << "Setup made it";
    // The registry, its locks, the system folders, the MIME type and its cache: all gone with their folders.
    EXPECT_EQ(DesktopFiles(), desktop_before);
    WriteFile(InHome("a.tavu"), "text");
    EXPECT_EQ(MimeTypeOfFile(InHome("a.tavu")), "text/plain");
    EXPECT_FALSE(RegisteredInstallation());
    EXPECT_FALSE(ReadRegistry().HasKey(kUninstallKey));
}

TEST_F(Uninstaller, LeavesTheUsersOwnFilesAndFollowsNoLink) {
    const Installation pictures(InHome("Pictures/"));
    const QStringList own{
        "holiday.jpg", "Temp/Temp.jpg",          "Temp/Mail/letter.txt",    "Help/Images/mine.jpg",
        "2024/Tavu",   "Temp/Mail/2024/old.jpg", "Language Files/notes.txt"};
    for (const QString& file : own) WriteFile(InHome("Pictures/" + file), "mine");
    MakeFolder(pictures.InstallPath + "empty");
    InstallInto(pictures);
    const QString elsewhere = InHome("elsewhere/");
    WriteFile(elsewhere + "precious.jpg", "mine");
    RemoveFolder(pictures.CollectionFolder);
    QFile::link(elsewhere, WithoutSlash(pictures.CollectionFolder));
    QFile::link(elsewhere + "precious.jpg", pictures.MailFolder + "link.jpg");

    EXPECT_TRUE(Run(Qt::Key_Return, Tr(Text::UninstallDone)));
    // Setup had kept the letter out of the work folder, whose files the programs delete.
    QStringList after = own;
    after.replaceInStrings("Temp/Mail/letter.txt", "letter.txt");
    EXPECT_THAT(FilesBelow(pictures.InstallPath),
                UnorderedElementsAreArray(after + QStringList{"Temp/Mail/link.jpg"}));
    EXPECT_TRUE(FolderExists(pictures.InstallPath + "empty"));
    EXPECT_THAT(FilesBelow(elsewhere), ElementsAre("precious.jpg"));
}

// The user's files in a folder that Tavu is installed into, some with the names of Tavu's own or in its
// folders, and the names under which Setup keeps those that are in its way.
const std::pair<const char*, const char*> kUsersFiles[] = {
    {"holiday.jpg", nullptr},
    {"Setup", nullptr},
    {"Linkor", nullptr},
    {"Language Files/Mine.lng", nullptr},
    {"Temp/Mail/mine.jpg", "mine.jpg"},
    {"Temp/Verzamel/notes.txt", "notes.txt"},
    {"Temp/Mail/ToSend/holiday.jpg", "holiday_1.jpg"},
    {"Installed.dat", "Installed_1.dat"},
    {"Settings.dat", "Settings_1.dat"},
    {"Tavu", "Tavu_1"},
    {"Contacts.dat", "Contacts_1.dat"},
    {"Help/tavu_help.htm", "Help/tavu_help_1.htm"},
    {"Help/Images/main_screen.jpg", "Help/Images/main_screen_1.jpg"},
    {"Temp/Mail.dat", "Temp/Mail_1.dat"},
    {"Temp/Dbklik.dat", "Temp/Dbklik_1.dat"},
};

// Where each of the user's files is after Setup, with its bytes.
QMap<QString, QByteArray> WriteUsersFiles(const QString& folder) {
    QMap<QString, QByteArray> files;
    for (const auto& [file, aside] : kUsersFiles) {
        const QByteArray bytes = QByteArray("mine: ") + file;
        MakeFolderTree(GetFolderOfPath(folder + file));
        WriteFile(folder + file, bytes);
        files.insert(aside ? aside : file, bytes);
    }
    return files;
}

// What the programs make as they work: a collection viewed, a selection made and cancelled, a template
// queued, the help page, contacts, and a mail marker whose holder has gone.
void WorkAsTheProgramsDo(const Installation& at) {
    for (const QString& work_file :
         {at.CollectionFolder + "photo1.jpg", at.CompressFolder + "small.jpg", at.MailFolder + "photo1.jpg",
          at.ToSendFolder + "a.Tavu", at.QueueFolder + "job.tmp", at.TempFolder + "Dbklik.dat"}) {
        WriteFile(work_file, "Tavu's");
    }
    WriteHelpPage(at);
    Contacts(at.InstallPath).Add({"A", "a@example.org"});
    WriteMailMarker(at, MailFolderHolder::Selection);
}

// Setup keeps aside what is in the way of the files that it installs and of those that the programs write,
// and moves what of the user's lies in the work folders out of them; the uninstaller removes exactly what
// Tavu made, by that record, and names every file of the user's that stays.
TEST_F(Uninstaller, RemovesExactlyWhatTavuMadeAndNamesWhatStays) {
    const Installation home(InHome("Apps"));
    const QMap<QString, QByteArray> users = WriteUsersFiles(home.InstallPath);
    QStringList kept_aside;
    for (const auto& [file, aside] : kUsersFiles) {
        // One moved out of a work folder is named by its whole new path.
        const bool moved = GetFolderOfPath(file) != GetFolderOfPath(aside ? aside : file);
        if (aside)
            kept_aside << QString(file) + " \u2192 " +
                              (moved ? home.InstallPath + aside : GetFileName(aside));
    }
    EXPECT_THAT(InstallWithOutcome(home).kept_aside, UnorderedElementsAreArray(kept_aside));
    WorkAsTheProgramsDo(home);

    QString told;
    ScriptedUser user;
    user.In("Form1", [&](QWidget& window) { QTest::keyClick(window.focusWidget(), Qt::Key_Return); })
        .Reads(Tr(Text::UninstallDone), [&](QWidget& box) { told = static_cast<QMessageBox&>(box).text(); });
    UseLanguage({});
    EXPECT_TRUE(RunUninstaller());

    EXPECT_THAT(FilesBelow(home.InstallPath), UnorderedElementsAreArray(users.keys()));
    for (const auto& [file, bytes] : users.asKeyValueRange())
        EXPECT_EQ(ReadFile(home.InstallPath + file), bytes);
    EXPECT_THAT(ListFolders(home.TempFolder), IsEmpty());
    for (const QString& file : users.keys())
        EXPECT_TRUE(told.contains(home.InstallPath + file)) << file.toStdString();
}

TEST_F(Uninstaller, NamesWhatStayedAlsoWithoutItsLanguageFile) {
    InstallInto(at, "Nederlands");
    KillFile(at.LanguageFolder + "Nederlands.lng");
    QFile::setPermissions(at.InstallPath + "Mail", QFile::ReadOwner);
    EXPECT_FALSE(Run(Qt::Key_Return, "These files could not be removed:\n" + at.InstallPath + "Mail"));
    // The record and the registration stay for a second run, which finishes.
    EXPECT_THAT(FilesBelow(at.InstallPath), UnorderedElementsAre(kInstalledFilesList, "Mail"));
    EXPECT_THAT(UserEntries(), IsEmpty());
    EXPECT_TRUE(RegisteredInstallation());

    QFile::setPermissions(at.InstallPath + "Mail", QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_TRUE(Run(Qt::Key_Return, "Tavu has been removed"));
    EXPECT_FALSE(NameIsTaken(at.InstallPath));
    EXPECT_FALSE(RegisteredInstallation());
    EXPECT_FALSE(NameIsTaken(UninstallerFile()));
}

// Of the folders that Setup makes outside Tavu's own, each goes when only Tavu's files were in it; a file
// that someone else put there stays with its folder, and is named once. The wallpaper that the viewer made
// stays, told as Tavu's. Another program's MIME type stays known, and the collection's does not.
TEST_F(Uninstaller, NamesTheUsersFilesInTavusFoldersOnTheDesktop) {
    // Kept aside by Setup, and so known by the record as well as by its folder.
    MakeFolderTree(DataHome() + "kestrane/system");
    WriteFile(DataHome() + "kestrane/system/" + kUninstallerProgram + ".dat", "mine");
    InstallInto(at);
    QStringList aside = ListFiles(DataHome() + "kestrane/system");
    aside.removeIf([](const QString& name) { return !name.contains("_1"); });
    ASSERT_EQ(aside.size(), 1);
    KillFile(source + "Linkor");
    ASSERT_THAT(OrderShortcuts(source, at, MenuShortcuts(at) << DesktopShortcut(at)).failed, IsEmpty());
    TakeOver(at, {{Verb::Email}, {}}, PictureType::Jpeg);
    WriteFirstStartMarker();
    const QString wallpaper = DataHome() + "kestrane/Tavu_Wallpaper.bmp";
    WriteFile(wallpaper, "the desktop shows it");
    const QString icons = DataHome() + "icons/hicolor/scalable/mimetypes/";
    const QStringList users{ConfigFolder() + "notes.txt",      LocksFolder() + "notes.txt",
                            LocksFolder() + "mine/a.txt",      DataHome() + "kestrane/system/mine.dll",
                            icons + "application-x-paint.svg", MenuFolder() + "mine.desktop",
                            DesktopFolder() + "notes.txt",     DataHome() + "mime/packages/paint.xml"};
    for (const QString& file : users) {
        MakeFolderTree(GetFolderOfPath(file));
        WriteFile(file, "mine");
    }
    const QByteArray paint_type = R"(<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="application/x-paint"><glob pattern="*.paint"/></mime-type>
</mime-info>
)";
    WriteFile(users.last(), paint_type);

    QString told;
    ScriptedUser user;
    user.In("Form1", [&](QWidget& window) { QTest::keyClick(window.focusWidget(), Qt::Key_Return); })
        .Reads(Tr(Text::UninstallDone), [&](QWidget& box) { told = static_cast<QMessageBox&>(box).text(); });
    EXPECT_TRUE(RunUninstaller());

    const QString left_heading = Tr(Text::UninstallLeftFiles) + ":\n";
    ASSERT_TRUE(told.contains(left_heading));
    const QString kept_part = told.section(left_heading, 0, 0);
    QStringList named = users;
    named.replaceInStrings(LocksFolder() + "mine/a.txt", LocksFolder() + "mine/");
    named << DataHome() + "kestrane/system/" + aside.first();
    for (const QString& path : named) {
        EXPECT_EQ(kept_part.split('\n').count(path), 1) << path.toStdString();
        EXPECT_TRUE(NameIsTaken(path)) << path.toStdString();
    }
    EXPECT_FALSE(kept_part.contains(wallpaper));
    EXPECT_EQ(told.section(left_heading, 1), wallpaper);
    EXPECT_THAT(ListFiles(ConfigFolder()), ElementsAre("notes.txt"));
    EXPECT_THAT(ListFolders(LocksFolder()), ElementsAre("mine"));
    EXPECT_THAT(ListFiles(LocksFolder()), ElementsAre("notes.txt"));
    EXPECT_THAT(ListFiles(DataHome() + "kestrane/system"), UnorderedElementsAre("mine.dll", aside.first()));
    EXPECT_THAT(ListFiles(MenuFolder()), ElementsAre("mine.desktop"));
    EXPECT_THAT(ListFiles(DesktopFolder()), ElementsAre("notes.txt"));
    EXPECT_THAT(ListFiles(icons), ElementsAre("application-x-paint.svg"));
    EXPECT_THAT(ListFiles(DataHome() + "mime/packages"), ElementsAre("paint.xml"));
    EXPECT_EQ(ReadFile(users.last()), paint_type);
    WriteFile(InHome("a.paint"), "x");
    WriteFile(InHome("a.tavu"), "x");
    EXPECT_EQ(MimeTypeOfFile(InHome("a.paint")), "application/x-paint");
    EXPECT_EQ(MimeTypeOfFile(InHome("a.tavu")), "text/plain");
}

// The user's own empty folders where Setup puts Tavu's, inside the installation folder and outside it, stay
// after the uninstall; those that Setup made go.
TEST_F(Uninstaller, LeavesTheUsersEmptyFoldersWhereTavusGo) {
    const QStringList users{at.LanguageFolder, DataHome() + "kestrane/system/", DataHome() + "mime/packages/",
                            DataHome() + "icons/hicolor/scalable/mimetypes/", DesktopFolder()};
    for (const QString& folder : users) MakeFolderTree(folder);
    InstallInto(at);
    KillFile(source + "Linkor");
    ASSERT_THAT(OrderShortcuts(source, at, MenuShortcuts(at) << DesktopShortcut(at)).failed, IsEmpty());

    EXPECT_TRUE(Run(Qt::Key_Return, Tr(Text::UninstallDone)));
    for (const QString& folder : users) {
        EXPECT_TRUE(FolderExists(folder)) << folder.toStdString();
        EXPECT_THAT(ListFiles(folder), IsEmpty()) << folder.toStdString();
        EXPECT_THAT(ListFolders(folder), IsEmpty()) << folder.toStdString();
    }
    EXPECT_THAT(ListFolders(at.InstallPath), ElementsAre("Language Files"));
    EXPECT_THAT(ListFiles(at.InstallPath), IsEmpty());
    EXPECT_THAT(ListFolders(DataHome() + "mime"), ElementsAre("packages"));
    EXPECT_FALSE(NameIsTaken(ConfigFolder()));
    EXPECT_FALSE(NameIsTaken(MenuFolder()));
}

// Where mimeapps.list cannot be written, by a full disk or a folder that may not be changed, the former
// programs for pictures cannot come back: the uninstaller says so by name and removes nothing else, neither
// on the desktop nor the note of the programs that Tavu put into the list, so that a later run, from the menu
// as before, gives them back and finishes. The full disk still takes the small note, but not the list.
class DefaultsNotGivenBack : public Uninstaller, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(, DefaultsNotGivenBack, testing::Values(false, true), [](const auto& param_info) {
    return param_info.param ? "ReadOnlyFolder" : "FullDisk";
});

TEST_P(DefaultsNotGivenBack, SaysSoAndKeepsItsWayBack) {
    if (GetParam() && geteuid() == 0) GTEST_SKIP() << "Root may write into a read-only folder";
    ChooseDefault("image/gif", album);
    const QByteArray choices = ReadFile(MimeAppsFile());
    InstallInto(at);
    KillFile(source + "Linkor");
    ASSERT_THAT(OrderShortcuts(source, at, MenuShortcuts(at)).failed, IsEmpty());
    TakeOver(at, {{Verb::Email}, {}}, PictureType::Gif);
    const QString uninstaller_entry = MenuShortcuts(at).last().LinkFile;
    const auto installed = FileStampsBelow(at.InstallPath);
    const auto desktop = FileStampsBelow(DataHome());
    const QByteArray leaders = ReadFile(LeadingProgramsFile());
    constexpr qint64 kLargestFile = 300;
    ASSERT_LT(leaders.size(), kLargestFile);
    ASSERT_GT(FileSize(MimeAppsFile()), kLargestFile);

    {
        std::optional<FullDisk> full;
        if (GetParam()) {
            QFile::setPermissions(WithoutSlash(ConfigHome()), QFile::ReadOwner | QFile::ExeOwner);
        } else {
            full.emplace(kLargestFile);
        }
        EXPECT_FALSE(Run(Qt::Key_Return, Tr(Text::UninstallDefaultsKept) + ":\n" + MimeAppsFile()));
        QFile::setPermissions(WithoutSlash(ConfigHome()),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    EXPECT_TRUE(FileStampsBelow(at.InstallPath) == installed);
    EXPECT_TRUE(FileStampsBelow(DataHome()) == desktop);
    EXPECT_EQ(ReadFile(LeadingProgramsFile()), leaders);
    EXPECT_TRUE(RegisteredInstallation());
    EXPECT_TRUE(FileExists(UninstallerFile()));
    EXPECT_EQ(GetShellLinkInfo(uninstaller_entry)->target, UninstallerFile());
    EXPECT_NE(ReadFile(MimeAppsFile()), choices);

    EXPECT_TRUE(Run(Qt::Key_Return, Tr(Text::UninstallDone)));
    EXPECT_EQ(ReadFile(MimeAppsFile()), choices);
    EXPECT_FALSE(NameIsTaken(at.InstallPath));
    EXPECT_FALSE(NameIsTaken(uninstaller_entry));
    EXPECT_FALSE(RegisteredInstallation());
}

// A translation made for an earlier build has fewer texts: each that it has is shown, and English stands in
// for the others, so that no box or line is empty.
TEST_F(Uninstaller, TakesALanguageFileWithFewerTextsAndFallsBackTextByText) {
    InstallInto(at, "Nederlands");
    const Language dutch = ReadLanguage(at.LanguageFolder, "Nederlands");
    const QString file = at.LanguageFolder + "Nederlands.lng";
    const IndexedFile whole(ReadFile(file));
    QList<Record> records = whole.Records(1);
    while (records.size() > 1 && records.last().name) records.removeLast();
    records.erase(records.begin() + (records.size() - kTextCount + 399), records.end());
    WriteFile(file, IndexedFile::Build(whole.LeesBestHoofd(), whole.LeesEncryptie(), records));
    ASSERT_EQ(ReadLanguage(at.LanguageFolder, "Nederlands").texts.size(), 399);
    WriteFile(at.TempFolder + "Mail/mine.jpg", "mine");  // found after Setup: Tavu's work
    WriteFile(at.InstallPath + "Contacts_1.dat", "mine");
    QFile::setPermissions(at.InstallPath + "Mail", QFile::ReadOwner);

    const auto text = [&](Text slot) { return dutch.texts[static_cast<int>(slot) - 1]; };
    ScriptedUser user;
    user.In("Form1",
            [&](QWidget& window) {
                EXPECT_EQ(Find<QLabel>(window, "Label1").text(), text(Text::UninstallQuestion));
                QTest::keyClick(window.focusWidget(), Qt::Key_Return);
            })
        .Reads(text(Text::UninstallFilesStayed) + ":\n" + at.InstallPath + "Mail\n\n" +
                   "These files are not Tavu's and were left in place:\n" + at.InstallPath + "Contacts_1.dat",
               [&](QWidget& box) { EXPECT_EQ(box.windowTitle(), text(Text::UninstallIncomplete)); });
    EXPECT_FALSE(RunUninstaller());
}

// Where Setup could not write the registry, the uninstaller finds the installation by the note that Setup
// left beside it, or else by the launchers that lead to it, and removes it whole, in its language. With
// neither it touches no folder, and says so in English.
enum class Trace { Note, Launchers, None };
void PrintTo(Trace trace, std::ostream* out) {
    *out << (trace == Trace::Note ? "Note" : trace == Trace::Launchers ? "Launchers" : "None");
}
class Unregistered : public Uninstaller, public testing::WithParamInterface<Trace> {};
INSTANTIATE_TEST_SUITE_P(, Unregistered, testing::Values(Trace::Note, Trace::Launchers, Trace::None),
                         testing::PrintToStringParamName());

TEST_P(Unregistered, FindsTheInstallationByWhatSetupLeft) {
    ChooseDefault("image/jpeg", album);
    const auto desktop_before = DesktopFiles();
    InstallInto(at, "Nederlands");
    KillFile(source + "Linkor");
    if (GetParam() == Trace::Launchers) {
        ASSERT_THAT(OrderShortcuts(source, at, MenuShortcuts(at) << DesktopShortcut(at)).failed, IsEmpty());
    }
    ASSERT_TRUE(KillFile(RegistryFile()));
    if (GetParam() != Trace::Note) {
        ASSERT_TRUE(KillFile(UninstallerNoteFile()));
    }
    ASSERT_FALSE(RegisteredInstallation());
    ASSERT_THAT(UserEntries(), testing::Not(IsEmpty()));

    if (GetParam() == Trace::None) {
        const auto before = FileStampsBelow(at.InstallPath);
        EXPECT_TRUE(Run(Qt::Key_Return, "Tavu has been deleted with success from your computer."));
        EXPECT_TRUE(FileStampsBelow(at.InstallPath) == before);
        EXPECT_FALSE(ReadRegistry().HasKey(kUninstallKey));
        return;
    }
    const Language dutch = ReadLanguage(at.LanguageFolder, "Nederlands");
    const auto text = [&](Text slot) { return dutch.texts[static_cast<int>(slot) - 1]; };
    ScriptedUser user;
    user.In("Form1",
            [&](QWidget& window) {
                EXPECT_EQ(window.windowTitle(), text(Text::UninstallerTitle));
                QTest::keyClick(window.focusWidget(), Qt::Key_Return);
            })
        .Reads(text(Text::UninstallDone),
               [&](QWidget& box) { EXPECT_EQ(box.windowTitle(), text(Text::UninstallDoneTitle)); });
    UseLanguage({});
    EXPECT_TRUE(RunUninstaller());
    EXPECT_FALSE(NameIsTaken(at.InstallPath));
    EXPECT_THAT(ListFiles(DesktopFolder()), IsEmpty());
    EXPECT_FALSE(NameIsTaken(MenuFolder()));
    EXPECT_THAT(UserEntries(), IsEmpty());
    EXPECT_EQ(DesktopFiles(), desktop_before);
}

// An uninstaller that is stopped before or after any of its steps, or by a full disk inside one, and then run
// again from its menu entry: the second run finishes, and leaves nothing of Tavu's and everything of the
// user's.
// Stopped once the record had gone, the uninstaller run again still names what of the user's Setup had kept
// aside outside the folder.
TEST_F(Uninstaller, StoppedAfterTheRecordStillNamesWhatSetupKeptAsideOutside) {
    const QString icon = MimeTypeFiles().last();
    MakeFolderTree(GetFolderOfPath(icon));
    WriteFile(icon, "<svg>mine</svg>");
    InstallInto(at);
    const QString aside = GetFolderOfPath(icon) + "application-x-tavu_1.svg";
    ASSERT_EQ(ReadFile(aside), "<svg>mine</svg>");
    ChildProcess stopped([&] {
        LeaveFileErrorsToCallers();
        UninstallOutcome outcome;
        for (const UninstallStep& step : UninstallSteps(InstallationToRemove())) {
            step.run(outcome);
            if (QString(step.name) == "Record") std::_Exit(0);
        }
        std::_Exit(1);
    });
    ASSERT_EQ(stopped.Wait(), 0);
    ASSERT_FALSE(NameIsTaken(at.InstallPath + kInstalledFilesList));
    EXPECT_THAT(Uninstall(InstallationToRemove()).kept, testing::Contains(aside));
}

struct Stop {
    const char* name;
    int steps_done;
    bool full_disk_in_next = false;  // the next step ends in its first write
    bool damaged_associations = false;
};
void PrintTo(const Stop& stop, std::ostream* out) { *out << stop.name; }

const Stop kStops[] = {
    {"BeforeFileTypes", 0},
    {"InFileTypes", 0, true},
    {"AfterFileTypes", 1},
    {"AfterShortcuts", 2},
    {"AfterFiles", 3},
    {"InRegistration", 3, true},
    {"AfterRegistration", 4},
    {"AfterDesktop", 5},
    {"AfterFolders", 6},
    {"AfterRecord", 7},
    {"DamagedAssociations", 0, false, true},
};

class StoppedUninstaller : public Uninstaller, public testing::WithParamInterface<Stop> {};
INSTANTIATE_TEST_SUITE_P(, StoppedUninstaller, testing::ValuesIn(kStops), testing::PrintToStringParamName());

TEST_P(StoppedUninstaller, FinishesWhenRunAgain) {
    ChooseDefault("image/jpeg", album);
    MakeFolderTree(DataHome() + "mime/packages");  // the user's, and empty
    const auto desktop_before = DesktopFiles();
    const QMap<QString, QByteArray> users = WriteUsersFiles(at.InstallPath);
    InstallInto(at);
    KillFile(source + "Linkor");
    ASSERT_THAT(OrderShortcuts(source, at, MenuShortcuts(at) << DesktopShortcut(at)).failed, IsEmpty());
    const QString uninstaller_entry = MenuShortcuts(at).last().LinkFile;
    TakeOver(at, {{Verb::Email}, {}}, PictureType::Jpeg);
    TakeOver(at, {{Verb::Email}, {}}, PictureType::Gif);
    WorkAsTheProgramsDo(at);
    WriteFirstStartMarker();
    if (GetParam().damaged_associations) {
        const QByteArray whole = ReadFile(at.InstallPath + "Association.dat");
        WriteFile(at.InstallPath + "Association.dat", whole.left(whole.size() - 20));
    }

    ChildProcess stopped([&] {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit no_core_file{};
        setrlimit(RLIMIT_CORE, &no_core_file);
        LeaveFileErrorsToCallers();
        UninstallOutcome outcome;
        const QList<UninstallStep> steps = UninstallSteps(RegisteredInstallation());
        for (int step = 0; step < GetParam().steps_done; ++step) steps[step].run(outcome);
        if (GetParam().full_disk_in_next) {
            const FullDisk full(10);
            steps[GetParam().steps_done].run(outcome);
        }
        if (GetParam().damaged_associations) {
            for (const UninstallStep& step : steps) step.run(outcome);
        }
    });
    EXPECT_EQ(stopped.Wait(), GetParam().full_disk_in_next ? -1 : 0);
    // The menu still starts the uninstaller, unless the first run was whole.
    if (!GetParam().damaged_associations) {
        const auto entry = GetShellLinkInfo(uninstaller_entry);
        ASSERT_TRUE(entry);
        EXPECT_TRUE(FileExists(entry->target));
    }

    EXPECT_TRUE(Run(Qt::Key_Return, "Tavu has been"));
    EXPECT_THAT(FilesBelow(at.InstallPath), UnorderedElementsAreArray(users.keys()));
    for (const auto& [file, bytes] : users.asKeyValueRange())
        EXPECT_EQ(ReadFile(at.InstallPath + file), bytes);
    EXPECT_FALSE(NameIsTaken(DesktopFolder())) << "Setup made it";
    EXPECT_EQ(DesktopFiles().keys(), desktop_before.keys());
    EXPECT_EQ(DesktopFiles(), desktop_before);
}

}  // namespace
}  // namespace tavu
