#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <cstring>

#include "install/ownership.h"
#include "install/setup_wizard.h"
#include "install/shortcuts.h"
#include "install/uninstall_run.h"
#include "platform/desktop_entry.h"
#include "platform/desktop_mirror.h"
#include "platform/icons.h"
#include "platform/paths.h"
#include "platform/system_paths.h"
#include "recordfile/store_error.h"
#include "saveas/save_template.h"
#include "services/associations.h"
#include "services/help_page.h"
#include "services/markers.h"
#include "setup_fixture.h"
#include "support/renames.h"

namespace tavu {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

using Installing = DeliveryTest;

TEST_F(Installing, TakesTheDeliveryAndLanguageFilesAndLeavesTheRest) {
    for (const char* name :
         {"holiday.jpg", "notes.dat", "Setup.dat", "Frysk.LNG", "Tavu.dat", "msvbvm60.dll"}) {
        WriteFile(source + name, name);
    }
    WriteFile(SystemFolder() + "ijl15.dll", "older");
    WriteFirstStartMarker();
    EXPECT_THAT(InstallInto(at, "Nederlands"), IsEmpty());

    EXPECT_THAT(FilesBelow(source),
                UnorderedElementsAre("Setup", "Linkor", "holiday.jpg", "notes.dat", "Setup.dat"));
    EXPECT_EQ(ReadFile(source + "Setup.dat"), "Setup.dat");
    for (const QString& file : FilesBelow(TAVU_DEFAULTS_DIR)) {
        EXPECT_THAT(FilesBelow(at.InstallPath), Contains(file));
    }
    EXPECT_THAT(ListLanguages(at.LanguageFolder), ElementsAre("English", "Frysk", "Nederlands"));
    EXPECT_THAT(FilesBelow(SystemFolder()),
                UnorderedElementsAre("Tavu_uninst", "Tavu_uninst.dat", "ijl15.dll", "MSVBVM60.DLL"));
    EXPECT_EQ(ReadFile(SystemFolder() + "ijl15.dll"), "older");
    EXPECT_EQ(Settings(at.InstallPath).Language(), "Nederlands");
    EXPECT_EQ(RegisteredInstallation()->InstallPath, at.InstallPath);

    EXPECT_EQ(DefaultEntry("image/bmp"), album);
    EXPECT_THAT(OpenWithCaptions("image/bmp"),
                UnorderedElementsAre("album", "Openen met Tavu", "Tavu: Foto opslaan als",
                                     "Tavu: Foto e-mailen", "Tavu: Foto instellen als achtergrond",
                                     "Tavu: Start Slideshow", "Tavu: Opslaan Als (Internet & E-mail)"));
}

TEST_F(Installing, AgainKeepsSettingsAndTemplatesAndTheirVerbs) {
    InstallInto(at);
    Settings settings(at.InstallPath);
    settings.SetSmtpServer("mine.example");
    settings.SetVerbShown(Verb::Slideshow, false);
    Templates(at.InstallPath).Add({.TemplateName = "Mine", .ShowInContextMenu = true});
    WriteFile(at.InstallPath + "Tavu", "older");

    Deliver();
    EXPECT_THAT(InstallInto(at, "Nederlands"), IsEmpty());
    EXPECT_EQ(ReadFile(at.InstallPath + "Tavu"), "#!/bin/sh\n");
    EXPECT_EQ(settings.SmtpServer(), "mine.example");
    EXPECT_EQ(settings.Language(), "Nederlands");
    const QStringList captions = OpenWithCaptions("image/jpeg");
    EXPECT_THAT(captions, Contains("Tavu: Opslaan Als (Mine)"));
    EXPECT_THAT(captions, Not(Contains("Tavu: Start Slideshow")));
    EXPECT_EQ(captions.size(), 7);
}

// Only a settings or templates file that Tavu can read is kept; any other goes aside, and the store is never
// asked to read it (any message of the store would fail the test).
TEST_F(Installing, AgainOverADamagedOrForeignRecordFileKeepsThatAsideAndInstallsTheDelivered) {
    InstallInto(at);
    const QByteArray foreign_templates = "[TEMPLATES]\r\nSmall;jpg;80\r\n";
    const std::pair<QString, QByteArray> cases[] = {
        {"Settings.dat", ReadFile(at.InstallPath + "Settings.dat").first(300)},
        {"Settings.dat", "My settings\r\nof another program\r\n"},
        {"Settings.dat", ReadFile(at.InstallPath + "Settings.dat").replace("Kestrane", "Elsewhen")},
        {"Templates.dat", ReadFile(at.InstallPath + "Templates.dat").first(300)},
        {"Templates.dat", foreign_templates},
        {"Templates.dat", {}},
    };
    ScriptedUser user;
    for (const auto& [file, bytes] : cases) {
        WriteFile(at.InstallPath + file, bytes);
        Deliver();
        const InstallOutcome outcome = InstallWithOutcome(at, "Nederlands");
        EXPECT_THAT(outcome.failed, IsEmpty()) << file.toStdString();
        const QString aside = InsertBeforeExtension(file, "_1");
        EXPECT_THAT(outcome.kept_aside, ElementsAre(file + " \u2192 " + aside));
        EXPECT_EQ(ReadFile(at.InstallPath + aside), bytes);
        EXPECT_TRUE(IsOwnRecordFile(at.InstallPath + file));
        KillFile(at.InstallPath + aside);
    }
    EXPECT_EQ(Settings(at.InstallPath).Language(), "Nederlands");
    EXPECT_THAT(Templates(at.InstallPath).NamesInMenu(), ElementsAre("Internet & E-mail"));
}

// An earlier Setup kept no list of what it installed, and replaced every delivered file. Where a folder shows
// such an installation, its files with the delivered names are Tavu's: a reinstall replaces them and keeps
// nothing aside but a settings file that Tavu cannot read, and the uninstaller, with or without a reinstall,
// removes them. Anywhere else a file with a delivered name is the user's, as in a first installation. A photo
// of the user's beside Tavu's help pictures stays throughout.
TEST_F(Installing, OverAnEarlierInstallationWithoutAListTakesItsDeliveredFilesForTavus) {
    const QStringList older{"Tavu", "Mail", "Tavu.svg", "Help/Images/main_screen.jpg",
                            "Language Files/English.lng"};
    const auto earlier = [&](const Installation& folder) {
        InstallInto(folder);
        Deliver();
        KillFile(folder.InstallPath + kInstalledFilesList);
        for (const QString& file : older) WriteFile(folder.InstallPath + file, "older");
    };
    const auto users = [&](const Installation& folder, const QStringList& files) {
        for (const QString& file : files) {
            WriteFile(folder.InstallPath + file, "mine", {.executable = kInstalledPrograms.contains(file)});
        }
    };
    const QString photo = "Help/Images/mine.jpg";
    const QByteArray damaged = ReadFile(source + "Settings.dat").first(300);
    struct Case {
        const char* what;
        std::function<void(const Installation&)> make;
        bool reinstall = true;
        QStringList kept_aside;  // as "old → new" below the folder
        QStringList left;        // after the uninstaller
    };
    const Case cases[] = {
        {"earlier, registered", earlier, true, {}, {photo}},
        {"earlier, another folder registered since",
         [&](const Installation& folder) {
             earlier(folder);
             RegisterInstallation(Installation(InHome("elsewhere")));
         },
         true,
         {},
         {photo}},
        {"earlier, registered, its settings damaged",
         [&](const Installation& folder) {
             earlier(folder);
             WriteFile(folder.InstallPath + "Settings.dat", damaged);
         },
         true,
         {"Settings.dat \u2192 Settings_1.dat"},
         {photo, "Settings_1.dat"}},
        {"earlier, uninstalled as it is",
         [&](const Installation& folder) {
             earlier(folder);
             users(folder, {"Settings.dat"});  // an earlier Setup kept the user's own
         },
         false,
         {},
         {photo, "Settings.dat"}},
        {"the user's programs and files of those names",
         [&](const Installation& folder) {
             users(folder, {"Tavu", "Template", "Mail", "Settings.dat", "Help/Images/main_screen.jpg"});
         },
         true,
         {"Tavu \u2192 Tavu_1", "Template \u2192 Template_1", "Mail \u2192 Mail_1",
          "Settings.dat \u2192 Settings_1.dat", "Help/Images/main_screen.jpg \u2192 main_screen_1.jpg"},
         {photo, "Tavu_1", "Template_1", "Mail_1", "Settings_1.dat", "Help/Images/main_screen_1.jpg"}},
        {"a copy of Tavu's settings without its programs",
         [&](const Installation& folder) {
             CopyFile(source + "Settings.dat", folder.InstallPath + "Settings.dat");
             users(folder, {"Tavu", "Help/Images/main_screen.jpg"});
         },
         true,
         {"Tavu \u2192 Tavu_1", "Help/Images/main_screen.jpg \u2192 main_screen_1.jpg"},
         {photo, "Tavu_1", "Help/Images/main_screen_1.jpg"}},
    };
    int number = 0;
    for (const Case& that : cases) {
        SCOPED_TRACE(that.what);
        const Installation folder(InHome(QString("folder %1").arg(++number)));
        MakeFolderTree(folder.HelpImagesFolder);
        that.make(folder);
        WriteFile(folder.InstallPath + photo, "mine");
        if (that.reinstall) {
            const InstallOutcome outcome = InstallWithOutcome(folder, "Nederlands");
            EXPECT_THAT(outcome.failed, IsEmpty());
            EXPECT_THAT(outcome.kept_aside, UnorderedElementsAreArray(that.kept_aside));
            for (const QString& file : FilesBelow(folder.InstallPath)) {
                EXPECT_NE(ReadFile(folder.InstallPath + file), "older") << file.toStdString();
            }
            for (const QString& file : DeliveredFiles()) {
                EXPECT_THAT(ReadOwnership(folder.InstallPath).installed, Contains(file));
            }
            EXPECT_TRUE(IsOwnRecordFile(folder.InstallPath + kInstalledFilesList));
        }
        EXPECT_THAT(Uninstall(RegisteredInstallation()).stayed, IsEmpty());
        EXPECT_THAT(FilesBelow(folder.InstallPath), UnorderedElementsAreArray(that.left));
        for (const QString& file : that.left) EXPECT_NE(ReadFile(folder.InstallPath + file), "older");
        Deliver();
    }
}

// What the Setup of an earlier build left, byte for byte as it made them in the home /home/someone/: its list
// of the installed files, one value a record and no shortcuts in it, and its launcher on the desktop and two
// entries in the menu. Those launchers are Tavu's by where they lead: a Setup over them replaces them, also
// in another language, and one that ends before the shortcuts records them, so that the uninstaller takes
// them away in both cases.
TEST_F(Installing, OverAnInstallationOfAnEarlierBuildReplacesItsLaunchers) {
    const QString earlier = TAVU_TESTS_DIR "install/earlier_installation/";
    const QStringList launchers{"Desktop/Tavu.desktop", "applications/Tavu/Tavu.desktop",
                                "applications/Tavu/Uninstall Tavu.desktop"};
    const Installation folder(HomeFolder() + ".local/opt/Tavu");
    for (const bool ordering_shortcuts : {true, false}) {
        SCOPED_TRACE(ordering_shortcuts);
        InstallInto(folder);
        Deliver();
        CopyFile(earlier + kInstalledFilesList, folder.InstallPath + kInstalledFilesList);
        for (const QString& file : ReadOwnership(folder.InstallPath).installed) {
            if (!kUserFiles.contains(file)) WriteFile(folder.InstallPath + file, "older");
        }
        for (const QString& launcher : launchers) {
            const QString place = launcher.startsWith("Desktop/") ? HomeFolder() : InHome(".local/share/");
            MakeFolderTree(GetFolderOfPath(place + launcher));
            WriteFile(place + launcher,
                      ReadFile(earlier + launcher).replace("/home/someone/", HomeFolder().toUtf8()));
        }
        ASSERT_THAT(ReadOwnership(folder.InstallPath).launchers, testing::SizeIs(3));

        const InstallOutcome outcome = InstallWithOutcome(folder, "Nederlands");
        EXPECT_THAT(outcome.failed, IsEmpty());
        EXPECT_THAT(outcome.kept_aside, IsEmpty());
        if (ordering_shortcuts) {
            const ShortcutOutcome shortcuts =
                OrderShortcuts(source, folder, QList{DesktopShortcut(folder)} + MenuShortcuts(folder));
            EXPECT_THAT(shortcuts.failed, IsEmpty());
            EXPECT_THAT(shortcuts.kept_aside, IsEmpty());
            EXPECT_THAT(FilesBelow(DesktopFolder()), ElementsAre("Tavu.desktop"));
            EXPECT_THAT(FilesBelow(MenuFolder()),
                        UnorderedElementsAre("Tavu.desktop", "Tavu verwijderen.desktop"));
        }
        const UninstallOutcome removed = Uninstall(RegisteredInstallation());
        EXPECT_THAT(removed.stayed, IsEmpty());
        EXPECT_THAT(removed.kept, IsEmpty());
        EXPECT_THAT(FilesBelow(DesktopFolder()), IsEmpty());
        EXPECT_FALSE(NameIsTaken(WithoutSlash(MenuFolder())));
        Deliver();
    }
}

TEST_F(Installing, IntoTheSourceFolderLosesNothingAlsoThroughALink) {
    QFile::link(source, InHome("link"));
    for (const QString& folder : {source, InHome("link") + '/'}) {
        Deliver();
        EXPECT_THAT(InstallInto(Installation(folder)), IsEmpty());
        for (const QString& file : DeliveredFiles()) EXPECT_THAT(FilesBelow(source), Contains(file));
    }
}

TEST_F(Installing, AFileThatIsNotCopiedWholeStaysInTheSourceAndIsNamed) {
    const QByteArray large(2'000'000, 'x');
    WriteFile(source + "Template", large);
    KillFile(source + "Mail");
    const FullDisk full(1'000'000);
    EXPECT_THAT(InstallInto(at), UnorderedElementsAre("Template", "Mail"));
    EXPECT_EQ(ReadFile(source + "Template"), large);
    EXPECT_FALSE(NameIsTaken(at.InstallPath + "Template"));
}

// As Setup runs the store: a failure is named with the files, and no question of the store can end the run.
TEST_F(Installing, NamesASettingsFileThatItCouldNotWriteWithoutAQuestion) {
    InstallInto(at);
    Deliver();
    LeaveFileErrorsToCallers();
    const ScriptedUser user;
    const FullDisk full(600);
    EXPECT_THAT(InstallInto(at, "Nederlands"), Contains("Settings.dat"));
    EXPECT_EQ(Settings(at.InstallPath).Language(), "English");
}

// A Setup that is stopped half-way has moved some files, and kept a user's file aside. Run again from what is
// left of the delivery, it finds the moved ones in place and listed, and still knows the user's file.
TEST_F(Installing, AgainAfterBeingStoppedHalfWayFindsWhatItHadMoved) {
    WriteFile(InHome("my programs/Tavu/Template"), "mine");
    ChildProcess stopped([&] {
        UseLanguage(ReadLanguage(source, "English"));
        Install(source, at, [](int done, int /*count*/) {
            if (done == 8) std::_Exit(0);
        });
    });
    ASSERT_EQ(stopped.Wait(), 0);
    ASSERT_FALSE(NameIsTaken(source + "Tavu"));

    const InstallOutcome again = InstallWithOutcome(at);
    EXPECT_THAT(again.failed, IsEmpty());
    EXPECT_THAT(again.kept_aside, IsEmpty());
    const Ownership ownership = ReadOwnership(at.InstallPath);
    for (const QString& file : DeliveredFiles()) EXPECT_THAT(ownership.installed, Contains(file));
    EXPECT_THAT(ownership.kept_aside, ElementsAre(KeptAside{"Template", "Template_1"}));
    EXPECT_EQ(ReadFile(at.InstallPath + "Template_1"), "mine");
}

// Of two files in the way, the second is not kept under the name that the first has taken, nor under one that
// another file has.
TEST_F(Installing, KeepsAsideUnderANameThatNothingHas) {
    for (const char* file : {"Tavu", "Tavu_1", "Settings.dat", "Settings_1.dat"}) {
        WriteFile(InHome(QString("my programs/Tavu/") + file), file);
    }
    EXPECT_THAT(InstallWithOutcome(at).kept_aside,
                UnorderedElementsAre("Tavu \u2192 Tavu_2", "Settings.dat \u2192 Settings_2.dat"));
    for (const char* file : {"Tavu_1", "Settings_1.dat"}) EXPECT_EQ(ReadFile(at.InstallPath + file), file);
    EXPECT_EQ(ReadFile(at.InstallPath + "Tavu_2"), "Tavu");
    EXPECT_EQ(ReadFile(at.InstallPath + "Settings_2.dat"), "Settings.dat");
}

// Every file and link below a folder, with its bytes or where it leads; links are not entered.
QMap<QString, QByteArray> ContentsBelow(const QString& folder) {
    QMap<QString, QByteArray> contents;
    for (QDirIterator entries(folder,
                              QDir::Files | QDir::Dirs | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                              QDirIterator::Subdirectories);
         entries.hasNext();) {
        const QString path = entries.next();
        const QString below = path.sliced(folder.size());
        if (IsLink(path)) {
            contents[below] = "\u2192 " + QFile::symLinkTarget(path).toUtf8();
        } else if (!FolderExists(path)) {
            contents[below] = ReadFile(path);
        }
    }
    return contents;
}

// The real folders below a folder, with their slashes; links are not entered.
QStringList FoldersBelow(const QString& folder) {
    QStringList folders;
    for (QDirIterator entries(folder, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                              QDirIterator::Subdirectories);
         entries.hasNext();) {
        const QString path = entries.next();
        if (!IsLink(path)) folders << WithSlash(path.sliced(folder.size()));
    }
    return folders;
}

// What of the user's lies in the way of a Setup: files with the names of Tavu's, photos in the work folders,
// and links in the places of Tavu's folders and files that lead to the user's own. Every byte of it, and of
// the folders that the links lead to, must stay.
struct UsersThings {
    explicit UsersThings(const Installation& at) {
        const auto place = [](const QString& path) {
            MakeFolderTree(GetFolderOfPath(path));
            return path;
        };
        for (const char* file : {"Tavu", "Installed.dat", "Temp/Mail.dat", "Help/Images/mine.jpg"})
            WriteFile(place(at.InstallPath + file), QByteArray("the user's ") + file);
        for (const char* photo : {"Temp/Verzamel/mine.jpg", "Temp/Mail/mine.jpg", "mine.jpg"})
            WriteFile(place(at.InstallPath + photo), QByteArray("a photo of ") + photo);
        for (const char* file : {"photos/a.jpg", "photos/b.jpg", "languages/Mine.lng"})
            WriteFile(place(outside + file), QByteArray("the user's ") + file);
        const std::pair<QString, QString> links[] = {
            {"Temp/Compress", "photos/"}, {"Language Files", "languages/"}, {"Tavu.svg", "photos/a.jpg"}};
        for (const auto& [link, target] : links) QFile::link(outside + target, place(at.InstallPath + link));
        in_folder = ContentsBelow(at.InstallPath);
        folders = FoldersBelow(at.InstallPath);
        beyond = ContentsBelow(outside);
    }

    // Each of the user's things is there, under its own name or another; the folders beyond are untouched.
    void ExpectAllThere(const Installation& at) const {
        const QList<QByteArray> there = ContentsBelow(at.InstallPath).values();
        for (const auto& [file, bytes] : in_folder.asKeyValueRange()) {
            EXPECT_THAT(there, Contains(bytes)) << file.toStdString();
        }
        EXPECT_EQ(ContentsBelow(outside), beyond);
    }

    const QString outside = InHome("mine/");
    QMap<QString, QByteArray> in_folder;
    QStringList folders;  // the user's own, below the installation folder
    QMap<QString, QByteArray> beyond;
};

// A link in the place of one of Tavu's folders or files is kept aside like a user's file, and Setup makes its
// own; neither Setup, nor the programs emptying their work folders, nor the uninstaller write or delete
// through one. The uninstaller names every link that stays, and removes only the folders that Setup made.
TEST_F(Installing, KeepsALinkInTheWayAsideAndNothingWritesOrDeletesThroughOne) {
    const QString photos = InHome("photos/");
    WriteFile(photos + "a.jpg", "mine");
    WriteFile(photos + "b.gif", "mine too");
    // Through a link in the place of Help, a folder of Tavu's below it is there, but it is not the user's.
    MakeFolderTree(photos + "Images");
    struct Case {
        QString place;  // below the folder
        QString aside;  // as Setup names it
    };
    const Case cases[] = {
        {"Temp/Verzamel", "Temp/Verzamel \u2192 Verzamel_1"},
        {"Temp", "Temp \u2192 Temp_1"},
        {"Help", "Help \u2192 Help_1"},
        {"Language Files", "Language Files \u2192 Language Files_1"},
        {"Temp/Mail.dat", "Temp/Mail.dat \u2192 Mail_1.dat"},
        {"Tavu.svg", "Tavu.svg \u2192 Tavu_1.svg"},
    };
    int number = 0;
    for (const auto& [place, aside] : cases) {
        SCOPED_TRACE(place.toStdString());
        const Installation folder(InHome(QString("folder %1").arg(++number)));
        MakeFolderTree(GetFolderOfPath(folder.InstallPath + place));
        const QString target =
            place.endsWith(".dat") || place.endsWith(".svg") ? photos + "a.jpg" : WithoutSlash(photos);
        ASSERT_TRUE(QFile::link(target, folder.InstallPath + place));
        const auto before = ContentsBelow(photos);
        Deliver();

        const InstallOutcome outcome = InstallWithOutcome(folder);
        EXPECT_THAT(outcome.failed, IsEmpty());
        EXPECT_THAT(outcome.kept_aside, ElementsAre(aside));
        const QString kept = GetFolderOfPath(folder.InstallPath + place) + aside.split(" \u2192 ").last();
        EXPECT_EQ(QFile::symLinkTarget(kept), target);
        EXPECT_FALSE(IsLink(folder.InstallPath + place));
        for (const QString& work : WorkFolders(folder)) {
            WriteFile(work + "ours.jpg", "Tavu's work");
            DeleteWorkPictures(folder, work);
            EXPECT_THAT(ListFiles(work), IsEmpty());
        }
        EXPECT_EQ(ContentsBelow(photos), before);

        const UninstallOutcome removed = Uninstall(RegisteredInstallation());
        EXPECT_THAT(removed.stayed, IsEmpty());
        EXPECT_THAT(removed.kept, Contains(kept));
        EXPECT_THAT(ContentsBelow(folder.InstallPath).keys(),
                    ElementsAre(kept.sliced(folder.InstallPath.size())));
        for (const QString& left : FoldersBelow(folder.InstallPath))
            EXPECT_TRUE(kept.startsWith(folder.InstallPath + left)) << left.toStdString();
        EXPECT_EQ(ContentsBelow(photos), before);
    }
}

// A link is never Tavu's, also where an earlier installation had a file of Tavu's: one at a file that the
// programs write as they run is kept aside on a reinstall, and one at the record, even to another
// installation's record, is not read as this folder's, so the user's programs of Tavu's names stay the
// user's.
TEST_F(Installing, TakesNoLinkAtARunTimeFileOrAtItsRecordForTavus) {
    const QString page = InHome("mine/page.htm");
    WriteFile(page, "my page");
    InstallInto(at);
    const QString help = HelpPagePath(at);
    KillFile(help);
    ASSERT_TRUE(QFile::link(page, help));
    Deliver();
    EXPECT_THAT(InstallWithOutcome(at).kept_aside,
                ElementsAre(help.sliced(at.InstallPath.size()) + " \u2192 " +
                            InsertBeforeExtension(GetFileName(help), "_1")));
    EXPECT_FALSE(IsLink(help));
    EXPECT_EQ(ReadFile(page), "my page");

    const Installation other(InHome("other"));
    MakeFolderTree(other.InstallPath);
    for (const QString& program : kInstalledPrograms)
        WriteFile(other.InstallPath + program, "mine", {.executable = true});
    ASSERT_TRUE(QFile::link(at.InstallPath + kInstalledFilesList, other.InstallPath + kInstalledFilesList));
    Deliver();
    EXPECT_THAT(InstallWithOutcome(other).kept_aside,
                UnorderedElementsAre("Installed.dat \u2192 Installed_1.dat", "Tavu \u2192 Tavu_1",
                                     "Template \u2192 Template_1", "Mail \u2192 Mail_1"));
    for (const QString& program : kInstalledPrograms)
        EXPECT_EQ(ReadFile(other.InstallPath + program + "_1"), "mine");
}

// The same outside the installation folder, in each of Tavu's places there: a link in the place of one of its
// folders or files is kept aside, not entered, and Tavu makes its own; a file of the user's there is kept
// aside too, never replaced. Each is shown by its whole path, and the uninstaller names it and leaves it.
TEST_F(Installing, KeepsALinkOrAUsersFileInTavusPlacesOutsideTheFolderAside) {
    const QString mine = InHome("mine/");
    WriteFile(mine + "Tavu.desktop", "[Desktop Entry]\nType=Application\nName=Mine\nExec=/bin/true\n");
    WriteFile(mine + "notes.txt", "my notes");
    const QString applications = InHome(".local/share/applications/");
    const QString verb_entry = applications + "tavu-verb-0123456789ab.desktop";
    const QString package = InHome(".local/share/mime/packages/application-x-tavu.xml");
    const QString icon = InHome(".local/share/icons/hicolor/scalable/mimetypes/application-x-tavu.svg");
    // Named without making them, as SystemFolder() does: the folders that were there before are the user's.
    const QString kestrane = WithoutSlash(WindowsFolder());
    const QString system = WindowsFolder() + "system/";
    struct Case {
        QString place;
        QString link_to;  // else a file of the user's
        QString aside;    // the new name
    };
    const Case cases[] = {
        {WithoutSlash(MenuFolder()), WithoutSlash(mine), "Tavu_1"},
        {kestrane, WithoutSlash(mine), "kestrane_1"},
        {WithoutSlash(system), WithoutSlash(mine), "system_1"},
        {system + "Tavu_uninst", {}, "Tavu_uninst_1"},
        {system + "Tavu_uninst", mine + "notes.txt", "Tavu_uninst_1"},
        {verb_entry, mine + "Tavu.desktop", "tavu-verb-0123456789ab_1.desktop"},
        {verb_entry, {}, "tavu-verb-0123456789ab_1.desktop"},
        {package, mine + "notes.txt", "application-x-tavu_1.xml"},
        {icon, {}, "application-x-tavu_1.svg"},
        {DesktopShortcutFile(), mine + "Tavu.desktop", "Tavu_1.desktop"},
    };
    int number = 0;
    for (const auto& [place, link_to, aside] : cases) {
        SCOPED_TRACE(place.toStdString());
        const Installation folder(InHome(QString("folder %1").arg(++number)));
        MakeFolderTree(GetFolderOfPath(place));
        if (link_to.isEmpty()) {
            WriteFile(place, "the user's own", {.executable = true});
        } else {
            ASSERT_TRUE(QFile::link(link_to, place));
        }
        const QString kept = GetFolderOfPath(place) + aside;
        const auto users = ContentsBelow(mine);
        Deliver();

        const InstallOutcome outcome = InstallWithOutcome(folder);
        EXPECT_THAT(outcome.failed, IsEmpty());
        const ShortcutOutcome shortcuts =
            OrderShortcuts(source, folder, QList{DesktopShortcut(folder)} + MenuShortcuts(folder));
        EXPECT_THAT(shortcuts.failed, IsEmpty());
        EXPECT_THAT(outcome.kept_aside + shortcuts.kept_aside, ElementsAre(place + " \u2192 " + aside));
        if (link_to.isEmpty()) {
            EXPECT_EQ(FileExists(kept) ? ReadFile(kept) : QByteArray(), "the user's own");
        } else {
            EXPECT_EQ(QFile::symLinkTarget(kept), link_to);
        }
        EXPECT_FALSE(IsLink(place));
        EXPECT_EQ(ContentsBelow(mine), users);
        EXPECT_THAT(FilesBelow(MenuFolder()), UnorderedElementsAre("Tavu.desktop", "Uninstall Tavu.desktop"));
        EXPECT_TRUE(IsProgramFile(SystemFolder() + "Tavu_uninst"));

        const UninstallOutcome removed = Uninstall(RegisteredInstallation());
        EXPECT_THAT(removed.stayed, IsEmpty());
        EXPECT_THAT(removed.kept, Contains(kept));
        EXPECT_TRUE(link_to.isEmpty() ? FileExists(kept) : IsLink(kept));
        EXPECT_EQ(ContentsBelow(mine), users);
        QFile::remove(kept);
        QDir(kept).removeRecursively();
    }
}

// The programs empty a work folder only through real folders: one that a link stands in for, or one below a
// link, is left as it is. The way to the installation folder may pass a link.
TEST_F(Installing, TheProgramsEmptyNoWorkFolderThroughALink) {
    const QString photos = InHome("photos/");
    WriteFile(photos + "a.jpg", "mine");
    QFile::link(InHome("my programs"), InHome("programs"));
    const Installation through(InHome("programs/Tavu"));
    InstallInto(through);
    WriteFile(through.CollectionFolder + "ours.jpg", "Tavu's work");
    DeleteWorkPictures(through, through.CollectionFolder);
    EXPECT_THAT(ListFiles(through.CollectionFolder), IsEmpty());

    for (const QString& folder : {through.CollectionFolder, through.TempFolder}) {
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QFile::link(photos, WithoutSlash(folder)));
        DeleteWorkPictures(through, through.CollectionFolder);
        DeleteWorkFiles(through, through.CollectionFolder, {"a.jpg"});
        EXPECT_EQ(ReadFile(photos + "a.jpg"), "mine");
        KillFile(WithoutSlash(folder));
    }
}

// Stopped before any rename of a Setup, the first included, and then run again from what is left of the
// delivery; the uninstaller after it. Every byte of the user's stays, and nothing of Tavu's does.
TEST_F(Installing, StoppedAtAnyStepAndRunAgainLosesNothingOfTheUsers) {
    // Outside the folder too: a file of the user's where the uninstaller goes, and a link of the user's where
    // the collection's icon goes, which only the record can tell from another file once it is kept aside.
    const QString uninstaller = SystemFolder() + kUninstallerProgram;
    const QString icon = MimeTypeFiles().last();
    const QString icons = GetFolderOfPath(icon);
    const QString users_icon = InHome("icons/mine.svg");
    const auto place_users_outside = [&] {
        MakeFolderTree(SystemFolder());
        WriteFile(uninstaller, "the user's own");
        WriteFile(users_icon, "<svg/>");
        MakeFolderTree(icons);
        ASSERT_TRUE(QFile::link(users_icon, icon));
    };
    const auto links_to_users_icon = [&] {
        QStringList links;
        for (const QString& name : ListAllButFolders(icons)) {
            if (LinkTarget(icons + name) == users_icon) links << icons + name;
        }
        return links;
    };
    const auto clear_outside = [&] {
        for (const QString& name : ListFiles(SystemFolder())) KillFile(SystemFolder() + name);
        for (const QString& link : links_to_users_icon()) QFile::remove(link);
    };
    int renames = 0;
    {
        place_users_outside();
        const UsersThings users(at);
        const RenameHooked counting(StopAtRename(-1, &renames));
        InstallWithOutcome(at);
    }
    ASSERT_GT(renames, 20);
    Uninstall(RegisteredInstallation());
    clear_outside();

    // Each step of the first part, where the user's things are moved out of the way, then a spread of the
    // copies and the registration.
    QList<int> stops;
    for (int n = 0; n < 12; ++n) stops << n;
    for (int n = 12; n < renames; n += 7) stops << n;
    stops << renames - 1;
    for (const int stop : stops) {
        SCOPED_TRACE(stop);
        const Installation folder(InHome(QString("folder %1").arg(stop)));
        Deliver();
        place_users_outside();
        const UsersThings users(folder);
        ChildProcess stopped([&] {
            UseLanguage(ReadLanguage(source, "English"));
            const RenameHooked hook(StopAtRename(stop));
            Install(source, folder, [](int, int) {});
            std::_Exit(1);
        });
        ASSERT_EQ(stopped.Wait(), 0);
        // Once anything of the delivery has gone, a Setup started again from here knows where it went.
        const bool moved = std::ranges::any_of(
            DeliveredFiles(), [&](const QString& file) { return !NameIsTaken(source + GetFileName(file)); });
        const auto started = FindStartedSetup(source);
        EXPECT_TRUE(started || !moved);
        EXPECT_EQ(started ? started->installation.InstallPath : folder.InstallPath, folder.InstallPath);

        EXPECT_THAT(InstallWithOutcome(folder).failed, IsEmpty());
        EXPECT_FALSE(FindStartedSetup(source));
        users.ExpectAllThere(folder);
        for (const QString& work : WorkFolders(folder)) DeleteWorkPictures(folder, work);
        users.ExpectAllThere(folder);

        const UninstallOutcome removed = Uninstall(RegisteredInstallation());
        EXPECT_THAT(removed.stayed, IsEmpty());
        users.ExpectAllThere(folder);
        const auto left = ContentsBelow(folder.InstallPath);
        EXPECT_EQ(left.size(), users.in_folder.size()) << left.keys().join(", ").toStdString();
        for (const QString& file : left.keys())
            EXPECT_THAT(removed.kept, Contains(folder.InstallPath + file));
        // Also where the first run was stopped before it had recorded anything: the folders that it made
        // are Tavu's, and go.
        for (const QString& made : FoldersBelow(folder.InstallPath))
            EXPECT_THAT(users.folders, Contains(made));
        // The user's uninstaller is there once, under a new name, and named; Tavu's is gone.
        QStringList users_uninstaller;
        for (const QString& name : ListFiles(SystemFolder())) {
            if (ReadFile(SystemFolder() + name) == "the user's own")
                users_uninstaller << SystemFolder() + name;
        }
        EXPECT_THAT(users_uninstaller, ElementsAre(uninstaller + "_1"));
        EXPECT_THAT(removed.kept, Contains(uninstaller + "_1"));
        EXPECT_THAT(links_to_users_icon(), ElementsAre(icons + "application-x-tavu_1.svg"));
        EXPECT_THAT(removed.kept, Contains(icons + "application-x-tavu_1.svg"));
        clear_outside();
    }
}

// The folders that Setup made on the way to the installation folder, the folder itself among them, go with
// the uninstaller once they are empty, also where a first Setup was stopped right after it had made them and
// the second found them there. One that was there before is the user's and stays, empty or not.
TEST_F(Installing, TheFoldersMadeOnTheWayGoAndThoseThatWereThereStay) {
    const QString opt = InHome(".local/opt/");
    const Installation below(opt + "Tavu");
    const QString other_program = opt + "other/run";
    const struct {
        const char* name;
        std::function<void()> before;
        bool stopped;
        bool opt_stays;
        bool folder_stays;
    } cases[] = {
        {"none there", [] {}, false, false, false},
        {"none there, stopped", [] {}, true, false, false},
        {"the user's empty folder", [&] { MakeFolderTree(opt); }, false, true, false},
        {"the user's empty folder, stopped", [&] { MakeFolderTree(opt); }, true, true, false},
        {"the user's empty installation folder", [&] { MakeFolderTree(below.InstallPath); }, true, true,
         true},
        {"the user's folder with another program",
         [&] {
             MakeFolderTree(GetFolderOfPath(other_program));
             WriteFile(other_program, "another program");
         },
         false, true, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        QDir(opt).removeRecursively();
        Deliver();
        test.before();
        if (test.stopped) {
            ChildProcess stopped([&] {
                UseLanguage(ReadLanguage(source, "English"));
                // The first is the note beside Setup, the second the first record.
                const RenameHooked hook(StopAtRename(1));
                Install(source, below, [](int, int) {});
                std::_Exit(1);
            });
            ASSERT_EQ(stopped.Wait(), 0);
            ASSERT_TRUE(FolderExists(below.InstallPath));
            ASSERT_FALSE(NameIsTaken(below.InstallPath + kInstalledFilesList));
        }
        ASSERT_THAT(InstallInto(below), IsEmpty());
        EXPECT_THAT(Uninstall(RegisteredInstallation()).stayed, IsEmpty());
        EXPECT_EQ(NameIsTaken(WithoutSlash(opt)), test.opt_stays);
        EXPECT_EQ(NameIsTaken(WithoutSlash(below.InstallPath)), test.folder_stays);
        if (test.folder_stays) {
            EXPECT_THAT(FilesBelow(below.InstallPath), IsEmpty());
        }
        if (test.opt_stays) {
            EXPECT_THAT(FilesBelow(opt), testing::AnyOf(IsEmpty(), ElementsAre("other/run")));
        }
    }
    EXPECT_EQ(ReadFile(other_program), "another program");
}

// Without a rename that refuses a taken name, as on exFAT, Setup still keeps the user's files aside and never
// replaces one. Where nothing of the user's can be moved out of a work folder, it stops, names the file, and
// installs nothing, so that no program of Tavu's deletes it there.
TEST_F(Installing, WithoutANoReplaceRenameKeepsAsideAndWhereNoRenameWorksStops) {
    {
        const UsersThings users(at);
        const RenameHooked exfat(WithoutNoReplace(), true);
        WriteFile(at.InstallPath + "Tavu_1", "the user's other Tavu");
        const InstallOutcome outcome = InstallWithOutcome(at);
        EXPECT_THAT(outcome.failed, IsEmpty());
        EXPECT_THAT(outcome.kept_aside, Contains("Tavu \u2192 Tavu_2"));
        EXPECT_EQ(ReadFile(at.InstallPath + "Tavu_1"), "the user's other Tavu");
        users.ExpectAllThere(at);
    }
    const Installation other(InHome("other"));
    MakeFolderTree(other.CollectionFolder);
    WriteFile(other.CollectionFolder + "mine.jpg", "a photo of mine");
    Deliver();
    const RenameHooked refused([](const char*, const char*, bool) -> std::optional<int> {
        errno = EPERM;
        return -1;
    });
    const InstallOutcome outcome = InstallWithOutcome(other);
    EXPECT_TRUE(outcome.stopped);
    EXPECT_THAT(outcome.failed, ElementsAre(other.CollectionFolder + "mine.jpg"));
    EXPECT_EQ(ReadFile(other.CollectionFolder + "mine.jpg"), "a photo of mine");
    EXPECT_FALSE(NameIsTaken(other.InstallPath + "Tavu"));
    EXPECT_FALSE(NameIsTaken(other.InstallPath + kInstalledFilesList));
}

// A delivered file that is missing from the source is named, also where an earlier installation holds one.
// A write of Setup's note, or of the shortcut jobs, stopped before its rename leaves its sibling beside
// Setup, and a Setup started there again takes it away.
TEST_F(Installing, TidiesWhatAStoppedWriteLeftBesideIt) {
    for (const char* file : {"Setup.dat", "Temp.dat"}) {
        SCOPED_TRACE(file);
        Deliver();
        ChildProcess stopped([&] {
            UseLanguage(ReadLanguage(source, "English"));
            const RenameHooked killed([&](const char*, const char* to, bool) -> std::optional<int> {
                if (std::strcmp(to, file) == 0) std::_Exit(0);
                return std::nullopt;
            });
            Install(source, at, [](int, int) {});
            OrderShortcuts(source, at, {DesktopShortcut(at)});
            std::_Exit(1);
        });
        ASSERT_EQ(stopped.Wait(), 0);
        const auto left_over = [&] {
            return ListAllButFolders(source).filter(QRegularExpression("^\\.tavu-"));
        };
        ASSERT_EQ(left_over().size(), 1);
        InstallInto(at);
        EXPECT_THAT(left_over(), IsEmpty());
    }
}

TEST_F(Installing, NamesADeliveredFileMissingFromTheSource) {
    InstallInto(at);
    Deliver();
    for (const char* file : {"Tavu.svg", "Nederlands.lng", "Tavu_uninst"}) KillFile(source + file);
    EXPECT_THAT(InstallInto(at), UnorderedElementsAre("Tavu.svg", "Nederlands.lng", "Tavu_uninst"));
}

// Cut off before its header ends, or before its first line does: never read past its end.
TEST(RecordFiles, AShortFileIsNotOneOfOurs) {
    for (const QByteArray& bytes :
         {QByteArray("a\r\nb\r\n[EOF]\r\n"), QByteArray("[EOF]\r\n"), QByteArray()}) {
        WriteFile(InHome("Contacts.dat"), bytes);
        EXPECT_FALSE(IsOwnRecordFile(InHome("Contacts.dat"))) << bytes.toStdString();
    }
}

class Wizard : public DeliveryTest {
protected:
    static void PressEnter(QWidget& wizard) { QTest::keyClick(wizard.focusWidget(), Qt::Key_Return); }
    static QString Title(QWidget& wizard) { return Find<QLabel>(wizard, "Label4").text(); }

    void GoToShortcuts(QWidget& wizard) const {
        Find<QLineEdit>(wizard, "Text1").setText(WithoutSlash(at.InstallPath));
        PressEnter(wizard);
        EXPECT_TRUE(WaitUntil([&] { return Find<QCheckBox>(wizard, "Check1").isVisible(); }));
    }

    // From the first page to the last, with no shortcut ticked.
    void InstallWithoutShortcuts(QWidget& wizard) const {
        PressEnter(wizard);
        GoToShortcuts(wizard);
        for (const char* box : {"Check1", "Check2"}) Find<QCheckBox>(wizard, box).click();
        PressEnter(wizard);
    }

    ScriptedUser user;
};

TEST_F(Wizard, EnterLeadsThroughEveryStepInTheChosenLanguage) {
    user.In("Form2", [&](QWidget& wizard) {
        EXPECT_EQ(Title(wizard), "Welcome");
        Find<QComboBox>(wizard, "Combo1").setCurrentText("Nederlands");
        PressEnter(wizard);
        EXPECT_EQ(Title(wizard), "Map kiezen");
        EXPECT_EQ(Find<QLineEdit>(wizard, "Text1").text(), HomeFolder() + ".local/opt/Tavu");
        for (const QString& refused : {QString(), QString("relative"), source + "Setup/below"}) {
            user.Reads(Tr(Text::SetupInvalidFolder));
            Find<QLineEdit>(wizard, "Text1").setText(refused);
            PressEnter(wizard);
            EXPECT_EQ(Title(wizard), "Map kiezen");
        }
        user.Reads(Tr(Text::TypedTextTidied));
        Find<QLineEdit>(wizard, "Text1").setText(at.InstallPath + "\tTavu\n");
        PressEnter(wizard);
        EXPECT_EQ(Find<QLineEdit>(wizard, "Text1").text(), at.InstallPath + " Tavu ");
        EXPECT_EQ(Title(wizard), "Map kiezen");
        GoToShortcuts(wizard);
        PressEnter(wizard);
        EXPECT_EQ(Title(wizard), "Voltooid");
        PressEnter(wizard);
    });
    EXPECT_TRUE(RunSetup(source));

    ASSERT_TRUE(WaitUntil([&] { return !FileExists(source + "Temp.dat"); }));
    EXPECT_EQ(GetShellLinkInfo(HomeFolder() + "Desktop/Tavu.desktop").value().target,
              at.InstallPath + "Tavu");
    EXPECT_THAT(FilesBelow(MenuFolder()), UnorderedElementsAre("Tavu.desktop", "Tavu verwijderen.desktop"));
    EXPECT_EQ(GetShellLinkInfo(MenuFolder() + "Tavu verwijderen.desktop").value().target,
              SystemFolder() + "Tavu_uninst");
    for (const QString& entry : UserEntries()) EXPECT_TRUE(IsValidEntry(entry)) << entry.toStdString();
}

TEST_F(Wizard, DoesNotCallAnIncompleteInstallationASuccess) {
    KillFile(source + "Tavu.svg");
    const FakeProgram linkor(source + "Linkor");
    user.In("Form2",
            [&](QWidget& wizard) {
                InstallWithoutShortcuts(wizard);
                EXPECT_EQ(Title(wizard), "Installation incomplete");
                // What failed, and what to do next; the step that did not finish is not ticked.
                EXPECT_EQ(
                    Find<QLabel>(wizard, "Label9").text(),
                    "These files could not be installed:\nTavu.svg\n\n" + Tr(Text::SetupIncompleteAdvice));
                const QImage tick = Icon("step-done").pixmap(16).toImage();
                const auto mark = [&](const char* name) {
                    return Find<QLabel>(wizard, name).pixmap().toImage();
                };
                EXPECT_EQ(mark("Ok2"), tick);
                EXPECT_NE(mark("Ok3"), tick);
                EXPECT_EQ(mark("Ok4"), tick);
                PressEnter(wizard);
            })
        .Reads("could not be installed:\nTavu.svg");
    EXPECT_FALSE(RunSetup(source));
    EXPECT_FALSE(NameIsTaken(source + "Temp.dat"));
}

TEST_F(Wizard, TellsOfADamagedSettingsFileThatItKeptAsideAndEndsWell) {
    MakeFolderTree(at.InstallPath);
    const QByteArray damaged = ReadFile(source + "Settings.dat").first(300);
    WriteFile(at.InstallPath + "Settings.dat", damaged);
    user.In("Form2",
            [&](QWidget& wizard) {
                InstallWithoutShortcuts(wizard);
                EXPECT_EQ(Title(wizard), Tr(Text::SetupDoneTitle));
                PressEnter(wizard);
            })
        .Reads("kept under a new name:\nSettings.dat \u2192 Settings_1.dat");
    EXPECT_TRUE(RunSetup(source));
    EXPECT_EQ(ReadFile(at.InstallPath + "Settings_1.dat"), damaged);
    EXPECT_EQ(Settings(at.InstallPath).Language(), "English");
}

// Each thing that was kept aside is told once, for what it is: a damaged file as kept under a new name, a
// link as a link with where it leads, and a file of the user's in a work folder as moved out, by its own name
// also where it had to be kept aside there first.
TEST_F(Wizard, TellsOfEachThingKeptAsideOnceForWhatItIs) {
    const QString photos = InHome("photos");
    MakeFolderTree(photos);
    MakeFolderTree(at.MailFolder);
    MakeFolderTree(at.TempFolder);
    WriteFile(at.InstallPath + "Settings.dat", ReadFile(source + "Settings.dat").first(300));
    WriteFile(at.MailFolder + "ToSend", "my file of that name");
    WriteFile(at.MailFolder + "photo.jpg", "my photo");
    ASSERT_TRUE(QFile::link(photos, WithoutSlash(at.CollectionFolder)));
    user.In("Form2",
            [&](QWidget& wizard) {
                InstallWithoutShortcuts(wizard);
                EXPECT_EQ(Title(wizard), Tr(Text::SetupDoneTitle));
                PressEnter(wizard);
            })
        .Reads(
            "damaged or not Tavu's own. They have been kept under a new name:\n"
            "Settings.dat \u2192 Settings_1.dat\n\n"
            "These links stood in Tavu's way. Tavu did not follow them, and kept them under a new name:\n"
            "Temp/Verzamel \u2192 Verzamel_1\n(a link to " +
            photos + ")\n\n" +
            "These files lay in Tavu's work folders, which Tavu empties. They have been moved into its "
            "folder:\nTemp/Mail/ToSend \u2192 " +
            at.InstallPath + "ToSend_1\n" + "Temp/Mail/photo.jpg \u2192 " + at.InstallPath + "photo.jpg");
    EXPECT_TRUE(RunSetup(source));
    EXPECT_EQ(ReadFile(at.InstallPath + "ToSend_1"), "my file of that name");
    EXPECT_THAT(ReadOwnership(at.InstallPath).kept_aside,
                Contains(KeptAside{"Temp/Mail/ToSend", "ToSend_1"}));
}

// A shortcut that Linkor could not make is named, and the installation is not called complete. A user's own
// entry in the way is kept under a new name and shown, and the uninstaller leaves it.
TEST_F(Wizard, TellsOfAShortcutThatFailedAndKeepsTheUsersOwnEntry) {
    const QByteArray own_entry = "[Desktop Entry]\nType=Application\nName=My Tavu\nExec=/bin/true\n";
    WriteFile(InHome(".local/share/applications/Tavu/Tavu.desktop"), own_entry);
    // As when the desktop folder may not be written: Linkor reads its job and makes nothing.
    const FakeProgram linkor(source + "Linkor", R"(rm "$(dirname "$0")/Temp.dat")");
    const QStringList missing{DesktopShortcutFile(), MenuFolder() + "Tavu.desktop",
                              MenuFolder() + "Uninstall Tavu.desktop"};
    user.In("Form2",
            [&](QWidget& wizard) {
                PressEnter(wizard);
                GoToShortcuts(wizard);
                PressEnter(wizard);
                EXPECT_EQ(Title(wizard), "Installation incomplete");
                EXPECT_TRUE(Find<QLabel>(wizard, "Label9").text().contains(DesktopShortcutFile()));
                PressEnter(wizard);
            })
        .Reads("kept under a new name:\n" + MenuFolder() + "Tavu.desktop \u2192 Tavu_1.desktop")
        .Reads("could not be installed:\n" + missing.join('\n'));
    EXPECT_FALSE(RunSetup(source));
    EXPECT_EQ(ReadFile(MenuFolder() + "Tavu_1.desktop"), own_entry);

    // What was not made is not Tavu's: a launcher to Tavu that the user makes then under that name is the
    // user's.
    const ShellLink users_own{.target = at.InstallPath + "Tavu", .working_folder = at.InstallPath};
    ASSERT_TRUE(CreateShellLink(DesktopShortcutFile(), users_own));
    EXPECT_THAT(DeleteShortcuts(at, ReadOwnership(at.InstallPath)).stayed, IsEmpty());
    EXPECT_EQ(GetShellLinkInfo(DesktopShortcutFile()), users_own);
    KillFile(DesktopShortcutFile());

    // Those that are made are Tavu's; the user's own stays.
    KillFile(source + "Linkor");
    ASSERT_THAT(OrderShortcuts(source, at, MenuShortcuts(at)).failed, IsEmpty());
    const UninstallOutcome removed = Uninstall(RegisteredInstallation());
    EXPECT_THAT(removed.stayed, IsEmpty());
    EXPECT_THAT(removed.kept, Contains(MenuFolder() + "Tavu_1.desktop"));
    EXPECT_THAT(FilesBelow(MenuFolder()), ElementsAre("Tavu_1.desktop"));
    EXPECT_EQ(ReadFile(MenuFolder() + "Tavu_1.desktop"), own_entry);
}

// Stopped after it had moved one language file, or both, or the whole delivery, Setup started again from the
// same folder offers both languages, the one chosen first chosen again, and the folder it was installing
// into; it then finishes the installation in that language. Stopped after its installation step, it asks
// only for the shortcuts, and makes them in that language. Once it has finished, the folder holds no
// delivery: started again, it says that the archive must be unpacked again, in the installation's language.
TEST_F(Wizard, StoppedAndStartedAgainFromTheSameFolderFinishesInTheLanguageChosenFirst) {
    const qsizetype delivered = DeliveredFiles().size();
    const struct {
        const char* name;
        qsizetype stop_after;  // files handled; none for a stop after the installation step
    } stops[] = {{"one language moved", delivered + 1},
                 {"both languages moved", delivered + 2},
                 {"everything moved", -1},
                 {"installed", 0}};
    for (const auto& stop : stops) {
        SCOPED_TRACE(stop.name);
        const Installation folder(InHome(QString("folder %1").arg(stop.name)));
        Deliver();
        ChildProcess stopped([&] {
            UseLanguage(ReadLanguage(source, "Nederlands"));
            Install(source, folder, [&](int done, int count) {
                if (done == (stop.stop_after < 0 ? count : stop.stop_after)) std::_Exit(0);
            });
            std::_Exit(stop.stop_after == 0 ? 0 : 1);
        });
        ASSERT_EQ(stopped.Wait(), 0);
        ASSERT_EQ(ListLanguages(source).size(), stop.stop_after > 0 ? delivered + 2 - stop.stop_after : 0);

        const bool installed = stop.stop_after == 0;
        user.In("Form2", [&](QWidget& wizard) {
            const auto& languages = Find<QComboBox>(wizard, "Combo1");
            EXPECT_EQ(languages.count(), 2);
            EXPECT_EQ(languages.currentText(), "Nederlands");
            if (installed) {
                EXPECT_EQ(Title(wizard), Tr(Text::SetupShortcutsTitle));
                EXPECT_TRUE(Find<QCheckBox>(wizard, "Check1").isVisible());
            } else {
                EXPECT_EQ(Title(wizard), "Welkom");
                PressEnter(wizard);
                EXPECT_EQ(Find<QLineEdit>(wizard, "Text1").text(), WithoutSlash(folder.InstallPath));
                PressEnter(wizard);
                EXPECT_TRUE(WaitUntil([&] { return Find<QCheckBox>(wizard, "Check1").isVisible(); }));
                for (const char* box : {"Check1", "Check2"}) Find<QCheckBox>(wizard, box).click();
            }
            PressEnter(wizard);
            EXPECT_EQ(Title(wizard), "Voltooid");
            PressEnter(wizard);
        });
        EXPECT_TRUE(RunSetup(source));
        EXPECT_THAT(FilesBelow(source), UnorderedElementsAre("Setup", "Linkor"));
        EXPECT_EQ(Settings(folder.InstallPath).Language(), "Nederlands");
        EXPECT_THAT(ListLanguages(folder.LanguageFolder), ElementsAre("English", "Nederlands"));
        for (const QString& file : DeliveredFiles())
            EXPECT_THAT(ReadOwnership(folder.InstallPath).installed, Contains(file));
        EXPECT_EQ(RegisteredInstallation()->InstallPath, folder.InstallPath);
        if (installed) {
            EXPECT_EQ(GetShellLinkInfo(DesktopShortcutFile()).value().target, folder.InstallPath + "Tavu");
            EXPECT_THAT(FilesBelow(MenuFolder()),
                        UnorderedElementsAre("Tavu.desktop", "Tavu verwijderen.desktop"));
        }
    }
    user.Reads("Pak het archief opnieuw uit");
    EXPECT_FALSE(RunSetup(source));
}

TEST_F(Wizard, CancellingAsksFirstAndMovesNothing) {
    const auto delivered = FileStampsBelow(source);
    user.In("Form2",
            [&](QWidget& wizard) {
                QTest::keyClick(&wizard, Qt::Key_Escape);
                EXPECT_TRUE(wizard.isVisible());
                PressEnter(wizard);
                PressEnter(wizard);
                Find<QPushButton>(wizard, "Command2").click();
            })
        .Answers("cancel the installation", Answer::No)
        .Answers("cancel the installation", Answer::Yes);
    EXPECT_TRUE(RunSetup(source));
    EXPECT_TRUE(FileStampsBelow(source) == delivered);
    EXPECT_FALSE(RegisteredInstallation());
    // Nor is the folder made that it was about to install into.
    EXPECT_FALSE(NameIsTaken(HomeFolder() + ".local/opt"));
}

}  // namespace
}  // namespace tavu
