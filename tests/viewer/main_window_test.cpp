#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QPushButton>

#include <filesystem>

#include "saveas/packing.h"
#include "services/file_sizes.h"
#include "services/settings.h"
#include "support/file_manager.h"
#include "viewer_fixture.h"

namespace tavu {
namespace {

TEST_F(Viewer, StatusBarAndAFileThatChangesAfterItWasDecodedAhead) {
    state.EditorByType[PictureType::Bitmap] = "editor";
    StartOn(b);
    EXPECT_EQ((QStringList{Panel(1), Panel(2), Panel(3), Panel(4)}),
              (QStringList{b, "BITMAP", "80x40", "9.65 Kb"}));
    EXPECT_TRUE(Item(Text::Edit).isEnabled());
    Press(Qt::Key_Up);
    EXPECT_FALSE(Item(Text::Edit).isEnabled());
    WritePicture(b, QSize(10, 20));
    Press(Qt::Key_Down);
    EXPECT_EQ(Panel(3), "10x20");
}

TEST_F(Viewer, GivesUpAfterOneRoundOfUnreadableFilesAndThenIgnoresKeys) {
    for (const QString& photo : {a, b, c}) WriteFile(photo, "not a picture");
    user.Reads(b).Reads(c).Reads(a);
    StartOn(b);
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Delete, Qt::Key_R, Qt::Key_Return}) Press(key);
    EXPECT_FALSE(Item(Text::Print).isEnabled());
    EXPECT_EQ(ListPictures(InHome("p")).size(), 3);
}

TEST_F(Viewer, DeleteAsksSparesReadOnlyFilesAndShowsTheSuccessor) {
    StartOn(c);
    user.Answers(Tr(Text::DeleteQuestion), Answer::No).Answers(Tr(Text::DeleteQuestion), Answer::Yes);
    Press(Qt::Key_Delete);
    EXPECT_TRUE(FileExists(c));
    Press(Qt::Key_R);
    Press(Qt::Key_Delete);
    EXPECT_FALSE(FileExists(c));
    EXPECT_EQ(Panel(1), a);

    state.settings.SetAskBefore({});
    QFile::setPermissions(a, QFile::ReadOwner);
    Press(Qt::Key_Delete);
    EXPECT_EQ(Panel(1), a);
    Press(Qt::Key_Right);
    Press(Qt::Key_Delete);
    EXPECT_EQ(ListPictures(InHome("p")), QStringList{"img2.jpg"});
    EXPECT_FALSE(IsEnabled("Command1"));
}

// With Tavu in a folder of photos, a photo in a linked album there, or one that is a link, is turned and
// deleted as it is anywhere else: only Tavu's own folders and files there are guarded.
TEST_F(Viewer, TurnsAndDeletesAPhotoThroughALinkInTheInstallationFolder) {
    ASSERT_TRUE(QFile::link(InHome("p"), at.InstallPath + "album"));
    ASSERT_TRUE(QFile::link(b, at.InstallPath + "linked.bmp"));
    state.settings.SetAskBefore({});
    state.RotateSaveSetting = true;
    const QByteArray untouched = ReadFile(b);
    StartOn(at.InstallPath + "linked.bmp");
    Press(Qt::Key_R);
    window->close();
    EXPECT_NE(ReadFile(b), untouched);
    EXPECT_TRUE(IsLink(at.InstallPath + "linked.bmp"));

    StartOn(at.InstallPath + "album/img11.gif");
    Press(Qt::Key_Delete);
    EXPECT_FALSE(NameIsTaken(c));
    EXPECT_EQ(Panel(1), at.InstallPath + "album/img2.jpg");
}

// Another program adds and removes photos while one is shown; the neighbours stay those of the one on screen.
TEST_F(Viewer, StepsFromThePhotoOnScreenWhateverAnotherProgramChanged) {
    const auto photo = [](const QString& name) { return InHome("f/" + name + ".jpg"); };
    for (int i = 1; i <= 10; ++i) WritePicture(photo(QString("p%1").arg(i, 2, 10, QChar('0'))), QSize(8, 8));
    state.settings.SetAskBefore({});
    StartOn(photo("p05"));
    const std::pair<std::function<void()>, std::pair<Qt::Key, QString>> steps[] = {
        {[&] { KillFile(photo("p05")); }, {Qt::Key_Right, "p06"}},
        {[&] {
             for (int i = 1; i <= 5; ++i) WritePicture(photo(QString("a%1").arg(i)), QSize(8, 8));
         },
         {Qt::Key_Right, "p07"}},
        {[&] { KillFile(photo("p07")); }, {Qt::Key_Left, "p06"}},
        {[&] { KillFile(photo("p06")); }, {Qt::Key_Left, "p04"}},
        {[] {}, {Qt::Key_Delete, "p08"}},  // the viewer's own Delete shows the successor
        {[&] { KillFile(photo("p09")); }, {Qt::Key_Right, "p10"}},
        {[] {}, {Qt::Key_Delete, "a1"}},  // and after the last, the first
        {[&] { KillFile(photo("a1")); }, {Qt::Key_Left, "p08"}},
    };
    for (const auto& [change, step] : steps) {
        change();
        Press(step.first);
        EXPECT_EQ(Panel(1), photo(step.second)) << step.second.toStdString();
    }
}

TEST_F(Viewer, SaysThatAPhotoIsGoneAndThatAFolderWentAway) {
    StartOn(a);
    KillFile(a);
    user.Reads(a + ' ' + Tr(Text::PictureIsGone)).Reads(a + ' ' + Tr(Text::PictureIsGone));
    Press(Qt::Key_R);
    EXPECT_EQ(Panel(1), a);
    Choose(Text::Print);
    EXPECT_EQ(Panel(1), b);  // after a command the view follows

    const auto& label = Find<QLabel>(*window, "NoPictures");
    ASSERT_TRUE(QDir().rename(InHome("p"), InHome("renamed")));
    Press(Qt::Key_Right);
    EXPECT_TRUE(label.isVisible());
    EXPECT_EQ(label.text(), InHome("p/") + '\n' + Tr(Text::FolderIsGone));
    EXPECT_EQ(Panel(1), "");
    EXPECT_FALSE(Item(Text::Print).isEnabled());

    const auto open = [&](const QString& photo) {
        user.Chooses(photo);
        Choose(Text::Open);
        EXPECT_EQ(Panel(1), photo);
    };
    open(InHome("renamed/img11.gif"));
    ASSERT_TRUE(QDir().rename(InHome("renamed"), InHome("elsewhere")));
    ASSERT_TRUE(QFile::link("renamed", InHome("renamed")));  // leads to itself
    Press(Qt::Key_Right);
    EXPECT_EQ(label.text(), InHome("renamed/") + '\n' + Tr(Text::FolderIsUnreadable));

    // An emptied folder is still only empty.
    open(InHome("elsewhere/img11.gif"));
    state.settings.SetAskBefore({});
    Press(Qt::Key_Delete);
    Press(Qt::Key_Delete);
    EXPECT_EQ(label.text(), Tr(Text::NoPictures));
}

TEST_F(Viewer, SaysThatAPhotoOrAFolderMayNotBeRead) {
    if (geteuid() == 0) GTEST_SKIP() << "Root may read anything";
    QFile::setPermissions(b, {});
    user.Reads(b + ' ' + Tr(Text::PictureIsDenied));
    StartOn(a);
    Press(Qt::Key_Right);
    EXPECT_EQ(Panel(1), c);

    QFile::setPermissions(InHome("p"), {});
    Press(Qt::Key_Right);
    EXPECT_EQ(Find<QLabel>(*window, "NoPictures").text(), InHome("p/") + '\n' + Tr(Text::FolderIsDenied));
    QFile::setPermissions(InHome("p"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(Viewer, AHandOverWaitsForAnOpenQuestion) {
    StartOn(a);
    user.In("", [&](QWidget& question) {
        HandOver(c);
        EXPECT_FALSE(WaitUntil([&] { return Panel(1) == c; }, std::chrono::milliseconds(1200)));
        QTest::keyClick(&question, Qt::Key_Return);
    });
    Press(Qt::Key_Delete);
    EXPECT_FALSE(FileExists(a));
    window->showMinimized();
    EXPECT_TRUE(WaitUntil([&] { return Panel(1) == c; }));
    EXPECT_FALSE(window->isMinimized());
}

TEST_F(Viewer, OpensAndUnpacksACollectionAndStaysPutForAFalseOne) {
    Progress unseen;
    PackFolder(InHome("p/"), InHome("album.TAVU"), unseen);
    WriteFile(InHome("false.tavu"), "no");
    StartOn(b);
    user.Chooses(InHome("false.tavu")).Reads(Tr(Text::IsNotACollection)).Chooses(InHome("album.TAVU"));
    Choose(Text::Open);
    EXPECT_EQ(Panel(1), b);
    EXPECT_FALSE(Item(Text::UnpackCollection).isEnabled());

    Choose(Text::Open);
    EXPECT_EQ(Panel(1), "[ album.TAVU ] -> img2.jpg");
    EXPECT_FALSE(IsEnabled("Command4"));
    user.Chooses(InHome("out/"));
    Choose(Text::UnpackCollection);
    EXPECT_EQ(ListPictures(InHome("out/")).size(), 3);

    Choose(Text::Exit);
    EXPECT_EQ(state.settings.LastFolder(), "");
}

// Whatever the collection's folder holds besides, and whatever a link in its place leads to, is not the
// collection.
TEST_F(Viewer, ShowsOnlyWhatWasUnpackedOfACollectionAndNamesTheCause) {
    Progress unseen;
    const QString collection = InHome("Coll2.tavu");
    WritePicture(InHome("packed/p5-1.jpg"), QSize(8, 8));
    WritePicture(InHome("packed/p5-2.jpg"), NoisyPhoto({300, 200}));
    PackFolder(InHome("packed/"), collection, unseen);
    QFile::setPermissions(WritePicture(at.CollectionFolder + "p1-1.jpg"), QFile::ReadOwner);  // not deleted
    StartOn(b);
    user.Chooses(collection)
        .Reads(Tr(Text::FilesNotWritten) + ":\np5-2.jpg: " + ReasonText(FileError::Cause::DiskFull))
        .Chooses(b);
    {
        const FullDisk full(4096);
        Choose(Text::Open);
    }
    EXPECT_EQ(Panel(1), "[ Coll2.tavu ] -> p5-1.jpg");
    EXPECT_FALSE(IsEnabled("Command1"));
    Choose(Text::Open);

    std::filesystem::remove_all(WithoutSlash(at.CollectionFolder).toStdString());
    WritePicture(InHome("mine/p1-1.jpg"));
    ASSERT_TRUE(QFile::link(InHome("mine"), WithoutSlash(at.CollectionFolder)));
    const QString refused = Tr(Text::CollectionFolderIsALink) + '\n' + WithoutSlash(at.CollectionFolder);
    user.Chooses(collection).Reads(refused).Reads(refused);
    Choose(Text::Open);
    EXPECT_EQ(Panel(1), b);
    window.emplace(state);
    EXPECT_FALSE(window->Form_Load({Switch::OpenCollection, collection}));
    EXPECT_EQ(ListPictures(InHome("mine")), QStringList{"p1-1.jpg"});
}

TEST_F(Viewer, RemembersItsFolderAndFallsBackOnHome) {
    WriteFile(InHome("p/test.temp"), "mine");
    StartOn(c);
    Choose(Text::Exit);
    state.settings.SetStartInLastFolder(true);
    Start({});
    EXPECT_EQ(Panel(1), a);
    EXPECT_EQ(ReadFile(InHome("p/test.temp")), "mine");

    state.settings.SetLastFolder("/gone/");
    const QString at_home = WritePicture(InHome("x.jpg"));
    Start({});
    EXPECT_EQ(Panel(1), at_home);
}

TEST_F(Viewer, SaveAsGetsTheTurnedPictureAfterItsTurnIsStored) {
    state.RotateSaveSetting = true;
    StartOn(a);
    Press(Qt::Key_Space);
    user.In("Form2",
            [&](QWidget& dialog) {
                EXPECT_TRUE(HasSize(a, {48, 64}));
                EXPECT_TRUE(FileExists(at.TempFolder + "SaveAs.dat"));
                Find<QPushButton>(dialog, "Command1").click();
            })
        .Chooses(InHome("copy"));
    Find<QToolButton>(*window, "Command3").click();
    EXPECT_TRUE(HasSize(InHome("copy.jpg"), {48, 64}));
    EXPECT_FALSE(FileExists(at.TempFolder + "SaveAs.dat"));
}

TEST_F(Viewer, ShowsWhatSaveAsWroteOverThePictureAndKeepsItsPlace) {
    StartOn(a);
    Choose(Text::StartSelection);
    Press(Qt::Key_Return);
    Press(Qt::Key_R);
    user.In("Form2", Clicks("Command1")).Chooses(a).Answers(Tr(Text::FileExistsQuestion), Answer::Yes);
    Find<QToolButton>(*window, "Command3").click();
    EXPECT_EQ(Panel(4), FormatFileSize(a));
    EXPECT_TRUE(HasSize(at.MailFolder + "img2.jpg", {48, 64}));

    user.In("Form2", Clicks("Command1")).Chooses(InHome("p/first.jpg"));
    Choose(Text::SaveAs);
    Press(Qt::Key_Right);
    EXPECT_EQ(Panel(1), b);
}

TEST_F(Viewer, AFileDamagedWhileShownIsNotTurnedButATurnOutlivesItsFile) {
    StartOn(a);
    WriteFile(a, "damaged");
    user.Reads(a).Reads(a);
    Press(Qt::Key_R);
    Choose(Text::SaveAs);

    Press(Qt::Key_Right);
    Press(Qt::Key_R);
    KillFile(b);
    user.Reads(b).In("Form2", Clicks("Command1")).Chooses(InHome("rescued"));
    Press(Qt::Key_R);
    Choose(Text::SaveAs);
    EXPECT_TRUE(HasSize(InHome("rescued.jpg"), {40, 80}));
}

TEST_F(Viewer, NamesakesInTwoCollectionsAreTwoPhotosToTheSelection) {
    Progress unseen;
    WritePicture(InHome("q/img2.jpg"), QSize(8, 8));
    PackFolder(InHome("p/"), InHome("p.tavu"), unseen);
    PackFolder(InHome("q/"), InHome("q.tavu"), unseen);
    Start({Switch::OpenCollection, InHome("p.tavu")});
    Choose(Text::StartSelection);
    Press(Qt::Key_Return);
    const auto& tick = Find<QCheckBox>(*window, "Check1");

    user.Chooses(InHome("q.tavu")).Chooses(InHome("p.tavu"));
    Choose(Text::Open);
    EXPECT_FALSE(tick.isChecked());
    Press(Qt::Key_Return);
    Choose(Text::Open);
    EXPECT_TRUE(tick.isChecked());
    EXPECT_EQ(ListPictures(at.MailFolder), (QStringList{"img2.jpg", "img2_1.jpg"}));
}

TEST_F(Viewer, SavesTheClipboardsPicture) {
    StartOn(a);
    auto& file_menu = Find<QMenu>(*window, "menu1(1)");
    QApplication::clipboard()->setText("text");
    Q_EMIT file_menu.aboutToShow();
    EXPECT_FALSE(Item(Text::SaveScreenshotAs).isEnabled());

    QApplication::clipboard()->setImage(QuarteredPicture({22, 12}));
    Q_EMIT file_menu.aboutToShow();
    user.In("Form2", [](QWidget& dialog) { Find<QPushButton>(dialog, "Command1").click(); })
        .Chooses(InHome("shot"));
    Choose(Text::SaveScreenshotAs);
    EXPECT_TRUE(HasSize(InHome("shot.jpg"), {22, 12}));
}

TEST_F(Viewer, HelpAndTheAboutBoxLeadToTheBrowser) {
    const FakeProgram browser("xdg-open");
    StartOn(a);
    Choose(Text::HelpTopics);
    EXPECT_TRUE(FileExists(browser.TakeArguments().value(0)));
    user.In("Form8", [](QWidget& box) {
        QTest::mouseClick(&Find<QLabel>(box, "Picture2"), Qt::LeftButton);
        box.close();
    });
    Choose(Text::AboutTavu);
    EXPECT_EQ(browser.TakeArguments(), QStringList{"https://kestrane.example"});
}

TEST_F(Viewer, TheSelectionKeepsACopyOfEachPhotoAsItIsNow) {
    const QString namesake = WritePicture(InHome("q/img2.jpg"), QSize(8, 8));
    state.RotateSaveSetting = true;
    StartOn(a);
    Choose(Text::StartSelection);
    EXPECT_FALSE(Item(Text::EmailSelection).isEnabled());
    Press(Qt::Key_Return);
    Press(Qt::Key_R);
    EXPECT_TRUE(WaitUntil([&] { return HasSize(at.MailFolder + "img2.jpg", {48, 64}); }));
    Find<QToolButton>(*window, "Command5").click();
    EXPECT_TRUE(HasSize(at.MailFolder + "img2.jpg", {64, 48}));

    Choose(Text::SelectAllPhotos);
    EXPECT_FALSE(Item(Text::SelectAllPhotos).isEnabled());
    Press(Qt::Key_Right);
    Press(Qt::Key_Return);
    EXPECT_TRUE(Item(Text::SelectAllPhotos).isEnabled());
    user.Chooses(namesake);
    Choose(Text::Open);
    Press(Qt::Key_Return);

    const auto ok = [](QWidget& options) { Find<QPushButton>(options, "Command1").click(); };
    user.Chooses(InHome("out/")).In("Form6", ok).Chooses(InHome("album")).In("Form6", ok);
    Choose(Text::CopySelection);
    EXPECT_EQ(ListPictures(InHome("out/")), (QStringList{"img2.jpg", "img2_1.jpg", "img11.gif"}));
    Choose(Text::SaveSelectionAsCollection);
    EXPECT_TRUE(FileExists(InHome("album.Tavu")));

    Choose(Text::ClearSelection);
    EXPECT_TRUE(ListPictures(at.MailFolder).isEmpty());
    EXPECT_EQ(ReadMailMarker(at), MailFolderHolder::Selection);
    Choose(Text::CancelSelection);
    EXPECT_EQ(ReadMailMarker(at), MailFolderHolder::Nobody);
}

TEST_F(Viewer, APictureTooLargeToShowIsCalledSoAndTheNextIsShown) {
    QByteArray bytes = ReadFile(b);
    constexpr int kBitmapWidthAt = 18;
    bytes.replace(kBitmapWidthAt, 4, QByteArray::fromHex("70110100"));  // 70,000 pixels wide
    WriteFile(b, bytes);
    user.Reads(b + ' ' + Tr(Text::PictureTooLarge));
    StartOn(b);
    EXPECT_EQ(Panel(1), c);
}

// A failure that no command foresaw is told where every event ends, and in the user's language.
TEST_F(Viewer, AFolderInThePlaceOfTheMailMarkerIsToldInDutch) {
    Settings(at.InstallPath).SetLanguage("Nederlands");
    ASSERT_TRUE(LoadLanguage(at));
    MakeFolder(at.TempFolder + "Mail.dat");
    StartOn(a);
    user.Reads(
        "Het bestand " + at.TempFolder +
        "Mail.dat kon niet worden gebruikt: er staat een map of een ander bestand met die naam in de weg.");
    QTimer::singleShot(0, &Item(Text::StartSelection), &QAction::trigger);
    ASSERT_TRUE(WaitUntil([&] { return !user.Messages().isEmpty(); }));
    EXPECT_EQ(user.Messages().size(), 1);
}

TEST_F(Viewer, TheSelectionWaitsForMailAndTellsOfItsLimit) {
    for (int i = 0; i < 750; ++i)
        WriteFile(InHome(QString("p/more%1.jpg").arg(i)), "x", {.flush_new_file = false});
    StartOn(a);
    MailFolderClaim mail(at);
    ASSERT_TRUE(mail.TryClaim(MailFolderHolder::Collecting));
    user.Reads(Tr(Text::SelectionBusy)).Reads(Tr(Text::SelectionFull));
    Choose(Text::StartSelection);
    mail.Release();
    Choose(Text::StartSelection);
    Choose(Text::SelectAllPhotos);
    EXPECT_EQ(ListPictures(at.MailFolder).size(), 749);
}

TEST_F(Viewer, APausedSlideshowTurnsAndTicksThePictureOnScreen) {
    state.RotateSaveSetting = true;
    state.settings.SetSlideshowSeconds("600");
    const auto next_before = StampOf(b);
    StartOn(a);
    Choose(Text::StartSelection);
    user.In("Form7", [](QWidget& show) {
        for (const Qt::Key key : {Qt::Key_R, Qt::Key_Space, Qt::Key_Return, Qt::Key_R, Qt::Key_Q}) {
            QTest::keyClick(&show, key);
        }
    });
    Choose(Text::StartSlideshow);
    EXPECT_TRUE(HasSize(a, {48, 64}));
    EXPECT_TRUE(HasSize(at.MailFolder + "img2.jpg", {48, 64}));
    EXPECT_EQ(StampOf(b), next_before);
    EXPECT_EQ(Panel(1), b);
}

TEST_F(Viewer, AHeldEnterTicksOnceInTheSlideshow) {
    state.settings.SetSlideshowManual(true);
    StartOn(a);
    Choose(Text::StartSelection);
    user.In("Form7", [](QWidget& show) {
        for (const bool repeat : {false, true}) {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, {}, {}, repeat);
            QApplication::sendEvent(&show, &enter);
        }
        show.close();
    });
    Choose(Text::StartSlideshow);
    EXPECT_EQ(ListPictures(at.MailFolder), QStringList{"img2.jpg"});
}

TEST_F(Viewer, TheSlideshowStoresNothingOverAnUnreadableFile) {
    state.RotateSaveSetting = true;
    state.settings.SetSlideshowManual(true);
    WriteFile(b, "damaged");
    StartOn(a);
    user.In("Form7", [](QWidget& show) {
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_R, Qt::Key_Up, Qt::Key_Escape})
            QTest::keyClick(&show, key);
    });
    Choose(Text::StartSlideshow);
    EXPECT_EQ(ReadFile(b), "damaged");
    EXPECT_EQ(Panel(1), c);
}

}  // namespace
}  // namespace tavu
