// The roads that a keyboard user takes most, with Return to go on and Escape to stop.
#include <QTest>

#include "platform/file_list.h"
#include "platform/files.h"
#include "services/language.h"
#include "services/markers.h"
#include "services/settings.h"
#include "support/mail_sink.h"
#include "support/test_installation.h"
#include "support/test_pictures.h"
#include "support/testing.h"
#include "support/x_desktop.h"

namespace tavu {
namespace {

using testing::ElementsAre;

class KeyboardUser : public testing::Test {
protected:
    KeyboardUser() {
        StoreSmtpPort(sink.Port());
        settings.SetSmtpServer("127.0.0.1");
        settings.SetEmailAddress("anna@example.nl");
    }

    void Close(const QString& title, const QString& keys) const {
        desktop.PressIn(title, keys);
        EXPECT_TRUE(desktop.WaitUntilGone(title));
    }

    // From the tab bar, which has the keyboard when the dialog opens.
    void TypeServerInSettings(const QString& server) const {
        desktop.PressIn("Tavu", "alt+f Up Up Return");
        desktop.PressIn("Settings", "Right Right Right Tab ctrl+a");
        desktop.Type(server);
    }

    static QString Tabs(int count) { return QString("Tab ").repeated(count); }

    const Installation at = MakeInstallationWithPrograms();
    Settings settings{at.InstallPath};
    MailSink sink;
    XDesktop desktop{{1024, 768}};
};

// In the compose window Return goes on from field to field, and in the message begins a new line.
TEST_F(KeyboardUser, ReturnGoesFieldByFieldAndCtrlReturnTakesHandedOverPhotosToASentMail) {
    WritePicture(at.MailFolder + "photo.jpg", {64, 48});
    Program& viewer = desktop.Start(at.InstallPath + "Tavu", {"/EM"});
    Close(Tr(Text::EmailOptionsTitle), "Return");
    desktop.Focus(Tr(Text::ComposeTitle));
    for (const char* field : {"bob@example.com", "Zomer", "Hello"}) {
        desktop.Type(field);
        desktop.Press("Return");
    }
    desktop.Type("Bye");
    desktop.Press("ctrl+Return");
    ASSERT_TRUE(WaitUntil([&] { return sink.Count() == 1; }));
    // The send button has become the one that closes.
    EXPECT_TRUE(WaitUntil([&] {
        desktop.PressIn(Tr(Text::ComposeTitle), "Return");
        return desktop.WaitUntilGone(Tr(Text::ComposeTitle));
    }));
    EXPECT_EQ(viewer.ExitStatus(), 0);
    const ReceivedMail mail = sink.Message();
    EXPECT_THAT(mail.recipients, ElementsAre("bob@example.com"));
    EXPECT_EQ(mail.headers["Subject"], "Zomer");
    EXPECT_TRUE(mail.text.startsWith("Hello\r\nBye\r\n")) << mail.text.toStdString();
    EXPECT_THAT(mail.Files().keys(), ElementsAre("photo.jpg"));
}

TEST_F(KeyboardUser, EscapeInTheOptionsSendsNothing) {
    WritePicture(at.MailFolder + "photo.jpg", {64, 48});
    Program& viewer = desktop.Start(at.InstallPath + "Tavu", {"/EM"});
    Close(Tr(Text::EmailOptionsTitle), "Escape");
    EXPECT_EQ(viewer.ExitStatus(), 0);
    EXPECT_EQ(sink.Count(), 0);
}

TEST_F(KeyboardUser, ReturnInTheServerFieldStoresItAndEscapeDoesNot) {
    desktop.Start(at.InstallPath + "Tavu");
    TypeServerInSettings("mail.example.com");
    Close("Settings", "Escape");
    EXPECT_EQ(Settings(at.InstallPath).SmtpServer(), "127.0.0.1");

    TypeServerInSettings("smtp.example.com");
    Close("Settings", "Return");
    EXPECT_EQ(Settings(at.InstallPath).SmtpServer(), "smtp.example.com");
}

TEST_F(KeyboardUser, ReturnOnTheTemplateListSavesTheSelectionAsACollection) {
    desktop.Start(at.InstallPath + "Tavu", {WritePicture(InHome("photos/a.jpg"), {64, 48})});
    desktop.PressIn("Tavu", "alt+s Return");
    ASSERT_TRUE(WaitUntil([&] { return ReadMailMarker(at) == MailFolderHolder::Selection; }));
    desktop.PressIn("Tavu", "Return");
    ASSERT_TRUE(WaitUntil([&] { return ListPictures(at.MailFolder).size() == 1; }));
    desktop.PressIn("Tavu", "alt+s Up Return");
    desktop.ChoosePath(Tr(Text::SaveAs), InHome("album.Tavu"));
    Close(Tr(Text::CollectionOptionsTitle), "Return");
    EXPECT_TRUE(WaitUntil([&] { return FileExists(InHome("album.Tavu")); }));
}

// Enter in a size box shows what the size gives, and says so when it gives nothing, but does not save.
TEST_F(KeyboardUser, EnterInASizeBoxRendersAtOnce) {
    Program& viewer =
        desktop.Start(at.InstallPath + "Tavu", {"/OA", WritePicture(InHome("a.jpg"), {64, 48})});
    const QString dialog = "Tavu - " + Tr(Text::SaveAs);
    // From the save button through the groups to the own size; then the size by hand, and its width box.
    desktop.PressIn(dialog, "Tab Tab Tab Tab Tab Tab Tab Down Tab");
    desktop.Type("12a");
    QTest::qWait(1500);
    desktop.Press("Return");
    desktop.Confirm(Tr(Text::ErrorTitle));
    EXPECT_THAT(desktop.Windows(dialog), testing::SizeIs(1));
    Close(dialog, "Escape");
    EXPECT_EQ(viewer.ExitStatus(), 0);
    EXPECT_THAT(ListFiles(InHome("")), ElementsAre("a.jpg"));
}

// Tab goes round every control of a window, its main button among them, wherever the theme puts that button;
// space then presses it. Counted from the control that has the keyboard when the window opens.
TEST_F(KeyboardUser, TabReachesTheMainButtonOfTheMailWindows) {
    Program& mail = desktop.Start(at.InstallPath + "Mail", {WritePicture(InHome("photo.jpg"), {64, 48})});
    Close(Tr(Text::WhichPhotosToEmail), Tabs(2) + "space");  // past Add
    EXPECT_EQ(mail.ExitStatus(), 0);
    Close(Tr(Text::EmailOptionsTitle), Tabs(2) + "space");  // past the templates
    desktop.Focus(Tr(Text::ComposeTitle));
    desktop.Type("bob@example.com");
    desktop.Press(Tabs(5) + "space");  // past the subject, the text, the contacts and their button
    ASSERT_TRUE(WaitUntil([&] { return sink.Count() == 1; }));
    EXPECT_THAT(sink.Message().recipients, ElementsAre("bob@example.com"));
}

TEST_F(KeyboardUser, TabReachesTheMainButtonOfTheSettingsAndSaveAs) {
    desktop.Start(at.InstallPath + "Tavu", {WritePicture(InHome("a.jpg"), {64, 48})});
    TypeServerInSettings("smtp.example.com");
    Close("Settings", Tabs(5) + "space");  // past the address, the template, the contacts and Add
    EXPECT_EQ(Settings(at.InstallPath).SmtpServer(), "smtp.example.com");

    desktop.PressIn("Tavu", "alt+f Down Return");
    const QString dialog = "Tavu - " + Tr(Text::SaveAs);
    desktop.PressIn(dialog, Tabs(8) + "space");  // once round from the save button, one stop a group
    desktop.ChoosePath(Tr(Text::SaveAs), InHome("copy.jpg"));
    EXPECT_TRUE(desktop.WaitUntilGone(dialog));
    EXPECT_TRUE(FileExists(InHome("copy.jpg")));
}

}  // namespace
}  // namespace tavu
