#include "install/shortcuts.h"

#include <QPushButton>

#include "install/link_test_panel.h"
#include "setup_fixture.h"

namespace tavu {
namespace {

TEST(Linkor, MakesTheFirstTwoHundredThatCanBeMadeAndDeletesTheJobFile) {
    const QString folder = InHome("links/");
    ShortcutJobs jobs(folder);
    jobs.Add({"", "/bin/true"});
    jobs.Add({folder + "no target.desktop", ""});
    jobs.Add({folder + "no folder/a.desktop", "/bin/true"});
    for (int i = 4; i <= 201; ++i) {
        jobs.Add({folder + QString::number(i) + ".desktop", "/bin/true", "/bin/", "-x", "/icon.svg"});
    }
    RunShortcutJobs(folder);

    const QStringList made = ListFiles(folder);
    ASSERT_EQ(made.size(), 197);
    EXPECT_EQ(made.last(), "200.desktop");
    EXPECT_EQ(GetShellLinkInfo(folder + made.first()),
              (ShellLink{"/bin/true", "/bin/", "-x", "/icon.svg", 0, 5}));
}

// A job file that cannot be read is told as a damaged record file is in every program, and still deleted.
TEST(Linkor, TellsOfADamagedJobFile) {
    const QString folder = InHome("links/");
    ShortcutJobs(folder).Add({folder + "a.desktop", "/bin/true"});
    const QByteArray whole = ReadFile(folder + "Temp.dat");
    WriteFile(folder + "Temp.dat", whole.left(whole.indexOf("[APPEND]") + 4));
    QStringList reports;
    RunShortcutJobs(folder, [&](const StoreError& error) {
        reports << QString("%1,%2").arg(int(error.routine)).arg(int(error.fault));
    });
    EXPECT_THAT(reports, testing::ElementsAre("21,15"));
    EXPECT_EQ(ListFiles(folder), QStringList());
}

TEST(Linkor, WhenItCannotBeStartedSetupMakesTheShortcutsItself) {
    const QString source = InHome("source/");
    WriteFile(InHome("a file"), "x");
    const Shortcut possible{InHome("new") + "/a.desktop", "/bin/true"};
    const Shortcut impossible{InHome("a file") + "/b.desktop", "/bin/true"};
    const Installation at(InHome("Tavu"));
    MakeFolder(at.InstallPath);
    // The one that cannot be made comes first, so no job file is written at all.
    EXPECT_EQ(OrderShortcuts(source, at, {impossible, possible}).failed, QStringList{impossible.LinkFile});
    EXPECT_TRUE(FileExists(possible.LinkFile));
    EXPECT_EQ(ListFiles(source), QStringList());
}

TEST(Linkor, TheTestPanelMakesASampleLinkAndReadsItBack) {
    frmTestSLnk panel;
    const auto press = [&](const char* button) { Find<QPushButton>(panel, button).click(); };
    Find<QLineEdit>(panel, "Group").setText(InHome("Desktop"));
    press("CreateGroup");
    press("GetSysPath");
    press("CreateLink");
    EXPECT_TRUE(FileExists(InHome("Desktop/testlink.desktop")));

    Find<QLineEdit>(panel, "Arguments").clear();
    press("GetLinkInfo");
    EXPECT_EQ(Find<QLineEdit>(panel, "Arguments").text(), "-ARG1 -ARG2");
}

}  // namespace
}  // namespace tavu
