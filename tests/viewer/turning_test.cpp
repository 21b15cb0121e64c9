#include "viewer/turning.h"

#include <QApplication>

#include "viewer_fixture.h"

namespace tavu {
namespace {

class Turns : public Viewer {
protected:
    void TurnAndStore(const QString& photo, int quarter) {
        turning.Turn(photo, quarter, true);
        turning.StoreNow();
    }

    Turning turning{std::chrono::hours(1)};
};

TEST_F(Turns, AreStoredTheRightWayRoundWithTheFilesDateButNeverInAGif) {
    const auto [red, green, blue, yellow] = kUprightCorners;
    for (const QString& photo : {a, b}) {
        const qint64 date = StampOf(photo)->modified_ns;
        TurnAndStore(photo, -1);
        EXPECT_EQ(CornersOf(LoadPicture(photo)), (Corners{green, yellow, red, blue}));
        EXPECT_EQ(StampOf(photo)->modified_ns, date);
    }
    const auto gif = StampOf(c);
    for (int turn = 0; turn < 4; ++turn) TurnAndStore(c, 1);
    EXPECT_EQ(StampOf(c), gif);
}

TEST_F(Turns, ShowTheBusyCursorWhileAStoredTurnIsWritten) {
    std::optional<Qt::CursorShape> while_writing;
    turning.on_file_written = [&](const QString& /*path*/) {
        if (const QCursor* cursor = QApplication::overrideCursor()) while_writing = cursor->shape();
    };
    TurnAndStore(a, 1);
    EXPECT_EQ(while_writing, Qt::WaitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Turns, PutBackThisPicturesOwnBytesWheneverStoringWasSwitchedOn) {
    const QByteArray untouched = ReadFile(b);
    TurnAndStore(a, 1);
    turning.Reset();
    turning.Turn(b, 1, false);
    TurnAndStore(b, 1);
    EXPECT_NE(ReadFile(b), untouched);
    turning.Turn(b, -1, true);
    turning.Turn(b, -1, false);
    EXPECT_EQ(ReadFile(b), untouched);
}

TEST_F(Turns, NeverOverwriteWhatSomeoneElseWrote) {
    TurnAndStore(a, 1);
    WritePicture(a, QSize(10, 20));
    turning.Turn(a, -1, true);  // not a put-back: the first turn of the new picture
    EXPECT_EQ(turning.WholePicture().size(), QSize(20, 10));

    // Neither is a matter of disk space, and the turns of what is gone are dropped, not tried again.
    int dropped = 0;
    turning.on_turns_dropped = [&] { ++dropped; };
    WriteFile(a, "edited again");
    user.Reads(Tr(Text::TurnNotStoredChanged));
    turning.StoreNow();
    EXPECT_EQ(ReadFile(a), "edited again");
    EXPECT_FALSE(turning.IsTurned());

    turning.Turn(b, 1, true);
    KillFile(b);
    user.Reads(Tr(Text::TurnNotStoredGone));
    turning.StoreNow();
    EXPECT_FALSE(NameIsTaken(b));
    EXPECT_EQ(dropped, 2);
}

TEST_F(Turns, AFullDiskIsToldAndCostsNothing) {
    const auto on_a_full_disk = [&](const QString& photo, int quarter) {
        const QByteArray before = ReadFile(photo);
        user.Reads(Tr(Text::PictureNotSaved));
        const FullDisk full(100);
        TurnAndStore(photo, quarter);
        EXPECT_EQ(ReadFile(photo), before);
    };
    const QByteArray untouched = ReadFile(a);
    on_a_full_disk(a, 1);
    on_a_full_disk(b, 1);
    TurnAndStore(a, 1);
    on_a_full_disk(a, -1);  // the put-back, which can be tried again
    TurnAndStore(a, -1);
    EXPECT_EQ(ReadFile(a), untouched);
}

}  // namespace
}  // namespace tavu
