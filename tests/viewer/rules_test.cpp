#include "support/renames.h"
#include "viewer/instances.h"
#include "viewer/picture_commands.h"
#include "viewer/slideshow/slideshow_rules.h"
#include "viewer_fixture.h"

namespace tavu {
namespace {

TEST_F(Viewer, AnArgumentIsASwitchOnlyWhenItIsOneOfTheTen) {
    WriteFile(InHome("a.TAVU"), "x");
    WriteFile(InHome("a.png"), "x");
    EXPECT_EQ(ParseLaunch({}), Launch());
    EXPECT_EQ(ParseLaunch({a}), (Launch{Switch::Open, a}));
    EXPECT_EQ(ParseLaunch({InHome("p/../a.TAVU")}), (Launch{Switch::OpenCollection, InHome("a.TAVU")}));
    EXPECT_EQ(ParseLaunch({"/zoa", "x.jpg"}), (Launch{Switch::Wallpaper, AbsolutePath("x.jpg")}));
    EXPECT_EQ(ParseLaunch({InHome("a.png")}), std::nullopt);
    EXPECT_EQ(ParseLaunch({"/missing.jpg"}), std::nullopt);
}

TEST_F(Viewer, OnlyTheFirstOfABurstIsHandedOverAndNoneDuringSaveAs) {
    using enum ViewerRole::Outcome;
    HandOver("left by an earlier run");
    ViewerRole first(at);
    ASSERT_EQ(first.TakeOrHandOver({}), Viewer);
    EXPECT_EQ(TakeHandedOverFile(at), std::nullopt);

    EXPECT_EQ(ViewerRole(at).TakeOrHandOver({}), AlreadyRunning);
    EXPECT_EQ(ViewerRole(at).TakeOrHandOver({Switch::Open, "/line\nend é.jpg"}), Done);
    EXPECT_EQ(ViewerRole(at).TakeOrHandOver({Switch::Open, b}), Done);
    EXPECT_EQ(TakeHandedOverFile(at), "/line\nend é.jpg");

    Activity saving(at, Activity::SaveAs);
    ASSERT_TRUE(saving.Begin());
    EXPECT_EQ(ViewerRole(at).TakeOrHandOver({Switch::Open, b}), Done);
    EXPECT_EQ(TakeHandedOverFile(at), std::nullopt);
}

// Without a no-replace rename the hand-over's name is claimed first (files.h). The claim of a start that was
// stopped there is no file to open, and goes, so that the next start is handed over.
TEST_F(Viewer, AClaimLeftByAStoppedStartIsNoHandOver) {
    ViewerRole first(at);
    ASSERT_EQ(first.TakeOrHandOver({}), ViewerRole::Outcome::Viewer);
    ChildProcess stopped([&] {
        const RenameHooked exfat(
            [](const char*, const char*, bool no_replace) -> std::optional<int> {
                if (!no_replace) std::_Exit(0);
                errno = EINVAL;
                return -1;
            },
            true);
        ViewerRole(at).TakeOrHandOver({Switch::Open, a});
    });
    ASSERT_EQ(stopped.Wait(), 0);
    ASSERT_TRUE(IsClaim(at.TempFolder + "Dbklik.dat"));

    EXPECT_EQ(TakeHandedOverFile(at), std::nullopt);
    EXPECT_EQ(ViewerRole(at).TakeOrHandOver({Switch::Open, b}), ViewerRole::Outcome::Done);
    EXPECT_EQ(TakeHandedOverFile(at), b);
}

TEST_F(Viewer, ClearsOnlyWhatNoLivingProcessUses) {
    const QStringList work{at.CompressFolder + "a.jpg", at.ToSendFolder + "a.jpg",
                           at.TempFolder + "SaveAs.dat", at.TempFolder + "Mail.dat"};
    const auto start_a_viewer = [&] { ViewerRole(at).TakeOrHandOver({Switch::OpenCollection, "/a.tavu"}); };
    for (const QString& file : work) WriteLine(file, "SELECTIE");
    {
        Activity saving(at, Activity::SaveAs);
        MailFolderClaim mailing(at);
        ASSERT_TRUE(saving.Begin() && mailing.TryClaim(MailFolderHolder::HandedOver));
        start_a_viewer();
        for (const QString& file : work) EXPECT_TRUE(FileExists(file)) << file.toStdString();
    }
    for (const QString& file : work) WriteLine(file, "SELECTIE");
    WriteLine(at.CompressFolder + "notes.txt", "stays");
    start_a_viewer();
    for (const QString& file : work) EXPECT_FALSE(FileExists(file)) << file.toStdString();
    EXPECT_TRUE(FileExists(at.CompressFolder + "notes.txt"));
}

TEST(Printing, APictureKeepsItsSizeOrFitsInsideBothLimits) {
    const QSizeF a4(210, 297);
    const std::tuple<QSize, QSizeF, QSizeF> cases[] = {{{384, 576}, a4, {101.6, 152.4}},
                                                       {{3000, 2000}, a4, {190, 126.67}},
                                                       {{1000, 3000}, a4, {92.33, 277}},
                                                       {{3000, 4000}, a4, {190, 253.33}},
                                                       {{4000, 3000}, a4.transposed(), {253.33, 190}},
                                                       {{1000, 3000}, {216, 279}, {86.33, 259}}};
    for (const auto& [pixels, paper, expected] : cases) {
        const QRectF place = PlaceOnPage(pixels, paper);
        EXPECT_EQ(place.topLeft(), QPointF(10, 10));
        EXPECT_NEAR(place.width(), expected.width(), 0.01);
        EXPECT_NEAR(place.height(), expected.height(), 0.01);
    }
}

TEST(Slideshow, FillAndPace) {
    EXPECT_EQ(SlideSize({400, 300}, {1600, 900}), QSize(1600, 1200));
    EXPECT_EQ(SlideSize({300, 300}, {1600, 900}), QSize(900, 900));

    SlideshowPace slow(8.9, false);
    SlideshowPace fast(0.6, false);
    for (int press = 0; press < 3; ++press) {
        slow.Slower();
        fast.Faster();
    }
    EXPECT_EQ(slow.Milliseconds(), 9150);
    EXPECT_EQ(fast.Milliseconds(), 350);
    EXPECT_FALSE(SlideshowPace(0, false).IsAutomatic());
}

}  // namespace
}  // namespace tavu
