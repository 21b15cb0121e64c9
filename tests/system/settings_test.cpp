// The settings dialog in the real viewer, worked with the keyboard.
#include "picture/decoder.h"
#include "platform/system_paths.h"
#include "saveas/save_template.h"
#include "services/language.h"
#include "services/markers.h"
#include "support/file_manager.h"
#include "support/test_installation.h"
#include "support/test_pictures.h"
#include "support/testing.h"
#include "support/x_desktop.h"

namespace tavu {
namespace {

using testing::ElementsAre;

// How often Tab is pressed to get from the tab bar to a control.
constexpr int kLanguage = 1;
constexpr int kAskDeleting = 7;  // then editing, printing, and storing turns
constexpr int kBrowseEditor = 12;
constexpr int kManual = 6;        // then the seconds
constexpr int kBrowseFolder = 2;  // after the tick box for the last folder
constexpr int kTemplateName = 2;
constexpr int kAddTemplate = 12;  // from the name

class SettingsInTheViewer : public testing::Test {
protected:
    void StartViewer() { viewer = &desktop.Start(at.InstallPath + "Tavu"); }

    void RestartViewer() {
        desktop.PressIn("Tavu", "alt+F4");
        ASSERT_EQ(viewer->ExitStatus(), 0);
        StartViewer();
    }

    void Close(const QString& title, const QString& keys) const {
        desktop.PressIn(title, keys);
        EXPECT_TRUE(desktop.WaitUntilGone(title));
    }

    static QString Tabs(int count) { return QString("Tab ").repeated(count); }

    // The File menu ends in Start Slideshow, Settings and Exit.
    void OpenSettings() const { desktop.PressIn("Tavu", "alt+f Up Up Return"); }

    bool Shows(const QColor& colour) const {
        const QPoint clear_of_the_pointer = desktop.Screen().rect().center() - QPoint(100, 0);
        return WaitUntil([&] { return IsNear(desktop.Screen().pixel(clear_of_the_pointer), colour); });
    }

    static QString WritePhoto(const QString& path, const QColor& colour) {
        return WritePicture(path, PlainPicture({64, 48}, colour));
    }

    XDesktop desktop{{1024, 768}};
    const Installation at = MakeInstallationWithPrograms();
    const QString pictures = GetSystemPath("MIJN AFBEELDINGEN") + '/';
    Program* viewer = nullptr;
};

TEST_F(SettingsInTheViewer, TheFirstStartTakesThePicturesOverAndTheMenusChangeLanguageAtOnce) {
    InstallOtherProgram("album");
    WritePhoto(pictures + "a.jpg", Qt::red);
    DeleteFirstStartMarker();
    StartViewer();
    Close("Welcome to Tavu", "Return");
    EXPECT_TRUE(desktop.Screen().rect().contains(desktop.Geometry(desktop.Focus("Settings"))));
    Close("Settings", Tabs(kLanguage) + "Down Return");
    ASSERT_TRUE(Shows(Qt::red));
    for (const char* type : {"image/jpeg", "image/bmp", "image/gif"}) {
        EXPECT_EQ(DefaultCaption(type), "Openen met Tavu");
    }

    // Alt+B opens a menu only once it is called "Bestand".
    desktop.PressIn("Tavu", "alt+b Up Up Return");
    Close("Instellingen", "Escape");

    RestartViewer();
    ASSERT_TRUE(Shows(Qt::red));
    desktop.PressIn("Tavu", "alt+b Up Up Return");
    Close("Instellingen", "Escape");
}

TEST_F(SettingsInTheViewer, ConfirmationsTheEditorAndStoredTurnsHoldAtOnceAndAfterARestart) {
    const FakeProgram editor(InHome("tools/my paint"));
    const QStringList photos{WritePhoto(pictures + "a.jpg", Qt::red),
                             WritePhoto(pictures + "b.jpg", Qt::red)};
    StartViewer();
    ASSERT_TRUE(Shows(Qt::red));
    OpenSettings();
    desktop.PressIn("Settings", Tabs(kBrowseEditor) + "space");
    desktop.ChoosePath("Choose an editor", InHome("tools/my paint"));
    Close("Settings", "Escape");
    OpenSettings();
    Close("Settings", Tabs(kAskDeleting) + "space Tab space Tab space Tab space Return");

    for (const QString& photo : photos) {
        ASSERT_TRUE(Shows(Qt::red));
        desktop.PressIn("Tavu", "r");
        EXPECT_TRUE(WaitUntil([&] { return LoadPicture(photo).size() == QSize(48, 64); }));
        desktop.PressIn("Tavu", "alt+f Down Down Return");  // Edit
        Close("Confirm", "Return");
        EXPECT_THAT(editor.TakeArguments(), ElementsAre(photo));
        desktop.PressIn("Tavu", "alt+f Down Down Down Return");  // Print
        Close("Confirm", "Escape");
        desktop.PressIn("Tavu", "Delete");
        ASSERT_TRUE(WaitUntil([&] { return !FileExists(photo); }));
        if (photo != photos.last()) RestartViewer();
    }
}

TEST_F(SettingsInTheViewer, OpenBeginsInTheChosenFolderAndTheNextStartInTheLastOne) {
    WritePhoto(pictures + "a.jpg", Qt::red);
    WritePhoto(InHome("trip/a.jpg"), Qt::blue);
    WritePhoto(InHome("trip/b.jpg"), Qt::green);
    StartViewer();
    ASSERT_TRUE(Shows(Qt::red));
    OpenSettings();
    desktop.PressIn("Settings", "Right Right Right Right " + Tabs(kBrowseFolder) + "space");
    desktop.ChoosePath(Tr(Text::DefaultOpenFolder) + '.', InHome("trip"));
    Close("Settings", "shift+Tab space Return");

    desktop.PressIn("Tavu", "alt+f Return");
    desktop.ChoosePath(Tr(Text::OpenDialogTitle), "b.jpg");
    EXPECT_TRUE(Shows(Qt::green));
    RestartViewer();
    EXPECT_TRUE(Shows(Qt::blue));
}

// Pasted into a template's name, a line break is shown as a space; the viewer goes on, and the template
// is stored as it was shown.
TEST_F(SettingsInTheViewer, APastedLineBreakBecomesASpaceInATemplatesName) {
    const QString photo = WritePhoto(pictures + "a.jpg", Qt::red);
    desktop.CopyToClipboard("Two\nLines");
    viewer = &desktop.Start(at.InstallPath + "Tavu", {photo});
    ASSERT_TRUE(Shows(Qt::red));
    OpenSettings();
    desktop.PressIn("Settings",
                    "Right " + Tabs(kTemplateName) + "ctrl+a ctrl+v " + Tabs(kAddTemplate) + "space");
    Close("Text adjusted", "Return");
    EXPECT_EQ(Templates(at.InstallPath).All().size(), 1);
    desktop.PressIn("Settings", "space");
    Close("Settings", "Escape");
    EXPECT_TRUE(Templates(at.InstallPath).Find("Two Lines"));
    EXPECT_TRUE(viewer->IsRunning());
    Close("Tavu", "alt+F4");
    EXPECT_EQ(viewer->ExitStatus(), 0);
}

TEST_F(SettingsInTheViewer, TheSlideshowStartsByHandAndThenRunsAtTheChosenPace) {
    const QString slideshow = "Tavu - Slideshow";
    // At the delivered pace, the blue ones would come long after the wait for them has ended.
    for (int n = 0; n < 100; ++n) {
        WritePhoto(pictures + QString("%1.jpg").arg(n), n == 0 ? Qt::red : n < 40 ? Qt::green : Qt::blue);
    }
    StartViewer();
    ASSERT_TRUE(Shows(Qt::red));
    OpenSettings();
    Close("Settings", "Right Right " + Tabs(kManual) + "space Tab 0 period 0 2 Return");

    desktop.PressIn("Tavu", "alt+f Up Up Up Return");
    desktop.PressIn(slideshow, "Left");
    EXPECT_TRUE(Shows(Qt::blue));
    desktop.PressIn(slideshow, "Right Right");
    EXPECT_TRUE(Shows(Qt::green));
    desktop.PressIn(slideshow, "space");
    EXPECT_TRUE(Shows(Qt::blue));
    Close(slideshow, "Escape");
}

}  // namespace
}  // namespace tavu
