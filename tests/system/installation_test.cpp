// From the archive to the uninstaller, as a user goes that way.
#include <QDir>
#include <QRegularExpression>

#include "picture/decoder.h"
#include "platform/file_list.h"
#include "platform/mime_apps.h"
#include "platform/process.h"
#include "platform/safe_file.h"
#include "platform/system_paths.h"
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
    // With a file of the user's in the way, Setup says under what name it kept that.
    void UnpackAndInstall(bool keeps_a_file = false) {
        const QString downloads = InHome("my downloads/");
        ASSERT_TRUE(RunProgram("tar", {"--extract", "--file", TAVU_PACKAGE, "--directory", downloads}));
        const QString delivery = downloads + ListFolders(downloads).value(0) + '/';

        Program& setup = desktop.Start(delivery + "Setup");
        desktop.Focus("Tavu Setup");
        desktop.Press("Return Return");
        if (keeps_a_file) desktop.Confirm("Files kept");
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
    desktop.Confirm("Tavu Uninstaller");
    desktop.Confirm(Tr(Text::UninstallDoneTitle));

    EXPECT_EQ(DefaultEntry(kJpeg), former);
    EXPECT_EQ(ReadFile(MimeAppsFile()), choices);
    EXPECT_THAT(UserEntries(), IsEmpty());
    EXPECT_THAT(ListFiles(HomeFolder() + "Desktop"), IsEmpty());
    EXPECT_THAT(FileStampsBelow(at.InstallPath).keys(), ElementsAre(own_photo));
    EXPECT_THAT(ListFolders(at.InstallPath), IsEmpty());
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
    desktop.Confirm("Tavu Uninstaller");
    desktop.Confirm(Tr(Text::UninstallDoneTitle));
    EXPECT_FALSE(NameIsTaken(at.InstallPath));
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
