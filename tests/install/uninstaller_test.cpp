#include <QFile>
#include <QTest>

#include "install/shortcuts.h"
#include "install/uninstaller_window.h"
#include "platform/mime_apps.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/system_paths.h"
#include "services/associations.h"
#include "services/contacts.h"
#include "services/help_page.h"
#include "services/markers.h"
#include "setup_fixture.h"

namespace tavu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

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
    InstallInto(at, "Nederlands");
    KillFile(source + "Linkor");
    OrderShortcuts(source, MenuShortcuts(at) << DesktopShortcut(at));
    TakeOver(at, {{Verb::Email}, {"Mine"}}, PictureType::Jpeg);
    TakeOver(at, {{Verb::Email}, {"Mine"}}, PictureType::Gif);
    Contacts(at.InstallPath).Add({"A", "a@example.org"});
    WriteHelpPage(at);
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
    EXPECT_FALSE(NameIsTaken(MenuFolder()));
    EXPECT_THAT(UserEntries(), IsEmpty());
    EXPECT_THAT(ListFiles(DesktopFolder()), IsEmpty());
    EXPECT_EQ(ReadFile(MimeAppsFile()), choices);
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
    EXPECT_THAT(FilesBelow(pictures.InstallPath),
                UnorderedElementsAreArray(own + QStringList{"Temp/Mail/link.jpg"}));
    EXPECT_TRUE(FolderExists(pictures.InstallPath + "empty"));
    EXPECT_THAT(FilesBelow(elsewhere), ElementsAre("precious.jpg"));
}

// Into the home folder, where the user has files with the names of Tavu's own, and later puts photos into
// its work folders. Setup keeps each of the user's files, the uninstaller deletes none, and both tell.
TEST_F(Uninstaller, LeavesWhatTavuDidNotMakeAndSaysWhatStayed) {
    const Installation home(HomeFolder());
    const std::pair<QString, QString> in_the_way[] = {
        {"Help/Images/main_screen.jpg", "Help/Images/main_screen_1.jpg"},
        {"Settings.dat", "Settings_1.dat"},
        {"Tavu", "Tavu_1"}};
    for (const auto& [file, aside] : in_the_way) WriteFile(InHome(file), "mine");
    WriteFile(InHome("Contacts.dat"), "mine");
    CopyFile(source + "help_menu.jpg", InHome("Help/Images/help_menu.jpg"));  // the same as the delivered one
    WriteFile(InHome("Temp/Mail/my.jpg"), "mine");
    QStringList kept_aside;
    for (const auto& [file, aside] : in_the_way) kept_aside << file + " \u2192 " + GetFileName(aside);
    EXPECT_THAT(InstallWithOutcome(home).kept_aside, UnorderedElementsAreArray(kept_aside));
    WriteFile(home.MailFolder + "keep me.jpg", "mine");
    WriteFile(home.QueueFolder + "job.tmp", "Small\r\n/p/a.jpg\r\n");

    QString named = Tr(Text::UninstallKeptFiles) + ':';
    for (const char* file : {"Help/Images/main_screen_1.jpg", "Temp/Mail/keep me.jpg", "Temp/Mail/my.jpg",
                             "Contacts.dat", "Settings_1.dat", "Tavu_1"}) {
        named += '\n' + home.InstallPath + file;
    }
    EXPECT_TRUE(Run(Qt::Key_Return, named));
    for (const auto& [file, aside] : in_the_way) EXPECT_EQ(ReadFile(home.InstallPath + aside), "mine");
    for (const char* file : {"Contacts.dat", "Temp/Mail/my.jpg", "Temp/Mail/keep me.jpg"}) {
        EXPECT_EQ(ReadFile(home.InstallPath + file), "mine") << file;
    }
    for (const QString& file : DeliveredFiles())
        EXPECT_FALSE(NameIsTaken(home.InstallPath + file)) << file.toStdString();
    EXPECT_FALSE(NameIsTaken(home.QueueFolder));
    EXPECT_FALSE(NameIsTaken(home.InstallPath + kInstalledFilesList));
}

TEST_F(Uninstaller, NamesWhatStayedAlsoWithoutItsLanguageFile) {
    InstallInto(at, "Nederlands");
    KillFile(at.LanguageFolder + "Nederlands.lng");
    QFile::setPermissions(at.InstallPath + "Mail", QFile::ReadOwner);
    EXPECT_FALSE(Run(Qt::Key_Return, "These files could not be removed:\n" + at.InstallPath + "Mail"));
    EXPECT_THAT(FilesBelow(at.InstallPath), ElementsAre("Mail"));
    EXPECT_THAT(UserEntries(), IsEmpty());
}

TEST_F(Uninstaller, TouchesNoFolderWhenNoneIsRegistered) {
    InstallInto(at);
    UnregisterInstallation();
    const auto before = FileStampsBelow(at.InstallPath);
    EXPECT_TRUE(Run(Qt::Key_Return, "Tavu has been deleted with success from your computer."));
    EXPECT_TRUE(FileStampsBelow(at.InstallPath) == before);
    EXPECT_FALSE(ReadRegistry().HasKey(kUninstallKey));
}

}  // namespace
}  // namespace tavu
