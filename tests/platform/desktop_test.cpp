#include "platform/desktop.h"

#include "platform/desktop_entry.h"
#include "platform/process.h"
#include "platform/safe_file.h"
#include "support/file_manager.h"
#include "support/testing.h"

namespace tavu {
namespace {

TEST(KeyFile, ChangesOnlyItsOwnLinesAndCanUndoThem) {
    const QString path = InHome("list");
    const QByteArray before = "# note\n[One]\na = x\nb=\xE9;\n\n[Two]\na=y;\n";
    WriteFile(path, before);
    KeyFile file = KeyFile::Read(path);
    EXPECT_EQ(file.List("One", "a"), QStringList{"x"});

    file.SetValue("One", "c", " 1\n[Two]\\n");
    file.SetList("Two", "a", {"z", "y"});
    file.SetList("Three", "a", {"z"});
    EXPECT_EQ(file.Bytes(),
              "# note\n[One]\na = x\nb=\xE9;\nc=\\s1\\n[Two]\\\\n\n\n[Two]\na=z;y;\n[Three]\na=z;\n");
    EXPECT_EQ(file.Value("One", "c"), " 1\n[Two]\\n");

    file.SetValue("One", "c", {});
    file.SetList("Two", "a", {"y"});
    file.SetList("Three", "a", {});
    EXPECT_EQ(file.Bytes(), before);
}

TEST(ShellLink, StartsItsTargetAndReadsBack) {
    const QString folder = InHome("a 100% \"$odd\" \\=folder/");
    const FakeProgram program(folder + "Tavu", "pwd");
    const ShellLink link{folder + "Tavu", folder, R"(-ARG1 "two words")", folder + "Tavu.svg", 0, 5};
    const QString path = InHome("My Tavu.desktop");

    ASSERT_TRUE(CreateShellLink(path, link));
    EXPECT_TRUE(IsValidEntry(path));
    EXPECT_EQ(KeyFile::Read(path).Value(kEntryGroup, "Name"), "My Tavu");
    EXPECT_EQ(GetShellLinkInfo(path), link);
    ASSERT_TRUE(LaunchEntry(path));
    EXPECT_EQ(program.TakeArguments(), (QStringList{"-ARG1", "two words"}));

    EXPECT_FALSE(CreateShellLink(InHome("none") + "/x.desktop", link));
    EXPECT_FALSE(CreateShellLink(InHome("x.desktop"), {}));
    EXPECT_FALSE(GetShellLinkInfo(InHome("x.desktop")));
}

// Some launchers split Exec at blanks, keep "%%" and look its first word up as it stands, quotes and all: a
// line that they cannot run whole must not start anything there.
TEST(DesktopEntry, QuotesAsTheRulesAskAndBareOnlyWhereASplitAtBlanksKeepsEveryWord) {
    const struct {
        ShellCommand command;
        QString exec;
    } cases[] = {
        {{"/opt/Tavu/Tavu", {"/OV"}, true}, "/opt/Tavu/Tavu /OV %f"},
        {{"/opt/Zürich Ålesund/Tavu", {"/O"}, true}, R"("/opt/Zürich Ålesund/Tavu" /O %f)"},
        {{"/opt/Zürich/Tavu", {"/O"}, true}, "/opt/Zürich/Tavu /O %f"},
        {{R"(/opt/it's "here"/Tavu)", {"/VUH"}, true}, R"("/opt/it's \"here\"/Tavu" /VUH %f)"},
        {{"/opt/é/Template", {"/S", "Internet & E-mail", "plain"}, true},
         R"("/opt/é/Template" /S "Internet & E-mail" plain %f)"},
        {{"/opt/Tavu/Template", {"/S", "50%"}, true}, R"("/opt/Tavu/Template" /S 50%% %f)"},
        {{"/opt/a=b/Tavu", {""}, false}, R"("/opt/a=b/Tavu" "")"},
        {{"/opt/100%/Mail", {"50%"}, true}, R"("nice" -n 0 /opt/100%%/Mail 50%% %f)"},
        {{"/opt/100% done/Tavu", {"/O"}, true}, R"("nice" -n 0 "/opt/100%% done/Tavu" /O %f)"},
        {{R"(/o/$x`y\'z"/Tavu)", {"~", "#", "a;b", "(x)"}, false},
         R"x("/o/\$x\`y\\'z\"/Tavu" "~" "#" "a;b" "(x)")x"},
    };
    for (const auto& [command, exec] : cases) {
        EXPECT_EQ(command.ExecLine(), exec);
        const ShellCommand back = ShellCommand::FromExecLine(exec);
        EXPECT_EQ(back.program, command.program) << exec.toStdString();
        EXPECT_EQ(back.arguments, command.arguments) << exec.toStdString();
        EXPECT_EQ(back.takes_file, command.takes_file) << exec.toStdString();
    }
}

TEST(Wallpaper, ReadsBackThroughGsettings) {
    const QString schema = "org.gnome.desktop.background";
    qputenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
    RunProgram("gsettings", {"set", schema, "picture-options", "none"});
    ASSERT_TRUE(SetDesktopWallpaper("/my photos/it's.bmp"));
    for (const char* key : {"picture-uri", "picture-uri-dark"}) {
        EXPECT_EQ(RunProgram("gsettings", {"get", schema, key}), "'file:///my%20photos/it%27s.bmp'\n");
    }
    EXPECT_EQ(RunProgram("gsettings", {"get", schema, "picture-options"}), "'zoom'\n");
}

TEST(Wallpaper, IsNotTakenByAnUnknownDesktopOrBySettingsThatStoreNothing) {
    qputenv("XDG_CURRENT_DESKTOP", "Other");
    EXPECT_FALSE(SetDesktopWallpaper("/a.bmp"));
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    qputenv("GSETTINGS_BACKEND", "memory");
    EXPECT_FALSE(SetDesktopWallpaper("/a.bmp"));
}

TEST(Wallpaper, GoesToTheRunningDesktopsOwnTool) {
    const FakeProgram kde("plasma-apply-wallpaperimage");
    const FakeProgram xfce("xfconf-query", "echo /backdrop/screen0/m/workspace0/last-image; echo /other");
    qputenv("XDG_CURRENT_DESKTOP", "XFCE");
    EXPECT_TRUE(SetDesktopWallpaper("/a b.bmp"));
    EXPECT_EQ(xfce.TakeArguments().mid(2),
              (QStringList{"--property", "/backdrop/screen0/m/workspace0/last-image", "--set", "/a b.bmp"}));
    EXPECT_FALSE(kde.WasStarted());

    qputenv("XDG_CURRENT_DESKTOP", "KDE");
    EXPECT_TRUE(SetDesktopWallpaper("/a b.bmp"));
    EXPECT_EQ(kde.TakeArguments(), QStringList{"/a b.bmp"});
}

TEST(OpenWebPage, HandsTheTargetOverWhole) {
    const FakeProgram opener("xdg-open");
    OpenWebPage("/my folder/$help.htm");
    EXPECT_EQ(opener.TakeArguments(), QStringList{"/my folder/$help.htm"});
}

TEST(OpenWebPage, GoesToGioWithoutXdgOpenAndSaysSoWithoutEither) {
    const BareSearchPath bare;
    {
        const FakeProgram gio("gio");
        OpenWebPage("/my folder/$help.htm");
        EXPECT_EQ(gio.TakeArguments(), (QStringList{"open", "/my folder/$help.htm"}));
    }
    try {
        OpenWebPage("https://tavu.kestrane.example");
        ADD_FAILURE() << "no failure";
    } catch (const PageNotOpened& failure) {
        EXPECT_EQ(failure.Target(), "https://tavu.kestrane.example");
    }
}

}  // namespace
}  // namespace tavu
