#include "services/associations.h"

#include <QDir>

#include <functional>

#include "platform/desktop_mirror.h"
#include "platform/file_list.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "platform/safe_file.h"
#include "platform/system_paths.h"
#include "services/language.h"
#include "services/shell_registration.h"
#include "services/start_up.h"
#include "support/file_manager.h"
#include "support/test_installation.h"
#include "support/test_pictures.h"
#include "support/testing.h"

namespace tavu {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

const QString kJpeg = "image/jpeg";
const QString kCollection = "application/x-tavu";

class Associations : public testing::Test {
protected:
    QString MimeApps() const { return InHome(".config/mimeapps.list"); }

    void ExpectOnlyValidEntries() const {
        for (const QString& entry : UserEntries()) EXPECT_TRUE(IsValidEntry(entry)) << ReadFile(entry).data();
    }

    // What the Open With list is to hold, in the language in force.
    QStringList Captions(bool taken_over) const {
        QStringList captions{"album", "paint"};
        for (const Verb verb : menu.ContextMenuTicks) captions << VerbCaption(verb);
        for (const QString& name : menu.template_names) captions << TemplateVerbCaption(name);
        if (taken_over) captions << "Tavu: " + Tr(Text::Print);
        return captions;
    }

    const QString album = InstallOtherProgram("album");
    const QString paint = InstallOtherProgram("paint");
    const Installation at = MakeInstallation();
    const FakeProgram viewer{at.InstallPath + "Tavu"};
    const FakeProgram mail{at.InstallPath + "Mail"};
    const FakeProgram template_program{at.InstallPath + "Template"};
    const QString photo = InHome("my photos/a 'b' $c%20.jpg");
    ContextMenu menu{{kVerbs.begin(), kVerbs.end()}, {"Internet & E-mail"}};
};

TEST_F(Associations, TheFirstStartRegistersCollectionFilesAndTheSecondDoesNothing) {
    const QByteArray others = "# mine\n[Default Applications]\ntext/plain=a.desktop\n";
    WriteFile(MimeApps(), others);
    InitialiseSystem(at);

    const QString file = InHome("my photos/holiday.TAVU");
    WriteFile(file, "text");
    EXPECT_EQ(MimeTypeOfFile(file), kCollection);
    EXPECT_EQ(DefaultCaption(kCollection), "Tavu");
    EXPECT_THAT(OpenWithCaptions(kCollection),
                UnorderedElementsAre("Tavu", "Tavu: Unpack Here", "Tavu: Unpack Collection File"));
    ASSERT_TRUE(OpenWith(kCollection, "Tavu: Unpack Here", file));
    EXPECT_EQ(viewer.TakeArguments(), (QStringList{"/VUH", file}));
    EXPECT_THAT(OpenWithCaptions(kJpeg), UnorderedElementsAre("album", "paint"));
    EXPECT_TRUE(ReadFile(MimeApps()).startsWith(others));
    EXPECT_TRUE(FileExists(DataHome() + "icons/hicolor/scalable/mimetypes/application-x-tavu.svg"));
    ExpectOnlyValidEntries();

    const FakeProgram gio("gio");
    const FakeProgram database("update-mime-database");
    const auto files = FileStampsBelow(HomeFolder());
    InitialiseSystem(at);
    EXPECT_TRUE(FileStampsBelow(HomeFolder()) == files);  // a started program would have left its note
}

// Stopped after it had written the collection's type, before the desktop's database was made anew, a start
// leaves the database as it is; the next change makes it anew.
TEST_F(Associations, TheDesktopLearnsTheCollectionTypeAlsoAfterARebuildThatWasStopped) {
    InitialiseSystem(at);
    const QString database = DataHome() + "mime/";
    for (const QString& name : ListFiles(database)) KillFile(database + name);
    QDir(database + "application").removeRecursively();
    const QString file = InHome("my photos/holiday.tavu");
    WriteFile(file, "text");
    ASSERT_NE(MimeTypeOfFile(file), kCollection);

    AddTemplateVerb(at, "Small");
    EXPECT_EQ(MimeTypeOfFile(file), kCollection);
}

// Where the database cannot be made anew once the type has gone, that is a failure, and the uninstaller run
// again makes it up.
TEST_F(Associations, ADatabaseThatStillHoldsTheGoneCollectionTypeIsAFailure) {
    InitialiseSystem(at);
    const QString file = InHome("my photos/holiday.tavu");
    WriteFile(file, "text");
    ASSERT_EQ(MimeTypeOfFile(file), kCollection);
    const auto unregister = [] {
        RegistryBatch batch;
        UnregisterFileTypes();
        return batch.Commit();
    };
    {
        const FakeProgram database("update-mime-database");
        EXPECT_FALSE(unregister());
    }
    ForgetMimeTypes();
    EXPECT_NE(MimeTypeOfFile(file), kCollection);
}

TEST_F(Associations, AnyTemplateNameAndFolderReachTheProgramExactly) {
    const Installation odd(InHome("100% \"$HOME\" `x` \\ =é\n/" + QString(240, 'x') + '/'));
    const FakeProgram program(odd.InstallPath + "Template");
    const QStringList names{R"(a" "b)", "%1", "%f 100%", "$(x) `y` ~;*", "a\\",        "x)\\..\\open",
                            "../../x",  "/O", " a\tb ",  "é 写真",       "a\nExec=x\r"};
    for (const QString& name : names) AddTemplateVerb(odd, name);
    EXPECT_EQ(UserEntries().size(), names.size());
    ExpectOnlyValidEntries();

    for (const QString& name : names) {
        ASSERT_TRUE(OpenWith(kJpeg, TemplateVerbCaption(name), photo)) << name.toStdString();
        EXPECT_EQ(program.TakeArguments(), (QStringList{"/S", name, photo}));
        RemoveTemplateVerb(name);
    }
    EXPECT_THAT(UserEntries(), IsEmpty());
}

TEST_F(Associations, WhateverTheDesktopHadOutlastsVerbsAndComesBackAfterATakeOver) {
    const std::pair<QByteArray, QString> cases[] = {
        {"# no choices\n", album},
        {"[Default Applications]\nimage/jpeg=paint.desktop\nimage/png=x.desktop;\n", paint},
        {"[Default Applications]\nimage/jpeg=gone.desktop;\n", album},
        {"[Added Associations]\nimage/jpeg=paint.desktop;\n\n[Removed Associations]\nx/y=z.desktop;\n",
         paint}};
    for (const auto& [before, former] : cases) {
        SCOPED_TRACE(before.data());
        KillFile(at.InstallPath + "Association.dat");
        WriteFile(MimeApps(), before);
        UpdateContextMenu(at, menu, PictureType::Jpeg);
        EXPECT_EQ(DefaultEntry(kJpeg), former);

        ASSERT_TRUE(TakeOver(at, menu, PictureType::Jpeg));
        EXPECT_EQ(DefaultCaption(kJpeg), "Open with Tavu");
        EXPECT_EQ(DefaultEntry("image/gif"), album);

        ASSERT_TRUE(GiveBack(at, menu, PictureType::Jpeg));
        EXPECT_EQ(DefaultEntry(kJpeg), former);
        UpdateContextMenu(at, menu, PictureType::Jpeg, true);
        EXPECT_EQ(ReadFile(MimeApps()), before);
    }
}

TEST_F(Associations, ChoicesInTheFileManagerAreRespected) {
    TakeOver(at, menu, PictureType::Jpeg);
    const QString ours = DefaultEntry(kJpeg);
    ChooseDefault(kJpeg, paint);
    AddTemplateVerb(at, "Small");
    EXPECT_EQ(DefaultEntry(kJpeg), paint);

    TakeOver(at, menu, PictureType::Jpeg);
    EXPECT_EQ(DefaultEntry(kJpeg), ours);
    GiveBack(at, menu, PictureType::Jpeg);
    GiveBack(at, menu, PictureType::Jpeg);
    EXPECT_EQ(DefaultEntry(kJpeg), paint);

    // Choosing Tavu there wipes the former program from the list; Association.dat still has it.
    ChooseDefault("image/gif", paint);
    TakeOver(at, menu, PictureType::Gif);
    ChooseDefault("image/gif", ours);
    GiveBack(at, menu, PictureType::Gif);
    EXPECT_EQ(DefaultEntry("image/gif"), paint);
}

TEST_F(Associations, ATakeOverAlsoHoldsAgainstTheListOfOneDesktop) {
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    const QByteArray before = "[Default Applications]\nimage/jpeg=paint.desktop;\n";
    WriteFile(InHome(".config/gnome-mimeapps.list"), before);
    TakeOver(at, {}, PictureType::Jpeg);
    EXPECT_EQ(DefaultCaption(kJpeg), "Tavu");

    KillFile(at.InstallPath + "Association.dat");  // as for a second copy of Tavu
    GiveBack(at, {}, PictureType::Jpeg);
    EXPECT_EQ(ReadFile(InHome(".config/gnome-mimeapps.list")), before);
    EXPECT_THAT(OpenWithCaptions(kJpeg), UnorderedElementsAre("album", "paint"));
}

TEST_F(Associations, WithoutAnyOtherProgramADoubleClickOnlyShowsThePicture) {
    for (const QString& entry : {album, paint}) KillFile(InHome("system/applications/" + entry));
    InitialiseSystem(at);
    UpdateContextMenu(at, {{Verb::Wallpaper}, {}}, PictureType::Jpeg);
    ASSERT_TRUE(OpenWith(kJpeg, DefaultCaption(kJpeg), photo));
    EXPECT_EQ(viewer.TakeArguments(), (QStringList{"/O", photo}));
}

TEST_F(Associations, EachVerbShowsOnceAndOnlyUnderItsPresentCaption) {
    InitialiseSystem(at);
    for (const PictureType type : kPictureTypes) UpdateContextMenu(at, menu, type);
    TakeOver(at, menu, PictureType::Jpeg);
    EXPECT_THAT(OpenWithCaptions(kJpeg), UnorderedElementsAreArray(Captions(true)));
    ASSERT_TRUE(OpenWith(kJpeg, "Tavu: E-mail Photo", photo));
    EXPECT_EQ(mail.TakeArguments(), QStringList{photo});

    RemoveTemplateVerb("Internet & E-mail");
    AddTemplateVerb(at, "Small");
    menu.template_names = QStringList{"Small"};
    EXPECT_THAT(OpenWithCaptions("image/bmp"), UnorderedElementsAreArray(Captions(false)));

    menu.ContextMenuTicks.erase(Verb::Slideshow);
    UseLanguage(ReadLanguage(at.LanguageFolder, "Nederlands"));
    GiveBack(at, menu, PictureType::Jpeg);
    TakeOver(at, menu, PictureType::Bitmap);
    GiveBack(at, menu, PictureType::Gif);
    EXPECT_THAT(OpenWithCaptions(kJpeg), UnorderedElementsAreArray(Captions(false)));
    EXPECT_THAT(OpenWithCaptions("image/bmp"), UnorderedElementsAreArray(Captions(true)));
    EXPECT_THAT(OpenWithCaptions(kCollection), Contains("Tavu: Hier uitpakken"));
    EXPECT_EQ(OpenWithCaptions(kCollection).size(), 3);
    ExpectOnlyValidEntries();
}

// Moved once before its next start, and once before the settings are stored: either way every verb follows.
TEST_F(Associations, AMovedInstallationTakesEveryVerbAlongAndOpenStaysTheDefault) {
    InitialiseSystem(at);
    TakeOver(at, menu, PictureType::Jpeg);
    const QString collection = InHome("my photos/holiday.tavu");
    WriteFile(collection, "text");
    for (const char* program : {"Tavu", "Mail", "Template"}) KillFile(at.InstallPath + program);

    const std::function<void(const Installation&)> roads[] = {
        [](const Installation& moved) { InitialiseSystem(moved); },
        [&](const Installation& moved) { UpdateContextMenu(moved, menu, PictureType::Jpeg); }};
    int number = 0;
    for (const auto& road : roads) {
        const Installation moved(InHome(QString("moved %1/").arg(++number)));
        const FakeProgram moved_viewer(moved.InstallPath + "Tavu");
        const FakeProgram moved_mail(moved.InstallPath + "Mail");
        road(moved);
        EXPECT_EQ(DefaultCaption(kCollection), "Tavu") << number;
        EXPECT_EQ(OpenWithCaptions(kCollection).size(), 3) << number;
        ASSERT_TRUE(OpenWith(kCollection, "Tavu", collection)) << number;
        EXPECT_EQ(moved_viewer.TakeArguments(), (QStringList{"/OV", collection}));
        ASSERT_TRUE(OpenWith(kCollection, "Tavu: Unpack Here", collection));
        EXPECT_EQ(moved_viewer.TakeArguments(), (QStringList{"/VUH", collection}));
        // The open verb and the menu's own shared one entry.
        EXPECT_EQ(DefaultCaption(kJpeg), VerbCaption(Verb::Open));
        ASSERT_TRUE(OpenWith(kJpeg, VerbCaption(Verb::Open), photo));
        EXPECT_EQ(moved_viewer.TakeArguments(), (QStringList{"/O", photo}));
        ASSERT_TRUE(OpenWith(kJpeg, "Tavu: Print", photo));
        EXPECT_EQ(moved_viewer.TakeArguments(), (QStringList{"/P", photo}));
        ASSERT_TRUE(OpenWith(kJpeg, "Tavu: E-mail Photo", photo));
        EXPECT_EQ(moved_mail.TakeArguments(), QStringList{photo});
        ExpectOnlyValidEntries();
    }
}

// A build started beside an installed Tavu, or a moved Tavu: neither start takes a default that the user
// chose.
TEST_F(Associations, ASecondCopyLeavesVerbsAndDefaultsAndAMovedOneTakesOnlyTheVerbs) {
    InitialiseSystem(at);
    TakeOver(at, menu, PictureType::Jpeg);
    const QString collection = InHome("my photos/holiday.tavu");
    WriteFile(collection, "text");
    ChooseDefault(kJpeg, paint);
    ChooseDefault(kCollection, album);

    const Installation second(InHome("second copy/"));
    const FakeProgram second_viewer(second.InstallPath + "Tavu");
    const FakeProgram second_mail(second.InstallPath + "Mail");
    InitialiseSystem(second);
    const auto files = FileStampsBelow(HomeFolder());
    InitialiseSystem(at);
    InitialiseSystem(second);
    EXPECT_TRUE(FileStampsBelow(HomeFolder()) == files);
    ASSERT_TRUE(OpenWith(kJpeg, VerbCaption(Verb::Open), photo));
    EXPECT_EQ(viewer.TakeArguments(), (QStringList{"/O", photo}));

    for (const char* program : {"Tavu", "Mail", "Template"}) KillFile(at.InstallPath + program);
    const Installation moved(InHome("moved/"));
    const FakeProgram moved_viewer(moved.InstallPath + "Tavu");
    InitialiseSystem(moved);
    EXPECT_EQ(DefaultEntry(kJpeg), paint);
    EXPECT_EQ(DefaultEntry(kCollection), album);
    ASSERT_TRUE(OpenWith(kJpeg, VerbCaption(Verb::Open), photo));
    EXPECT_EQ(moved_viewer.TakeArguments(), (QStringList{"/O", photo}));
    ASSERT_TRUE(OpenWith(kCollection, "Tavu", collection));
    EXPECT_EQ(moved_viewer.TakeArguments(), (QStringList{"/OV", collection}));
}

// Without a desktop environment of its own, as under a bare window manager, xdg-open reads the entries
// itself. It runs a command of bare words as it stands, and leaves one whose program is quoted to mimeopen,
// which takes the last name that mimeapps.list gives the type: for a collection, a taken-over type and a type
// that no other program opens, that is Tavu's open verb.
TEST_F(Associations, XdgOpenWithoutADesktopStartsTavuForACollectionAndATakenOverPicture) {
    for (const QString& entry : {album, paint}) KillFile(InHome("system/applications/" + entry));
    qputenv("DISPLAY", ":9999");  // xdg-open only asks whether there is one
    const QString places[] = {"My Trips/", "it's \"here\"/", "100% done/", "Zürich Ålesund/"};
    for (const QString folder : {"apps/Tavu/", "my apps/it's \"100%\"/Tavu/"}) {
        const Installation installed(InHome(folder));
        MakeFolderTree(installed.InstallPath);
        const FakeProgram viewer_there(installed.InstallPath + "Tavu");
        RegisterFileTypes(installed);
        for (const PictureType type : kPictureTypes) UpdateContextMenu(installed, menu, type);
        ASSERT_TRUE(TakeOver(installed, menu, PictureType::Jpeg));

        for (const QString& place : places) {
            const QString collection = InHome(place + "trip.tavu");
            WriteFile(collection, "text");
            const std::pair<QString, QString> cases[] = {{collection, "/OV"},
                                                         {WritePicture(InHome(place + "a.jpg")), "/O"},
                                                         {WritePicture(InHome(place + "b.gif")), "/O"}};
            for (const auto& [file, verb] : cases) {
                ASSERT_TRUE(RunProgram("xdg-open", {file})) << file.toStdString();
                EXPECT_EQ(viewer_there.TakeArguments(), (QStringList{verb, file}));
            }
        }
        KillFile(installed.InstallPath + "Tavu");  // the next installation takes the registration over
    }
}

TEST_F(Associations, ADesktopThatCannotBeChangedIsNoSuccess) {
    MakeFolder(MimeApps());
    EXPECT_FALSE(TakeOver(at, menu, PictureType::Jpeg));
}

TEST(ShellRegistration, VerbsLieWithTheFileTypeOnlyWhenThatCanOpen) {
    const auto command_at = [](const QString& key) {
        return ReadRegistryValue("HKEY_CLASSES_ROOT\\" + key + "\\command", {});
    };
    RegisterExtension("abc", "Letters", {});
    WriteRegistryValue("HKEY_CLASSES_ROOT\\.abc", "PerceivedType", "text");
    SetVerbCommand(".ABC", "print", "own print");
    AddShellVerb("abc", "First", "one");
    EXPECT_EQ(command_at(".abc\\shell\\First"), "one");
    EXPECT_EQ(ReadRegistryValue("HKEY_CLASSES_ROOT\\.abc", "PerceivedType"), "");

    CreateFileType("Letters", "Some letters", {}, "open it", {});
    AddShellVerb("abc", "Second", "two");
    AddShellVerb("abc", "Open", "a caption like any other");
    EXPECT_EQ(command_at("Letters\\shell\\Second"), "two");
    EXPECT_EQ(GetVerbCommand("abc", "anything"), "open it");
    EXPECT_EQ(GetVerbCommand("abc", "PRINT"), "own print");
    RemoveShellVerb("abc", "Second");
    EXPECT_EQ(command_at("Letters\\shell\\Second"), "Error");
}

TEST(ShellRegistration, AmpersandsAndUserChoicesFollowTheSystemName) {
    const QString system = R"(HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion)";
    const QString choice =
        R"(HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Explorer\FileExts\.jpg)";
    CreateRegistryKey(system);
    const std::array<QString, 3> cases[] = {{"Microsoft Windows Server 2003", "a&b", "Error"},
                                            {"Microsoft Windows 2000", "a&&b", "Error"},
                                            {"Microsoft Windows XP", "a&&b", "Tavu.Image"}};
    for (const auto& [name, escaped, program] : cases) {
        WriteRegistryValue(system, "ProductName", name);
        EXPECT_EQ(EscapeAmpersands("a&b"), escaped);
        SetUserProgId(".jpg");
        EXPECT_EQ(ReadRegistryValue(choice, "Progid"), program);
    }
    ClearUserProgId(".jpg");
    EXPECT_EQ(ReadRegistryValue(choice, "Progid"), "Error");
    EXPECT_EQ(ReplaceCharacter("a\r\nb\nc", '\r', "\r"), "a\r\nbc");
}

}  // namespace
}  // namespace tavu
