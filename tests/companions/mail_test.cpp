// Mail: who gets the folder, and the window. Every MailFolder here stands for a process of its own.
#include <QFileDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <list>

#include "companions/mail_window.h"
#include "picture/picture_types.h"
#include "platform/safe_file.h"
#include "services/language.h"
#include "support/scripted_user.h"
#include "support/test_installation.h"
#include "support/test_pictures.h"
#include "support/testing.h"

namespace tavu {
namespace {

using enum MailFolder::Arrival;
using Holder = MailFolderHolder;
using testing::ElementsAre;
using testing::IsEmpty;

struct MailProgram : testing::Test {
    MailFolder::Arrival Start() const { return MailFolder(at).Arrive(photo).arrival; }
    QStringList Gathered() const { return ListPictures(at.MailFolder); }
    void InstallViewer(const QByteArray& script) const {
        WriteFile(at.InstallPath + "Tavu", "#!/bin/sh\n" + script, {.executable = true});
    }

    const Installation at = MakeInstallation();
    const QString photo = WritePicture(InHome("a.jpg"));
    ScriptedUser user;
};

TEST_F(MailProgram, OnlyTheFirstStartEmptiesTheFolder) {
    WritePicture(at.MailFolder + "left over.jpg");
    {
        MailFolder first(at);
        EXPECT_EQ(first.Arrive(photo).arrival, First);
        EXPECT_EQ(Start(), Joined);
        EXPECT_EQ(ReadMailMarker(at), Holder::Collecting);
        EXPECT_EQ(Start(), Joined);
        for (const QString& path : {InHome("gone.jpg"), at.InstallPath + "Settings.dat"}) {
            EXPECT_FALSE(MailFolder(at).Arrive(path).copied);
        }
        EXPECT_THAT(Gathered(), ElementsAre("a.jpg", "a_1.jpg", "a_2.jpg"));
    }
    EXPECT_THAT(Gathered(), IsEmpty());
}

TEST_F(MailProgram, AWordCountsWhileItsProgramLives) {
    for (const Holder holder : {Holder::Selection, Holder::HandedOver, Holder::Collecting}) {
        SCOPED_TRACE(static_cast<int>(holder));
        WritePicture(at.MailFolder + "theirs.jpg");
        if (holder != Holder::Collecting) {
            MailFolderClaim viewer(at);
            viewer.TryClaim(holder);
            EXPECT_EQ(Start(), Busy);
            EXPECT_EQ(ReadMailMarker(at), holder);
            EXPECT_THAT(Gathered(), ElementsAre("theirs.jpg"));
        }
        WriteMailMarker(at, holder);  // as a killed program leaves it
        MailFolder folder(at);
        EXPECT_EQ(folder.Arrive(photo).arrival, First);
        EXPECT_THAT(Gathered(), ElementsAre("a.jpg"));
    }
    WriteLine(at.TempFolder + "Mail.dat", "another word");
    EXPECT_EQ(Start(), Ignored);
    EXPECT_THAT(Gathered(), IsEmpty());
}

TEST_F(MailProgram, TheFolderIsKeptUntilTheViewerHasIt) {
    InstallViewer("");
    MailFolderClaim viewer(at);
    {
        MailFolder folder(at);
        folder.Arrive(photo);
        ASSERT_TRUE(folder.HandOver());
        EXPECT_TRUE(folder.ViewerIsStarting());
        EXPECT_EQ(Start(), Busy);
        ASSERT_TRUE(viewer.TryClaim(Holder::HandedOver));
        EXPECT_FALSE(folder.ViewerIsStarting());
    }
    EXPECT_EQ(Start(), Busy);
    EXPECT_EQ(ReadMailMarker(at), Holder::HandedOver);
    EXPECT_THAT(Gathered(), ElementsAre("a.jpg"));
}

TEST_F(MailProgram, APhotoThatArrivesDuringTheHandOverIsInItOrRefused) {
    InstallViewer("");
    MailFolder folder(at);
    folder.Arrive(photo);
    const QString receipts = InHome("receipts/");
    std::list<ChildProcess> siblings;
    for (int i = 0; i < 4; ++i) {
        siblings.emplace_back([&] {
            while (Start() == Joined) CopyUnderFreeName(photo, receipts);
        });
    }
    ASSERT_TRUE(WaitUntil([&] { return Gathered().size() > 20; }));
    ASSERT_TRUE(folder.HandOver());
    const QStringList handed_over = Gathered();

    for (ChildProcess& sibling : siblings) EXPECT_EQ(sibling.Wait(), 0);
    EXPECT_EQ(Gathered(), handed_over);
    EXPECT_EQ(ListPictures(receipts).size() + 1, handed_over.size());
}

TEST_F(MailProgram, TheWindowAddsRemovesAndFollowsLaterStarts) {
    const QString other = WritePicture(InHome("B.GIF"));
    user.In("Form1", [&](QWidget& window) {
        auto& list = Find<QListWidget>(window, "File1");
        auto& remove = Find<QPushButton>(window, "Command4");
        EXPECT_FALSE(remove.isEnabled());
        Find<QPushButton>(window, "Command3").click();
        Find<QPushButton>(window, "Command3").click();
        list.setCurrentRow(1);
        Start();
        EXPECT_TRUE(WaitUntil([&] { return list.count() == 3; }));

        remove.click();
        EXPECT_THAT(Gathered(), ElementsAre("a.jpg", "a_1.jpg"));
        remove.click();
        EXPECT_THAT(Gathered(), ElementsAre("a.jpg"));
        remove.click();
        auto& ok = Find<QPushButton>(window, "Command1");
        EXPECT_FALSE(ok.isEnabled() || remove.isEnabled());
        Start();
        EXPECT_TRUE(WaitUntil([&] { return ok.isEnabled(); }));
        Find<QPushButton>(window, "Command2").click();
    });
    user.Chooses("").Chooses(other);
    {
        MailFolder folder(at);
        folder.Arrive(photo);
        ShowMailWindow(folder);
    }
    EXPECT_THAT(Gathered(), IsEmpty());
    EXPECT_EQ(ReadMailMarker(at), Holder::Nobody);
    EXPECT_TRUE(FileExists(photo) && FileExists(other));
}

TEST_F(MailProgram, AddStartsWhereTheLastPhotoCameFromAndAnOddNameStaysOnOneLine) {
    const QString odd = WritePicture(InHome("Trips/a\r\nb.jpg"));
    user.In("Form1", [&](QWidget& window) {
        Find<QPushButton>(window, "Command3").click();
        Find<QPushButton>(window, "Command3").click();
        EXPECT_TRUE(WaitUntil([&] {
            return !Find<QListWidget>(window, "File1").findItems("a⏎⏎b.jpg", Qt::MatchExactly).isEmpty();
        }));
        Find<QPushButton>(window, "Command2").click();
    });
    const auto folder_of = [](QWidget& dialog) {
        return static_cast<QFileDialog&>(dialog).directory().path();
    };
    user.Chooses(odd, [&](QWidget& dialog) { EXPECT_NE(folder_of(dialog), QDir::currentPath()); })
        .Chooses("", [&](QWidget& dialog) { EXPECT_EQ(folder_of(dialog), InHome("Trips")); });
    MailFolder folder(at);
    folder.Arrive(photo);
    ShowMailWindow(folder);
}

TEST_F(MailProgram, OkStartsTheViewerAndWithoutOneTheWindowStays) {
    user.In("Form1", [&](QWidget& window) {
        QTest::keyClick(window.focusWidget(), Qt::Key_Return);
        EXPECT_EQ(ReadMailMarker(at), Holder::Collecting);
        InstallViewer(R"(cd "${0%/*}"; echo $* $(cat Temp/Mail.dat) > started; rm Temp/Mail.dat)");
        QTest::keyClick(&window, Qt::Key_Return);
    });
    user.Reads(Tr(Text::ProgramNotStarted));
    MailFolder folder(at);
    folder.Arrive(photo);
    ShowMailWindow(folder);
    EXPECT_EQ(ReadFirstLine(at.InstallPath + "started"), "/EM MAIL");
}

}  // namespace
}  // namespace tavu
