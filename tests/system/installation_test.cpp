// From the archive to the uninstaller, as a user goes that way.
#include <QDir>
#include <QRegularExpression>

#include "install/delivery.h"
#include "picture/decoder.h"
#include "picture/picture_types.h"
#include "platform/file_list.h"
#include "platform/mime_apps.h"
#include "platform/process.h"
#include "platform/safe_file.h"
#include "platform/system_paths.h"
#include "saveas/packing.h"
#include "services/context_menu.h"
#include "services/language.h"
#include "services/settings.h"
#include "support/file_manager.h"
#include "support/test_pictures.h"
#include "support/testing.h"
#include "support/x_desktop.h"

namespace tavu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString kJpeg = "image/jpeg";

class FromTheArchive : public testing::Test {
protected:
    // With a file of the user's in the way, Setup says under what name it kept that. The languages are listed
    // in the order of their names, English first.
    void UnpackAndInstall(bool keeps_a_file = false, const QString& language = "English") {
        const QString downloads = InHome("my downloads/");
        ASSERT_TRUE(RunProgram("tar", {"--extract", "--file", TAVU_PACKAGE, "--directory", downloads}));
        const QString delivery = downloads + ListFolders(downloads).value(0) + '/';
        UseLanguage(ReadLanguage(delivery, language));

        Program& setup = desktop.Start(delivery + "Setup");
        desktop.Focus("Tavu Setup");
        desktop.Press(language == "English" ? "Return Return" : "Down Return Return");
        if (keeps_a_file) desktop.Confirm(Tr(Text::SetupKeptAsideTitle));
        // A reinstall finds the registry written already, but not the list of what it installed.
        ASSERT_TRUE(WaitUntil([&] {
            return RegisteredInstallation().has_value() && NameIsTaken(at.InstallPath + "Installed.dat");
        }));
        desktop.Press("Return Return");
        ASSERT_EQ(setup.ExitStatus(), 0);
        ASSERT_TRUE(WaitUntil([&] { return ListFiles(delivery) == QStringList{"Linkor", "Setup"}; }));
        QDir(downloads).removeRecursively();
        ASSERT_TRUE(LoadLanguage(at));
    }

    void StartViewerAndTakeOver() {
        ASSERT_TRUE(LaunchEntry(menu + "Tavu.desktop"));
        desktop.Confirm(Tr(Text::FirstStartTitle));
        desktop.Confirm(Tr(Text::Settings));
        ASSERT_EQ(DefaultCaption(kJpeg), VerbCaption(Verb::Open));
        desktop.Focus("Tavu");
        desktop.Press("alt+F4");
        ASSERT_TRUE(WaitUntilProgramsEnd());
    }

    void UseTemplateVerb() {
        const QString photos = InHome("my photos/");
        const QString photo = WritePicture(photos + "a b.jpg", {1600, 1200});
        ASSERT_TRUE(OpenWith(kJpeg, TemplateVerbCaption("Internet & E-mail"), photo));
        ASSERT_TRUE(WaitUntil([&] { return ListPictures(photos).size() == 2; }));
        ASSERT_TRUE(WaitUntilProgramsEnd());
        const QString copy = ListPictures(photos).filter(QRegularExpression("^a b.+\\.jpg$")).value(0);
        EXPECT_EQ(LoadPicture(photos + copy).size(), QSize(800, 600));
    }

    // What the desktop starts is no child of the test.
    bool WaitUntilProgramsEnd() const {
        return WaitUntil([&] { return !RunProgram("pgrep", {"--full", '^' + at.InstallPath}); });
    }

    XDesktop desktop;
    const Installation at{HomeFolder() + ".local/opt/Tavu"};
    const QString menu = DataHome() + "applications/Tavu/";
};

TEST_F(FromTheArchive, TavuInstallsWorksAndLeavesOnlyTheUsersPhoto) {
    InstallOtherProgram("album");
    const QString former = InstallOtherProgram("paint");
    ChooseDefault(kJpeg, former);
    const QByteArray choices = ReadFile(MimeAppsFile());

    ASSERT_NO_FATAL_FAILURE(UnpackAndInstall());
    EXPECT_EQ(DefaultEntry(kJpeg), former);
    ASSERT_NO_FATAL_FAILURE(StartViewerAndTakeOver());
    ASSERT_NO_FATAL_FAILURE(UseTemplateVerb());

    const QString own_photo = WritePicture(at.InstallPath + "mine.jpg");
    ASSERT_TRUE(LaunchEntry(menu + "Uninstall Tavu.desktop"));
    desktop.Confirm(Tr(Text::UninstallerTitle));
    desktop.Confirm(Tr(Text::UninstallDoneTitle));

    EXPECT_EQ(DefaultEntry(kJpeg), former);
    EXPECT_EQ(ReadFile(MimeAppsFile()), choices);
    EXPECT_THAT(UserEntries(), IsEmpty());
    EXPECT_THAT(ListFiles(HomeFolder() + "Desktop"), IsEmpty());
    EXPECT_THAT(FileStampsBelow(at.InstallPath).keys(), ElementsAre(own_photo));
    EXPECT_THAT(ListFolders(at.InstallPath), IsEmpty());
    // Nor anything of Tavu's beside the folder: the registry and locks, the system folders, the MIME type.
    for (const QString& folder : {ConfigFolder(), DataHome() + "kestrane", DataHome() + "mime"})
        EXPECT_FALSE(NameIsTaken(folder)) << folder.toStdString();
    WriteFile(InHome("a.tavu"), "text");
    EXPECT_EQ(MimeTypeOfFile(InHome("a.tavu")), "text/plain");
}

// An earlier Setup kept no list of what it installed. Installing again over what it left is an upgrade: its
// older files are replaced without a word, and the uninstaller then takes them all.
TEST_F(FromTheArchive, AnUpgradeOverAnEarlierInstallationReplacesItsFilesAndTheUninstallerTakesThem) {
    ASSERT_NO_FATAL_FAILURE(UnpackAndInstall());
    const QStringList older{"Tavu", "Template", "Help/Images/main_screen.jpg", "Language Files/English.lng"};
    ASSERT_TRUE(KillFile(at.InstallPath + "Installed.dat"));  // as an earlier Setup left it
    for (const QString& file : older) WriteFile(at.InstallPath + file, "older");

    ASSERT_NO_FATAL_FAILURE(UnpackAndInstall());
    for (const QString& file : older) {
        EXPECT_NE(ReadFile(at.InstallPath + file), "older") << file.toStdString();
    }
    EXPECT_EQ(ReadFile(at.InstallPath + "Tavu"), ReadFile(TAVU_DELIVERY_DIR "Tavu"));
    ASSERT_NO_FATAL_FAILURE(StartViewerAndTakeOver());

    ASSERT_TRUE(LaunchEntry(menu + "Uninstall Tavu.desktop"));
    desktop.Confirm(Tr(Text::UninstallerTitle));
    desktop.Confirm(Tr(Text::UninstallDoneTitle));
    EXPECT_FALSE(NameIsTaken(at.InstallPath));
}

// Into a folder that already holds the user's files, some with the names of Tavu's own or in its folders; a
// collection viewed; then the uninstaller. Every byte of the user's is still there, under its own name or the
// one that Setup showed, and nothing of Tavu's is.
class IntoTheUsersFolder : public FromTheArchive, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(, IntoTheUsersFolder, testing::Values("English", "Nederlands"),
                         [](const auto& param_info) { return std::string(param_info.param); });

TEST_P(IntoTheUsersFolder, KeepsEveryByteOfTheUsersAndLeavesNothingOfTavus) {
    const std::pair<QString, QString> users[] = {
        {"Setup", "Setup"},
        {"Linkor", "Linkor"},
        {"Installed.dat", "Installed_1.dat"},
        {"Language Files/Mine.lng", "Language Files/Mine.lng"},
        {"Temp/Mail.dat", "Temp/Mail_1.dat"},
        {"Temp/Verzamel/mine.jpg", "mine.jpg"},
        {"Temp/Mail/mine.jpg", "mine_1.jpg"},
        {"Help/tavu_help.htm", "Help/tavu_help_1.htm"},
        {"holiday.jpg", "holiday.jpg"},
    };
    QMap<QString, QByteArray> expected;
    for (const auto& [file, kept_as] : users) {
        const QString path = InHome(".local/opt/Tavu/" + file);
        if (file.endsWith(".jpg")) {
            WritePicture(path);
        } else {
            WriteFile(path, "the user's " + file.toUtf8());
        }
        expected.insert(kept_as, ReadFile(path));
    }
    const QString photos = InHome("trip/");
    WritePicture(photos + "a.jpg");
    WritePicture(photos + "b.jpg");
    Progress progress;
    ASSERT_TRUE(PackFolder(photos, InHome("trip.tavu"), progress).failed.isEmpty());

    ASSERT_NO_FATAL_FAILURE(UnpackAndInstall(true, GetParam()));
    ASSERT_NO_FATAL_FAILURE(StartViewerAndTakeOver());
    Program& viewer = desktop.Start(at.InstallPath + "Tavu", {"/OV", InHome("trip.tavu")});
    ASSERT_TRUE(WaitUntil([&] { return ListPictures(at.CollectionFolder).size() == 2; }));
    desktop.PressIn("Tavu", "alt+F4");
    ASSERT_EQ(viewer.ExitStatus(), 0);
    ASSERT_EQ(ListPictures(at.CollectionFolder).size(), 2);  // the viewer's work, left for its next start

    ASSERT_TRUE(LaunchEntry(menu + Tr(Text::UninstallShortcut) + ".desktop"));
    desktop.Confirm(Tr(Text::UninstallerTitle));
    desktop.Confirm(Tr(Text::UninstallDoneTitle));

    EXPECT_THAT(FileStampsBelow(at.InstallPath).keys().replaceInStrings(at.InstallPath, QString()),
                testing::UnorderedElementsAreArray(expected.keys()));
    for (const auto& [file, bytes] : expected.asKeyValueRange()) {
        EXPECT_EQ(ReadFile(at.InstallPath + file), bytes) << file.toStdString();
    }
    EXPECT_THAT(UserEntries(), IsEmpty());
    EXPECT_THAT(ListFiles(HomeFolder() + "Desktop"), IsEmpty());
    EXPECT_FALSE(NameIsTaken(SystemFolder() + "Tavu_uninst"));
    EXPECT_FALSE(RegisteredInstallation());
}

// A shortcut job file cut short is told in the box of every program; Yes lets Linkor end as it would.
TEST(Linkor, TellsOfADamagedJobFileAndStillDeletesIt) {
    XDesktop desktop;
    const QString folder = InHome("delivery/");
    WriteFile(folder + "Linkor", ReadFile(TAVU_DELIVERY_DIR "Linkor"), {.executable = true});
    const QByteArray header = ReadFile(TAVU_DEFAULTS_DIR "Settings.dat").left(99);
    WriteFile(folder + "Temp.dat", header + "\r\n1295314012423130\r\n[APP");

    Program& linkor = desktop.Start(folder + "Linkor");
    desktop.Confirm("Fout!");
    EXPECT_EQ(linkor.ExitStatus(), 0);
    EXPECT_EQ(ListFiles(folder), QStringList{"Linkor"});
}

// Setup keeps a damaged settings file under a new name, says so, and ends well; the viewer then starts as
// after a first installation.
TEST_F(FromTheArchive, AReinstallOverADamagedSettingsFileMendsIt) {
    const QByteArray damaged = ReadFile(TAVU_DELIVERY_DIR "Settings.dat").first(300);
    WriteFile(InHome(".local/opt/Tavu/Settings.dat"), damaged);
    ASSERT_NO_FATAL_FAILURE(UnpackAndInstall(true));
    EXPECT_EQ(ReadFile(at.InstallPath + "Settings_1.dat"), damaged);
    EXPECT_EQ(Settings(at.InstallPath).Language(), "English");
    ASSERT_NO_FATAL_FAILURE(StartViewerAndTakeOver());
}

}  // namespace
}  // namespace tavu
