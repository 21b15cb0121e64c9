// Template and Mail as a file manager starts them, and the two ways from photos to a delivered e-mail.
#include <QDir>

#include "picture/decoder.h"
#include "picture/picture_types.h"
#include "platform/file_list.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/system_paths.h"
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

using testing::IsEmpty;
using testing::SizeIs;
using Holder = MailFolderHolder;

constexpr int kStarts = 50;

struct RealPrograms : testing::Test {
    void MakePhotos(int count, QSize size) {
        for (int i = 1; i <= count; ++i) {
            const QString name = QString("photo %1.jpg").arg(i);
            photos[name] = ReadFile(WritePicture(folder + name, PlainPicture(size, QColor(5 * i, 0, 0))));
        }
    }

    // Once for each photo, all at once. Returns the one process that stays when the others have ended.
    Program& StartForEachPhoto(const QString& name, const QStringList& arguments = {}) {
        std::vector<Program*> running;
        for (const QString& photo : photos.keys()) {
            running.push_back(&desktop.Start(at.InstallPath + name, arguments + QStringList{folder + photo}));
        }
        const auto one_is_left = [&] {
            std::erase_if(running, [](Program* program) { return !program->IsRunning(); });
            return running.size() <= 1;
        };
        EXPECT_TRUE(WaitUntil(one_is_left, std::chrono::milliseconds(kPatienceMs)));
        return *running.at(0);
    }

    const Installation at = MakeInstallationWithPrograms();
    const QString folder = InHome("my photos/");
    QMap<QString, QByteArray> photos;
    XDesktop desktop;
};

using TemplateProgram = RealPrograms;

// Two questions hold the worker still, so that what it shows can be counted: before and at the last job.
TEST_F(TemplateProgram, FiftyStartsGiveFiftyOutputsAndOneWindow) {
    MakePhotos(kStarts, {1000, 500});
    Settings(at.InstallPath).SetLanguage("Deleted");
    WritePicture(folder + "photo 50_web.jpg");

    Program& worker = StartForEachPhoto("Template", {"/S", "Internet & E-mail"});
    EXPECT_THAT(ListFiles(at.QueueFolder), SizeIs(kStarts));
    desktop.Confirm("Language file deleted!");
    desktop.Focus(Tr(Text::FileExistsTitle));
    EXPECT_THAT(desktop.Windows("Tavu - " + Tr(Text::ApplyTemplateTitle)), SizeIs(1));
    desktop.Press("Return");
    ASSERT_EQ(worker.ExitStatus(), 0);

    const QStringList outputs = ListFiles(folder, {"_web.jpg"});
    EXPECT_THAT(outputs, SizeIs(kStarts));
    for (const QString& name : outputs) EXPECT_EQ(LoadPicture(folder + name).size(), QSize(800, 400));
    EXPECT_THAT(ListFiles(folder), SizeIs(2 * kStarts));
    EXPECT_THAT(ListFiles(at.QueueFolder), IsEmpty());
}

TEST_F(TemplateProgram, WithoutAPhotoItSaysSoAndQueuesNothing) {
    Program& program = desktop.Start(at.InstallPath + "Template", {"/S", "Internet & E-mail"});
    desktop.Confirm(Tr(Text::ErrorTitle));
    EXPECT_EQ(program.ExitStatus(), EXIT_FAILURE);
    EXPECT_THAT(ListFiles(at.QueueFolder), IsEmpty());
    EXPECT_THAT(ListFiles(InHome(""), {"_web.jpg"}), IsEmpty());
}

// The worker that cannot start leaves nothing behind that a later start would do unasked.
TEST_F(TemplateProgram, AStartThatEndsEarlyLeavesNoJobBehind) {
    MakePhotos(2, {1000, 500});
    const QString aside = HomeFolder() + "languages";
    ASSERT_TRUE(QDir().rename(WithoutSlash(at.LanguageFolder), aside));
    Program& first =
        desktop.Start(at.InstallPath + "Template", {"/S", "Internet & E-mail", folder + "photo 1.jpg"});
    desktop.Confirm("No language files present!");
    EXPECT_EQ(first.ExitStatus(), EXIT_FAILURE);
    EXPECT_THAT(ListFiles(at.QueueFolder), IsEmpty());

    RemoveFolder(WithoutSlash(at.LanguageFolder));  // made again, empty, by the start
    ASSERT_TRUE(QDir().rename(aside, WithoutSlash(at.LanguageFolder)));
    Program& second =
        desktop.Start(at.InstallPath + "Template", {"/S", "Internet & E-mail", folder + "photo 2.jpg"});
    EXPECT_EQ(second.ExitStatus(), 0);
    EXPECT_THAT(ListFiles(folder, {"_web.jpg"}), testing::ElementsAre("photo 2_web.jpg"));
    EXPECT_THAT(ListFiles(at.QueueFolder), IsEmpty());
}

struct EmailingPhotos : RealPrograms {
    EmailingPhotos() {
        StoreSmtpPort(sink.Port());
        Settings settings(at.InstallPath);
        settings.SetSmtpServer("127.0.0.1");
        settings.SetEmailAddress("anna@example.nl");
    }

    // From the options window on.
    ReceivedMail Send() const {
        desktop.Confirm(Tr(Text::EmailOptionsTitle));
        desktop.Focus(Tr(Text::ComposeTitle));
        desktop.Type("bob@example.com\tHoliday");
        desktop.Press("ctrl+Return");
        EXPECT_TRUE(WaitUntil([&] { return sink.Count() == 1; }));
        // The window cannot be closed until the server has had its last word.
        EXPECT_TRUE(WaitUntil([&] {
            desktop.Press("Escape");
            return desktop.Windows(Tr(Text::ComposeTitle)).isEmpty();
        }));
        ReceivedMail mail = sink.Message();
        EXPECT_EQ(mail.recipients, QStringList{"bob@example.com"});
        EXPECT_EQ(mail.headers["Subject"], "Holiday");
        return mail;
    }

    void ExpectMailToBeRefused() {
        const QStringList before = ListPictures(at.MailFolder);
        Program& mail = desktop.Start(at.InstallPath + "Mail", {folder + photos.firstKey()});
        desktop.Confirm(Tr(Text::SelectionBusyTitle));
        EXPECT_EQ(mail.ExitStatus(), EXIT_FAILURE);
        EXPECT_EQ(ListPictures(at.MailFolder), before);
    }

    bool WaitFor(Holder holder) const {
        return WaitUntil([&] { return ReadMailMarker(at) == holder; });
    }

    MailSink sink;
};

TEST_F(EmailingPhotos, FiftyStartsOfMailGiveOneWindowAndOneMessage) {
    MakePhotos(kStarts, {64, 48});
    Program& mail = StartForEachPhoto("Mail");
    desktop.Focus(Tr(Text::WhichPhotosToEmail));
    EXPECT_THAT(desktop.Windows(Tr(Text::WhichPhotosToEmail)), SizeIs(1));
    desktop.Press("Return");
    ASSERT_EQ(mail.ExitStatus(), 0);

    desktop.Focus(Tr(Text::EmailOptionsTitle));
    ExpectMailToBeRefused();
    EXPECT_EQ(Send().Files(), photos);
    EXPECT_TRUE(WaitFor(Holder::Nobody));
    EXPECT_THAT(ListPictures(at.MailFolder), IsEmpty());
}

TEST_F(EmailingPhotos, FromStartSelectionToADeliveredMessage) {
    MakePhotos(3, {64, 48});
    Program& viewer = desktop.Start(at.InstallPath + "Tavu", {folder + "photo 1.jpg"});
    desktop.Focus("Tavu");
    desktop.Press("alt+s Return");
    ASSERT_TRUE(WaitFor(Holder::Selection));
    desktop.Focus("Tavu");
    desktop.Press("Return Right Right Return");
    ASSERT_TRUE(WaitUntil([&] { return ListPictures(at.MailFolder).size() == 2; }));
    ExpectMailToBeRefused();

    desktop.Focus("Tavu");
    desktop.Press("alt+s Up Up Up Return");
    photos.remove("photo 2.jpg");
    EXPECT_EQ(Send().Files(), photos);

    desktop.Focus("Tavu");
    desktop.Press("alt+F4");
    EXPECT_EQ(viewer.ExitStatus(), 0);
    EXPECT_EQ(ReadMailMarker(at), Holder::Nobody);
}

TEST_F(EmailingPhotos, MailKeepsTheViewerOutUntilItIsKilled) {
    MakePhotos(1, {64, 48});
    Program& mail = StartForEachPhoto("Mail");
    desktop.Focus(Tr(Text::WhichPhotosToEmail));
    desktop.Start(at.InstallPath + "Tavu", {folder + "photo 1.jpg"});
    desktop.Focus("Tavu");
    desktop.Press("alt+s Return");
    desktop.Confirm(Tr(Text::SelectionBusyTitle));
    EXPECT_EQ(ReadMailMarker(at), Holder::Collecting);
    EXPECT_EQ(ListPictures(at.MailFolder), photos.keys());

    mail.Process().kill();
    mail.ExitStatus();
    desktop.Focus("Tavu");
    desktop.Press("alt+s Return");
    EXPECT_TRUE(WaitFor(Holder::Selection));
}

}  // namespace
}  // namespace tavu
