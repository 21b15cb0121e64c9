// The real viewer, known only by its keys, its pixels and its files.
#include <QDir>

#include <filesystem>

#include "picture/decoder.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/safe_file.h"
#include "platform/system_paths.h"
#include "saveas/packing.h"
#include "services/associations.h"
#include "services/language.h"
#include "services/settings.h"
#include "support/file_manager.h"
#include "support/print_system.h"
#include "support/test_installation.h"
#include "support/test_pictures.h"
#include "support/testing.h"
#include "support/x_desktop.h"

namespace tavu {
namespace {

// The rectangle around everything of this colour.
QRect Extent(const QImage& picture, QColor colour) {
    QRect extent;
    for (int y = 0; y < picture.height(); y += 2) {
        for (int x = 0; x < picture.width(); x += 2) {
            if (IsNear(picture.pixel(x, y), colour)) extent |= QRect(x, y, 2, 2);
        }
    }
    return extent;
}

class RealViewer : public testing::Test {
protected:
    static QString Photo(const QString& name, QColor colour, QSize size = {300, 200}) {
        return WritePicture(InHome("my photos/" + name), PlainPicture(size, colour));
    }
    Program& Start(const QStringList& arguments) { return desktop.Start(at.InstallPath + "Tavu", arguments); }
    Program& View(const QString& photo, QColor colour) {
        Program& viewer = Start({photo});
        EXPECT_TRUE(Shows(colour));
        desktop.Focus("Tavu");
        return viewer;
    }
    bool Shows(QColor colour) const {
        return WaitUntil(
            [&] { return IsNear(desktop.Screen().pixel(desktop.Screen().rect().center()), colour); });
    }

    const Installation at = MakeInstallationWithPrograms();
    Settings settings{at.InstallPath};
    const QString red = Photo("img1.jpg", Qt::red);
    const QString green = Photo("img2.bmp", Qt::green);
    const QString blue = Photo("img10.gif", Qt::blue);
    XDesktop desktop{{1024, 768}};
};

TEST_F(RealViewer, StepsWithWrapPastAnUnreadableFileAndDeletes) {
    WriteFile(InHome("my photos/img3.jpg"), "damaged");
    Program& viewer = View(red, Qt::red);
    desktop.Press("Left");
    EXPECT_TRUE(Shows(Qt::blue));
    desktop.Press("Down");
    desktop.Confirm(Tr(Text::CannotBeOpenedTitle));
    EXPECT_TRUE(Shows(Qt::green));

    desktop.Focus("Tavu");
    desktop.Press("Left Delete");
    desktop.Confirm(Tr(Text::ConfirmTitle));
    EXPECT_TRUE(WaitUntil([&] { return !FileExists(red); }));
    EXPECT_TRUE(Shows(Qt::green));
    desktop.Focus("Tavu");
    desktop.Press("alt+f Up Return");
    EXPECT_EQ(viewer.ExitStatus(), 0);
    EXPECT_EQ(settings.LastFolder(), InHome("my photos/"));
}

// Another program changes the folder under the viewer: the keys go from the photo on screen, and what is gone
// is called so.
TEST_F(RealViewer, StepsFromThePhotoOnScreenWhenAnotherProgramChangesTheFolder) {
    View(green, Qt::green);
    KillFile(green);
    desktop.Press("Right");
    EXPECT_TRUE(Shows(Qt::blue));
    for (int i = 1; i <= 5; ++i) Photo(QString("a%1.jpg").arg(i), Qt::yellow);
    desktop.Press("Left");
    EXPECT_TRUE(Shows(Qt::red));

    KillFile(red);
    desktop.Press("r");
    desktop.Confirm(Tr(Text::CannotBeOpenedTitle));
    desktop.Focus("Tavu");
    ASSERT_TRUE(QDir().rename(InHome("my photos"), InHome("my trip")));
    desktop.Press("Right");
    EXPECT_TRUE(WaitUntil([&] { return Extent(desktop.Screen(), Qt::red).isEmpty(); }));
    EXPECT_TRUE(Extent(desktop.Screen(), Qt::yellow).isEmpty());
}

// A link where the collection's photos go leads to photos of the user's; they are never shown as the
// collection.
TEST_F(RealViewer, ACollectionThatCouldNotBeUnpackedShowsNothingOfWhatALinkLeadsTo) {
    Progress unseen;
    const QString collection = InHome("Coll2.tavu");
    WritePicture(InHome("packed/p5-1.jpg"), PlainPicture({300, 200}, Qt::yellow));
    PackFolder(InHome("packed/"), collection, unseen);
    std::filesystem::remove_all(WithoutSlash(at.CollectionFolder).toStdString());
    ASSERT_TRUE(QFile::link(InHome("my photos"), WithoutSlash(at.CollectionFolder)));

    Program& opening = Start({collection});
    desktop.Confirm(Tr(Text::ErrorTitle));
    EXPECT_EQ(opening.ExitStatus(), 1);
    EXPECT_TRUE(desktop.Windows("Tavu").isEmpty());

    View(blue, Qt::blue);
    EXPECT_EQ(Start({collection}).ExitStatus(), 0);
    desktop.Confirm(Tr(Text::ErrorTitle));
    desktop.Focus("Tavu");
    desktop.Press("Right");
    EXPECT_TRUE(Shows(Qt::red));
    EXPECT_EQ(ListPictures(InHome("my photos")), (QStringList{"img1.jpg", "img2.bmp", "img10.gif"}));
}

// Where the desktop is Wayland with X11 beside it, the viewer takes X11 on purpose, without a word.
TEST_F(RealViewer, StartsOnAWaylandDesktopWithoutAWarning) {
    qunsetenv("QT_QPA_PLATFORM");
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    qputenv("XDG_SESSION_TYPE", "wayland");
    Program& viewer = View(red, Qt::red);
    desktop.Press("alt+f Up Return");
    EXPECT_EQ(viewer.ExitStatus(), 0);
    EXPECT_EQ(viewer.Process().readAllStandardError(), QByteArray());
}

TEST_F(RealViewer, AllFiveZooms) {
    View(Photo("wide.bmp", Qt::magenta, {400, 100}), Qt::magenta);
    const auto becomes = [&](int width) {
        return WaitUntil(
            [&] { return std::abs(Extent(desktop.Screen(), Qt::magenta).width() - width) <= 4; });
    };
    constexpr int kViewWidth = 1008;
    EXPECT_TRUE(becomes(kViewWidth));
    desktop.Press("Tab");
    for (const int percentage : {75, 50, 25}) {
        desktop.Press("Next");
        EXPECT_TRUE(becomes(kViewWidth * percentage / 100)) << percentage;
    }
    desktop.Press("Home");
    EXPECT_TRUE(becomes(400));
    desktop.Press("Right");  // steps, although the list has the focus
    EXPECT_TRUE(Shows(Qt::red));
}

TEST_F(RealViewer, FourStoredTurnsGiveBackTheSameBytes) {
    settings.SetStoreTurns(true);
    const QByteArray untouched = ReadFile(red);
    View(red, Qt::red);
    for (const QSize size : {QSize(200, 300), QSize(300, 200), QSize(200, 300), QSize(300, 200)}) {
        desktop.Press("r");
        ASSERT_TRUE(WaitUntil([&] { return PictureDecoder(red).TrueSize() == size; }));
    }
    EXPECT_EQ(ReadFile(red), untouched);
}

TEST_F(RealViewer, TakesAHandOverAndRefusesASecondPlainStart) {
    View(red, Qt::red);
    EXPECT_EQ(Start({"/O", blue}).ExitStatus(), 0);
    EXPECT_TRUE(Shows(Qt::blue));
    Start({});
    desktop.Confirm(Tr(Text::AlreadyRunningTitle));
    EXPECT_EQ(desktop.Windows("Tavu").size(), 1);
}

TEST_F(RealViewer, TheSlideshowFillsTheScreenRunsRoundAndEndsTheProgram) {
    settings.SetSlideshowSeconds("0.4");
    Program& show = Start({"/SSS", green});
    desktop.Focus("Tavu - " + Tr(Text::Slideshow));
    for (const QColor colour : {Qt::blue, Qt::red, Qt::green}) EXPECT_TRUE(Shows(colour));
    EXPECT_TRUE(WaitUntil([&] { return Extent(desktop.Screen(), Qt::red).width() == 1024; }));
    EXPECT_EQ(Start({"/SSS", red}).ExitStatus(), 0);
    desktop.Press("Escape");
    EXPECT_EQ(show.ExitStatus(), 0);
    EXPECT_FALSE(FileExists(at.TempFolder + "Slideshow.dat"));
}

TEST_F(RealViewer, TheEditorGetsTheExactPath) {
    const FakeProgram editor(InHome("my tools/edit it"));
    settings.SetEditor(PictureType::Jpeg, InHome("my tools/edit it"));
    const QString photo = Photo("it's \"a\" $HOME.jpg", Qt::cyan);
    View(photo, Qt::cyan);
    desktop.Press("r alt+f Down Down Return");
    EXPECT_EQ(editor.TakeArguments(), QStringList{photo});
}

TEST_F(RealViewer, PrintsInsideTheMarginsAndTakesNoHandOverMeanwhile) {
    Program& printing = Start({"/P", Photo("large.bmp", Qt::red, {1200, 1600})});
    desktop.Focus("Print");
    View(blue, Qt::blue);
    desktop.Confirm("Print");
    ASSERT_EQ(printing.ExitStatus(), 0);

    // Two dots to a millimetre.
    ASSERT_TRUE(RunProgram("pdftoppm", {"-r", "50.8", "-singlefile", InHome("large.pdf"), InHome("page")}));
    const QRect printed = Extent(QImage(InHome("page.ppm")), Qt::red);
    EXPECT_NEAR(printed.left(), 20, 2);
    EXPECT_NEAR(printed.top(), 20, 2);
    EXPECT_NEAR(printed.width(), 380, 3);
    EXPECT_NEAR(printed.height(), 507, 3);
}

TEST_F(RealViewer, PrintsOnAQueueAndTellsAJobThatItRefuses) {
    if (const QString why = PrintSystem::Unavailable(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    PrintSystem service;
    if (!service.Started()) GTEST_SKIP() << "The print service does not start here: " << service.Log();
    Program& printing = Start({"/P", red});
    desktop.Confirm("Print");
    EXPECT_EQ(printing.ExitStatus(), 0);
    ASSERT_TRUE(WaitUntil([&] { return service.Jobs().size() == 1; }));

    Program& refused = Start({"/P", green});
    desktop.Focus("Print");
    service.RefuseJobs();
    desktop.Confirm("Print");
    desktop.Confirm(Tr(Text::ErrorTitle));
    EXPECT_EQ(refused.ExitStatus(), 1);
    EXPECT_EQ(service.Jobs().size(), 1);
}

TEST_F(RealViewer, TheSwitchesForCollections) {
    Progress unseen;
    const QString collection = InHome("here/album.Tavu");
    PackFolder(InHome("my photos/"), collection, unseen);
    View(collection, Qt::red);

    EXPECT_EQ(Start({"/VUH", collection}).ExitStatus(), 0);
    EXPECT_EQ(ReadFile(InHome("here/img2.bmp")), ReadFile(green));
    Program& unpacking = Start({"/VU", collection});
    desktop.ChoosePath(Tr(Text::ChooseUnpackFolder), WithoutSlash(InHome("there/")));
    EXPECT_EQ(unpacking.ExitStatus(), 0);
    EXPECT_EQ(ListPictures(InHome("there/")).size(), 3);
    EXPECT_EQ(ListPictures(at.CollectionFolder).size(), 3);
}

TEST_F(RealViewer, TheSwitchesForSaveAsAndWallpaper) {
    Program& saving = Start({"/OA", red});
    const QString dialog = "Tavu - " + Tr(Text::SaveAs);
    desktop.Focus(dialog);
    Start({"/OA", green});
    desktop.Focus(Tr(Text::SaveAsBusyTitle));
    EXPECT_EQ(Start({"/OA", blue}).ExitStatus(), 1);
    desktop.Confirm(Tr(Text::SaveAsBusyTitle));
    desktop.Focus(dialog);
    desktop.Press("Escape");
    EXPECT_EQ(saving.ExitStatus(), 0);

    EXPECT_EQ(Start({"/ZOA", blue}).ExitStatus(), 0);
    EXPECT_TRUE(IsNear(LoadPicture(GetSystemPath("WINDOWS") + "/Tavu_Wallpaper.bmp").pixel(0, 0), Qt::blue));
}

// Under the window manager alone xdg-open reads Tavu's entries itself: it runs a command of bare words as it
// stands, and leaves one whose program is quoted to mimeopen. Under a desktop it asks gio, as gio open does.
// A picture from an installation folder that needs quotes is left out for xdg-open: where the machine has
// another program for the type, xdg-open's own road takes that one, as the README says.
TEST_F(RealViewer, XdgOpenShowsACollectionAndATakenOverPicture) {
    const QString places[] = {"My Trips/", "it's \"here\"/", "100% done/", "Zürich Ålesund/"};
    const QStringList openers[] = {{"/usr/bin/xdg-open"}, {"/usr/bin/gio", "open"}};
    int shown = 0;
    for (const QString folder : {"apps/Tavu/", "my apps/it's 100%/Tavu/"}) {
        SCOPED_TRACE(folder.toStdString());
        const bool quoted = folder.contains(' ');
        const Installation copy(InHome(folder));
        std::filesystem::copy(at.InstallPath.toStdString(), copy.InstallPath.toStdString(),
                              std::filesystem::copy_options::recursive);
        RegisterFileTypes(copy);
        ASSERT_TRUE(TakeOver(copy, {}, PictureType::Jpeg));

        Program* first = nullptr;
        for (const QString& place : places) {
            for (const QStringList& opener : openers) {
                for (const bool collection : {true, false}) {
                    if (quoted && !collection && opener.size() == 1) continue;
                    const QColor colour = QColor::fromHsv(shown * 45 % 360, 255, 255);
                    const QImage picture = PlainPicture({300, 200}, colour);
                    const QString name = QString("photo %1.").arg(shown++);
                    QString file = WritePicture(InHome(place + name + "jpg"), picture);
                    if (collection) {
                        KillFile(file);
                        const QString packed = WritePicture(InHome("packed/" + name + "jpg"), picture);
                        file = InHome(place + name + "tavu");
                        Progress unseen;
                        PackFolder(InHome("packed/"), file, unseen);
                        KillFile(packed);
                    }
                    SCOPED_TRACE((opener.join(' ') + ' ' + file).toStdString());
                    Program& opening = desktop.Start(opener.first(), opener.mid(1) + QStringList{file});
                    if (!first) first = &opening;
                    EXPECT_TRUE(Shows(colour));
                }
            }
        }
        EXPECT_EQ(desktop.Windows("Tavu").size(), 1);
        desktop.Focus("Tavu");
        desktop.Press("alt+f Up Return");
        ASSERT_TRUE(desktop.WaitUntilGone("Tavu"));
        EXPECT_EQ(first->ExitStatus(), 0);
        // The next installation takes the registration over.
        std::filesystem::remove_all(copy.InstallPath.toStdString());
    }
}

}  // namespace
}  // namespace tavu
