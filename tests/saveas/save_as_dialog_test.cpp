#include "saveas/save_as_dialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QStatusBar>
#include <QTest>

#include "picture/decoder.h"
#include "picture/jpeg_writer.h"
#include "platform/file_list.h"
#include "platform/safe_file.h"
#include "saveas/collection_file.h"
#include "saveas/dialog/save_as_form.h"
#include "services/file_sizes.h"
#include "services/language.h"
#include "support/scripted_user.h"
#include "support/test_installation.h"
#include "support/test_pictures.h"
#include "support/testing.h"

namespace tavu {
namespace {

class SaveAsDialog : public testing::Test {
protected:
    SaveAsDialog() {
        state.settings.SetLastSaveAs({});
        for (const char* name : {"a.jpg", "b.gif"}) WritePicture(subject.CurrentFolder + name, {160, 120});
        templates.Add({"Sharp", PictureType::Jpeg, 95, true, "", "", true, "_sharp"});
        templates.Add({"Small", PictureType::Bitmap, 1, false, "40", "40", true, "_small"});
    }

    void Open() {
        dialog.emplace(state, subject, nullptr);
        dialog->show();
    }
    bool IsOpen() const { return dialog->isVisible(); }
    void Click(const char* name) { Find<QAbstractButton>(*dialog, name).click(); }
    void Save() { Click("Command1"); }
    QLineEdit& Box(const char* name) { return Find<QLineEdit>(*dialog, name); }
    void Type(const char* name, const QString& text) {
        Box(name).setFocus();
        Box(name).selectAll();
        QTest::keyClick(&Box(name), Qt::Key_Backspace);
        QTest::keyClicks(&Box(name), text);
    }
    void ChooseTemplate(const QString& name) {
        auto& list = Find<QComboBox>(*dialog, "Combo2");
        list.setCurrentText(name);
        list.activated(list.currentIndex());
    }
    QStringList Status() const {
        QStringList texts;
        for (const QLabel* panel : Find<QStatusBar>(*dialog, "StatusBar1").findChildren<QLabel*>())
            texts << panel->text();
        return texts;
    }
    bool Previews(const QString& size) const {
        return WaitUntil([&] { return Status().at(1) == size; });
    }
    QStringList Enabled() const {
        QStringList names{"Option5", "Option1", "Slider1", "Option4", "Text1", "Check2", "Option8"};
        names.removeIf(
            [&](const QString& name) { return !Find<QWidget>(*dialog, qPrintable(name)).isEnabled(); });
        return names;
    }
    static QStringList NamesIn(const QString& collection) {
        QStringList names;
        for (const Collection opened(collection); const auto& entry : opened.Entries())
            names << entry.EntryFileName;
        return names;
    }

    AppState state{MakeInstallation()};
    Templates templates{state.installation.InstallPath};
    SaveAsSubject subject{NoisyPhoto({160, 120}), InHome("photos/")};
    const QString out = InHome("out/");
    ScriptedUser user;
    std::optional<Form2> dialog;
};

TEST_F(SaveAsDialog, ControlsFollowTheChoices) {
    Open();
    EXPECT_EQ(Enabled().join(' '), "Option5 Option1 Slider1 Option4 Check2");
    Click("Option4");
    Click("Check2");
    EXPECT_EQ(Enabled().join(' '), "Option5 Option1 Slider1 Option4 Text1 Check2 Option8");
    ChooseTemplate("Small");
    EXPECT_EQ(Enabled().join(' '), "Option5 Check2 Option8");
    ASSERT_TRUE(Previews("40x30"));
    EXPECT_EQ(Status().first(), "BITMAP");
    Click("Option6");
    EXPECT_EQ(Box("Text2").text(), "40");
    Click("Option2");  // another file type goes back to the picture's own size
    EXPECT_TRUE(Previews("160x120"));
    EXPECT_EQ(Box("Text1").text(), "160");
}

TEST_F(SaveAsDialog, TabReachesEveryGroupOfOptions) {
    Open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*dialog));
    QStringList visited;
    for (int i = 0; i < 9; ++i) {
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
        visited << dialog->focusWidget()->objectName();
    }
    EXPECT_EQ(visited.join(' '), "Command2 Combo1 Option5 Combo2 Option1 Slider1 Option3 Check2 Command1");
}

TEST_F(SaveAsDialog, ThePreviewFollowsTypingAndEnterDoesNotSave) {
    Open();
    Click("Option4");
    Type("Text1", "80");
    EXPECT_EQ(Box("Text2").text(), "60");
    EXPECT_TRUE(Previews("80x60"));
    Click("Check1");
    Type("Text2", "200");
    QTest::keyClick(&Box("Text2"), Qt::Key_Return);
    EXPECT_TRUE(Previews("80x200"));
    Click("Check1");
    EXPECT_TRUE(Previews("80x60"));
    EXPECT_TRUE(IsOpen());
}

TEST_F(SaveAsDialog, SavesWhatTheControlsSayWithoutWaitingForThePreview) {
    Open();
    Click("Option4");
    Type("Text2", "30");
    Find<QSlider>(*dialog, "Slider1").setValue(20);
    user.Chooses(out + "small.bmp");
    Save();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(ReadFile(out + "small.bmp.jpg"),
              EncodeJpeg(cDIBSection(Scaled(subject.picture, {40, 30})), 20));
    EXPECT_EQ(Status(), (QStringList{"JPEG", "40x30", FormatFileSize(out + "small.bmp.jpg")}));
    EXPECT_EQ(state.LastSaveFolder, out);

    Open();
    ASSERT_TRUE(Previews("40x30"));  // remembered
    ChooseTemplate("Sharp");
    user.Chooses(out + "sharp.JPEG");
    Save();
    EXPECT_EQ(ReadFile(out + "sharp.JPEG"), EncodeJpeg(cDIBSection(subject.picture), 95));
}

// A name with a tab, line breaks or another control is tidied and shown in the dialog again, and only the
// name that the user saw is written.
TEST_F(SaveAsDialog, ATypedNameIsTidiedAndShownAgainBeforeAFileIsWritten) {
    Open();
    user.Chooses(out + "new\tpic\nline\r\x01.jpg")
        .Reads(
            "\n\nFile name: line breaks have become spaces, tabs have become spaces, other control "
            "characters "
            "have been left out")
        .Chooses(out + "new pic line .jpg", [](QWidget& files) {
            EXPECT_EQ(files.findChild<QLineEdit*>("fileNameEdit")->text(), "new pic line .jpg");
        });
    Save();
    EXPECT_EQ(ListFiles(out), QStringList{"new pic line .jpg"});
}

TEST_F(SaveAsDialog, AnUnusableSizeGetsAMessageAndNoFileDialog) {
    templates.Add({"Huge", PictureType::Jpeg, 50, false, "7000", "5001"});
    Open();
    Click("Option4");
    for (const char* width : {"", "0", "wide"}) {
        Type("Text1", width);
        user.Reads(Tr(Text::InvalidSize));
        Save();
    }
    Type("Text1", "8000");
    user.Reads(Tr(Text::ResolutionTooHigh));
    QTest::keyClick(&Box("Text1"), Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([&] { return user.Messages().size() == 4; }));
    ChooseTemplate("Huge");
    user.Reads(Tr(Text::ResolutionTooHigh));
    Save();
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE((TypedSize{"7000", " 5000"}.Usable()));
}

// With the ratio kept, the typed width stays and the height follows each picture: turning from landscape to
// portrait and back must not shrink what is stored.
TEST_F(SaveAsDialog, ReopenedItWritesTheStoredWidthWhateverTheOrientation) {
    state.settings.SetLastSaveAs({.keep_size = false, .width = 800, .height = 600, .keep_ratio = true});
    const std::pair<QSize, QSize> photos[] = {{{1600, 1200}, {800, 600}},
                                              {{1200, 1600}, {800, 1067}},
                                              {{1600, 1200}, {800, 600}},
                                              {{1200, 1600}, {800, 1067}}};
    for (const auto& [own, written] : photos) {
        subject.picture = NoisyPhoto(own);
        Open();
        EXPECT_EQ(SizeText({Box("Text1").text().toInt(), Box("Text2").text().toInt()}), SizeText(written));
        EXPECT_TRUE(Previews(SizeText(written)));
        user.Chooses(out + "photo");
        Save();
        EXPECT_EQ(LoadPicture(out + "photo.jpg").size(), written);
        EXPECT_EQ(QSize(state.settings.LastSaveAs().width, state.settings.LastSaveAs().height), written);
        KillFile(out + "photo.jpg");
    }
}

TEST_F(SaveAsDialog, ReopenedWithoutTheRatioItStretchesToTheStoredSize) {
    state.settings.SetLastSaveAs({.keep_size = false, .width = 80, .height = 80, .keep_ratio = false});
    Open();
    EXPECT_TRUE(Previews("80x80"));
    user.Chooses(out + "photo");
    Save();
    EXPECT_EQ(LoadPicture(out + "photo.jpg").size(), QSize(80, 80));
}

TEST_F(SaveAsDialog, ASideLongerThanAJpegCanBeIsRefusedForThatReason) {
    templates.Add({"Long", PictureType::Jpeg, 50, false, "66000", "10", false});
    Open();
    ChooseTemplate("Long");
    user.Reads(Tr(Text::SideTooLong));
    Save();
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(user.Messages(), QStringList{Tr(Text::SideTooLong)});
}

TEST_F(SaveAsDialog, AnOldFileSurvivesANoAndAFullDisk) {
    WriteFile(out + "old.bmp", "old");
    Open();
    Click("Option1");
    user.Chooses(out + "old").Answers(out + "old.bmp", Answer::No);
    Save();
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(state.settings.LastSaveAs().file_type, PictureType::Jpeg);

    const FullDisk full(20'000);
    user.Chooses(out + "old").Answers(out + "old.bmp", Answer::Yes).Reads(Tr(Text::FileNotSaved));
    Save();
    EXPECT_EQ(ReadFile(out + "old.bmp"), "old");
}

TEST_F(SaveAsDialog, AReplacedFileDoesNotPassForTheOldOne) {
    for (const auto& [type, path] : {std::pair("Option1", out + "old.bmp"), {"Option2", out + "old.jpg"}}) {
        QFile old(WritePicture(path));
        ASSERT_TRUE(old.open(QIODevice::ReadOnly) &&
                    old.setFileTime(QDateTime::fromSecsSinceEpoch(1), QFile::FileModificationTime));
        const qint64 before = StampOf(path)->modified_ns;
        Open();
        Click(type);
        user.Chooses(path).Answers(path, Answer::Yes);
        Save();
        EXPECT_GT(StampOf(path)->modified_ns, before);
    }
}

TEST_F(SaveAsDialog, AFolderWhosePhotosAreGoneIsNotSavedInSilence) {
    subject.CurrentFolder = InHome("card\n1/");
    for (const char* name : {"a.jpg", "b.gif"}) WritePicture(subject.CurrentFolder + name);
    Open();
    Click("Check2");
    ChooseTemplate("Small");
    DeletePictures(subject.CurrentFolder);
    user.Chooses(out).Reads(Tr(Text::NoPictures) + '\n' + InHome("card⏎1/"));
    Save();
    EXPECT_EQ(user.Messages().size(), 1);
}

TEST_F(SaveAsDialog, SavesTheFolderAsSeparateFiles) {
    WriteFile(subject.CurrentFolder + "damaged.jpg", "x");
    Open();
    Click("Check2");
    ChooseTemplate("Small");
    user.Chooses(out).Reads(Tr(Text::PhotosNotRead) + ":\ndamaged.jpg");
    Save();
    EXPECT_EQ(ListFiles(out), (QStringList{"a_small.bmp", "b_small.bmp"}));

    KillFile(subject.CurrentFolder + "damaged.jpg");
    Open();
    Click("Option6");
    Click("Check1");
    user.Chooses(out).Types("a/b").Reads(Tr(Text::InvalidSuffix));
    Save();
    EXPECT_TRUE(IsOpen());
    user.Chooses(out).Types("_square");
    Save();
    EXPECT_EQ(LoadPicture(out + "b_square.bmp").size(), QSize(40, 40));
}

TEST_F(SaveAsDialog, SavesTheFolderAsACollection) {
    Open();
    Click("Check2");
    Click("Option8");
    user.Chooses(out + "all");
    Save();
    EXPECT_EQ(NamesIn(out + "all.Tavu"), (QStringList{"b.jpg", "a.jpg"}));

    Open();
    ChooseTemplate("Small");
    user.Chooses(out + "all.Tavu").Answers("all.Tavu", Answer::Yes);
    Save();
    EXPECT_EQ(NamesIn(out + "all.Tavu"), (QStringList{"b.bmp", "a.bmp"}));
}

TEST_F(SaveAsDialog, ACancelledFileDialogKeepsTheChoicesAndTheCancelButtonDoesNot) {
    Open();
    Click("Option1");
    Click("Command2");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(state.settings.LastSaveAs(), SaveAsChoices());

    Open();
    ChooseTemplate("Sharp");
    Find<QComboBox>(*dialog, "Combo1").setCurrentIndex(3);
    user.Chooses("");
    Save();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(state.settings.LastSaveAs(),
              (SaveAsChoices{true, "Sharp", PictureType::Jpeg, 95, true, 160, 120, true, false, false, 3}));

    KillFile(state.installation.InstallPath + "Templates.dat");
    Open();
    EXPECT_EQ(Enabled().join(' '), "Option1 Slider1 Option4 Check2");
}

TEST_F(SaveAsDialog, TwoDialogsEachSaveTheirOwnPictureAndTheClipboardsNeverAFolder) {
    Open();
    ASSERT_TRUE(Previews("160x120"));
    state.settings.SetLastSaveAs({.file_type = PictureType::Bitmap, .whole_folder = true});
    const QImage clipboard = QuarteredPicture({30, 20});
    user.In("Form2", [](QWidget& window) {
        EXPECT_EQ(window.windowTitle(), "Tavu - Save Screenshot As");
        Find<QAbstractButton>(window, "Command1").click();
    });
    user.Chooses(out + "clipboard");
    ShowSaveAsDialog(state, {clipboard, subject.CurrentFolder, true}, nullptr);
    user.Chooses(out + "photo");
    Save();
    EXPECT_EQ(LoadPicture(out + "clipboard.bmp"), clipboard);
    EXPECT_EQ(LoadPicture(out + "photo.jpg").size(), subject.picture.size());
}

}  // namespace
}  // namespace tavu
