// Tavu's places, in its installation folder and outside it: a link in a place, or on the way below it, is
// refused by every act, while a link on the user's part of the way, and the user's photos, are followed.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <functional>

#include "install/delivery.h"
#include "install/ownership.h"
#include "install/shortcuts.h"
#include "install/uninstall_run.h"
#include "platform/desktop_entry.h"
#include "platform/desktop_mirror.h"
#include "platform/locks.h"
#include "platform/mime_apps.h"
#include "platform/registry.h"
#include "platform/system_paths.h"
#include "platform/text_coding.h"
#include "services/help_page.h"
#include "services/markers.h"
#include "setup_fixture.h"
#include "support/renames.h"
#include "support/throw_away_home.h"

namespace tavu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Every file and link below a folder, with its bytes or where it leads; links are not entered.
QMap<QString, QByteArray> ContentsBelow(const QString& folder) {
    QMap<QString, QByteArray> contents;
    for (QDirIterator entries(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                              QDirIterator::Subdirectories);
         entries.hasNext();) {
        const QString path = entries.next();
        if (IsLink(path)) {
            contents[path] = "-> " + QFile::symLinkTarget(path).toUtf8();
        } else {
            contents[path] = FolderExists(path) ? "folder" : ReadFile(path);
        }
    }
    return contents;
}

bool RefusedForALink(const std::function<void()>& work) {
    try {
        work();
        return false;
    } catch (const FileError& error) {
        return error.GetCause() == FileError::Cause::InTheWay;
    }
}

// The installation of a case, in the case's own home.
Installation CaseInstallation() { return Installation(HomeFolder() + "programs/Tavu/"); }

struct Place {
    const char* name;
    std::function<QString()> file;   // one that Tavu writes there
    std::function<QString()> own;    // the place: a folder, or the file itself
    std::function<QString()> below;  // a folder between the place and the file, or nothing
    std::function<QString()> users;  // the folder on the user's part of the way that holds the place
};

const std::function<QString()> kNone = [] { return QString(); };

const Place kPlaces[] = {
    {"registry", RegistryFile, ConfigFolder, kNone, ConfigHome},
    {"lock", [] { return LocksFolder() + "viewer"; }, ConfigFolder, LocksFolder, ConfigHome},
    {"first-start marker", [] { return WindowsFolder() + "system/ptavs.log"; }, WindowsFolder,
     [] { return WindowsFolder() + "system/"; }, DataHome},
    {"uninstaller", [] { return WindowsFolder() + "system/" + kUninstallerProgram; }, WindowsFolder, kNone,
     DataHome},
    {"menu entry", [] { return MenuFolder() + "Tavu.desktop"; }, MenuFolder, kNone,
     [] { return DataHome() + "applications/"; }},
    {"verb entry", [] { return DataHome() + "applications/" + kVerbEntryPrefix + "0123.desktop"; },
     [] { return DataHome() + "applications/" + kVerbEntryPrefix + "0123.desktop"; }, kNone,
     [] { return DataHome() + "applications/"; }},
    {"MIME package", [] { return MimeTypeFiles().at(0); }, [] { return MimeTypeFiles().at(0); }, kNone,
     [] { return GetFolderOfPath(MimeTypeFiles().at(0)); }},
    {"MIME icon", [] { return MimeTypeFiles().at(1); }, [] { return MimeTypeFiles().at(1); }, kNone,
     [] { return GetFolderOfPath(MimeTypeFiles().at(1)); }},
    {"desktop launcher", DesktopShortcutFile, DesktopShortcutFile, kNone,
     [] { return GetFolderOfPath(DesktopShortcutFile()); }},
    {"default programs", MimeAppsFile, MimeAppsFile, kNone, ConfigHome},
    {"settings", [] { return CaseInstallation().InstallPath + "Settings.dat"; },
     [] { return CaseInstallation().InstallPath + "Settings.dat"; }, kNone,
     [] { return CaseInstallation().InstallPath; }},
    {"program", [] { return CaseInstallation().InstallPath + kViewerProgram; },
     [] { return CaseInstallation().InstallPath + kViewerProgram; }, kNone,
     [] { return CaseInstallation().InstallPath; }},
    {"hand-over", [] { return CaseInstallation().ToSendFolder + "a.jpg"; },
     [] { return CaseInstallation().TempFolder; }, [] { return CaseInstallation().MailFolder; },
     [] { return CaseInstallation().InstallPath; }},
    {"help page", [] { return HelpPagePath(CaseInstallation()); },
     [] { return CaseInstallation().HelpFolder; }, kNone, [] { return CaseInstallation().InstallPath; }},
    {"language file", [] { return CaseInstallation().LanguageFolder + "English.lng"; },
     [] { return CaseInstallation().LanguageFolder; }, kNone, [] { return CaseInstallation().InstallPath; }},
};

enum class Link { InThePlace, BelowIt, OnTheUsersWay };

// Each case in a home of its own, with its own installation.
class CaseHome {
public:
    explicit CaseHome(int number) : home_(qgetenv("HOME")) {
        const QString folder = InHome(QString("case %1").arg(number));
        MakeFolderTree(folder);
        qputenv("HOME", EncodeName(folder));
        GuardTavusPlaces(CaseInstallation());
    }
    CaseHome(const CaseHome&) = delete;
    CaseHome& operator=(const CaseHome&) = delete;
    ~CaseHome() {
        GuardPlaces({});
        qputenv("HOME", home_);
    }

private:
    QByteArray home_;
};

TEST(TavusPlaces, ALinkInAPlaceOrBelowItIsRefusedAndOneOnTheUsersWayFollowed) {
    int number = 0;
    for (const Place& place : kPlaces) {
        for (const Link link : {Link::InThePlace, Link::BelowIt, Link::OnTheUsersWay}) {
            const CaseHome home(++number);
            const QString file = place.file();
            const QString at = link == Link::InThePlace ? place.own()
                               : link == Link::BelowIt  ? place.below()
                                                        : place.users();
            if (at.isEmpty()) continue;
            SCOPED_TRACE(std::string(place.name) + ", case " + std::to_string(number));
            const QString user = HomeFolder() + "mine/";
            ASSERT_TRUE(MakeFolderTree(user));
            WriteFile(user + "a.jpg", "the user's");
            ASSERT_TRUE(MakeFolderTree(GetFolderOfPath(WithoutSlash(at))));
            const bool of_the_file = WithoutSlash(at) == file;
            if (link == Link::OnTheUsersWay) {
                // The user keeps that folder elsewhere.
                ASSERT_TRUE(MakeFolderTree(user + "real"));
                ASSERT_TRUE(QFile::link(user + "real", WithoutSlash(at)));
            } else {
                ASSERT_TRUE(QFile::link(of_the_file ? user + "a.jpg" : WithoutSlash(user), WithoutSlash(at)));
            }
            const auto before = ContentsBelow(user);

            if (link == Link::OnTheUsersWay) {
                EXPECT_TRUE(MakeFolderTree(GetFolderOfPath(file)));
                WriteFile(file, "Tavu's");
                EXPECT_EQ(ReadFile(user + "real/" + file.sliced(at.size())), "Tavu's");
                EXPECT_TRUE(KillFile(file));
                EXPECT_FALSE(NameIsTaken(file));
                continue;
            }
            if (!of_the_file) {
                EXPECT_FALSE(MakeFolderTree(GetFolderOfPath(file)));
            }
            EXPECT_TRUE(RefusedForALink([&] { WriteFile(file, "Tavu's"); }));
            EXPECT_TRUE(RefusedForALink([&] { CopyFile(user + "a.jpg", file); }));
            EXPECT_FALSE(KillFile(file));
            EXPECT_EQ(ContentsBelow(user), before);
            EXPECT_TRUE(IsLink(WithoutSlash(at)));
        }
    }
}

// Setup's, the uninstaller's and the programs' own roads into Tavu's places outside the folder: where a link
// of the user's stands in a place, each refuses it and says so, and the user's folder stays as it was.
class Roads : public DeliveryTest {
protected:
    Roads() {
        MakeFolderTree(user);
        WriteFile(user + "Tavu.desktop", "the user's launcher");
        WriteFile(user + "registry", "the user's notes");
        MakeFolderTree(user + "locks");
        WriteFile(user + "locks/viewer", "the user's");
    }

    void PutLinkAt(const QString& place) const {
        MakeFolderTree(GetFolderOfPath(WithoutSlash(place)));
        RemoveTree(WithoutSlash(place));
        ASSERT_TRUE(QFile::link(WithoutSlash(user), WithoutSlash(place)));
    }

    const QString user = InHome("mine/");
};

TEST_F(Roads, RefuseALinkInAPlaceOutsideTheFolderAndSaySo) {
    InstallInto(at);
    GuardTavusPlaces(at);
    const auto before = ContentsBelow(user);

    PutLinkAt(ConfigFolder());
    {
        RegistryBatch batch;
        batch.Tree().CreateKey(R"(HKEY_CURRENT_USER\Software\Tavu)");
        EXPECT_FALSE(batch.Commit());
    }
    EXPECT_TRUE(RefusedForALink([] { WriteFile(LeadingProgramsFile(), "x"); }));
    InstanceLock("viewer").TryAcquire();
    const UninstallOutcome removed = Uninstall(RegisteredInstallation());
    EXPECT_THAT(removed.stayed, Not(IsEmpty()));

    PutLinkAt(WindowsFolder() + "system");
    EXPECT_TRUE(RefusedForALink(WriteFirstStartMarker));
    EXPECT_FALSE(KillFile(SystemFolder() + kUninstallerProgram));

    // Setup keeps the link aside and makes a folder of its own; a shortcut made later never enters one.
    PutLinkAt(MenuFolder());
    const ShortcutOutcome ordered = OrderShortcuts(source, at, MenuShortcuts(at));
    EXPECT_THAT(ordered.failed, IsEmpty());
    EXPECT_THAT(ordered.links.keys(), ElementsAre(WithoutSlash(MenuFolder()) + " → Tavu_1"));
    EXPECT_FALSE(IsLink(WithoutSlash(MenuFolder())));
    RemoveTree(WithoutSlash(MenuFolder()));
    PutLinkAt(MenuFolder());
    EXPECT_FALSE(CreateShellLink(MenuFolder() + "Tavu.desktop", {.target = at.InstallPath + "Tavu"}));

    EXPECT_EQ(ContentsBelow(user), before);
    GuardPlaces({});
}

// A write that was stopped before its rename, in a process of its own.
void StopBeforeTheRename(const QString& path, const Installation& installation) {
    MakeFolderTree(GetFolderOfPath(path));
    ChildProcess stopped([&] {
        GuardTavusPlaces(installation);
        const RenameHooked killed(StopAtRename(0));
        WriteFile(path, "new");
    });
    ASSERT_EQ(stopped.Wait(), 0);
}

// The siblings that those writes left beside the paths, with their bytes. Tavu's and the user's are named
// apart, also in one folder.
QMap<QString, QByteArray> SiblingsBeside(const QStringList& paths, const QString& end) {
    QMap<QString, QByteArray> siblings;
    for (const QString& path : paths) {
        const QString folder = GetFolderOfPath(path);
        for (const QString& name : ListAllButFolders(folder)) {
            if (name.startsWith(".tavu-") && name.endsWith(end))
                siblings[folder + name] = ReadFile(folder + name);
        }
    }
    return siblings;
}

enum class NextRun { Program, Setup, Uninstaller };

class LeftOvers : public DeliveryTest, public testing::WithParamInterface<NextRun> {};
std::string NameOf(const testing::TestParamInfo<NextRun>& param_info) {
    const char* names[] = {"Program", "Setup", "Uninstaller"};
    return names[static_cast<int>(param_info.param)];
}
INSTANTIATE_TEST_SUITE_P(, LeftOvers, testing::Values(NextRun::Program, NextRun::Setup, NextRun::Uninstaller),
                         NameOf);

// What a write into one of Tavu's places left when it was stopped before its rename is gone once a program
// has started, Setup has run or the uninstaller has; what the user's own writes left stays.
TEST_P(LeftOvers, InTavusPlacesGoAtTheNextRunAndTheUsersStay) {
    InstallInto(at);
    const QStringList ours{RegistryFile(),
                           MimeAppsFile(),
                           DataHome() + "applications/" + kVerbEntryPrefix + "0123.desktop",
                           MenuFolder() + "Tavu.desktop",
                           MimeTypeFiles().at(0),
                           MimeTypeFiles().at(1),
                           SystemFolder() + "ptavs.log",
                           DesktopShortcutFile(),
                           at.InstallPath + "Settings.dat",
                           at.MailFolder + "a.jpg",
                           at.QueueFolder + "a.tmp",
                           at.ComprTempFolder + "a.tavu"};
    const QStringList users{at.InstallPath + "holiday.jpg", GetFolderOfPath(DesktopShortcutFile()) + "b.jpg",
                            HomeFolder() + "Pictures/c.jpg"};
    for (const QString& path : ours + users) StopBeforeTheRename(path, at);
    const auto users_siblings = SiblingsBeside(users, ".new");
    ASSERT_EQ(users_siblings.size(), users.size());
    ASSERT_EQ(SiblingsBeside(ours, ".part").size(), ours.size());

    switch (GetParam()) {
        case NextRun::Program: LocateInstallation(at.InstallPath); break;
        case NextRun::Setup:
            Deliver();
            InstallInto(at);
            break;
        case NextRun::Uninstaller: Uninstall(RegisteredInstallation()); break;
    }
    EXPECT_THAT(SiblingsBeside(ours + users, ".part"), IsEmpty());
    EXPECT_EQ(SiblingsBeside(ours + users, ".new"), users_siblings);
    for (const QByteArray& bytes : users_siblings) EXPECT_EQ(bytes, "new");
    GuardPlaces({});
}

// Without the no-replace rename, as on exFAT, a folder of the user's where a file of Tavu's goes is kept
// aside like a file, with all that is in it.
TEST_F(Roads, WithoutTheNoReplaceRenameSetupKeepsAFolderOfTheUsersAside) {
    ASSERT_TRUE(MakeFolderTree(at.InstallPath + "Tavu.svg"));
    WriteFile(at.InstallPath + "Tavu.svg/mine.jpg", "the user's");
    const RenameHooked exfat(WithoutNoReplace(), true);
    const InstallOutcome outcome = InstallWithOutcome(at);
    EXPECT_THAT(outcome.failed, IsEmpty());
    EXPECT_THAT(outcome.kept_aside, testing::Contains("Tavu.svg \u2192 Tavu_1.svg"));
    EXPECT_EQ(ReadFile(at.InstallPath + "Tavu_1.svg/mine.jpg"), "the user's");
    EXPECT_TRUE(FileExists(at.InstallPath + "Tavu.svg"));
}

// The list of places holds all that Setup and the programs put into the installation folder and around it.
TEST(TavusPlaces, HoldEveryFileAndFolderOfTavus) {
    const Installation at(InHome("programs/Tavu/"));
    GuardTavusPlaces(at);
    QStringList paths = DeliveredFiles();
    paths.replaceInStrings(QRegularExpression("^"), at.InstallPath);
    paths += RunTimeFiles(at) + TavusFolders(at) + WorkFolders(at);
    paths << at.InstallPath + kInstalledFilesList << at.LanguageFolder + "English.lng" << RegistryFile()
          << LocksFolder() + "viewer" << SystemFolder() + kUninstallerProgram << SystemFolder() + "ijl15.dll"
          << MimeAppsFile() << LeadingProgramsFile() << DesktopShortcutFile();
    for (const Shortcut& shortcut : MenuShortcuts(at)) paths << shortcut.LinkFile;
    paths += MimeTypeFiles();
    for (const QString& path : paths) {
        ASSERT_TRUE(MakeFolderTree(GetFolderOfPath(WithoutSlash(path)))) << path.toStdString();
        const auto place = OpenPlaceOf(EncodeName(WithoutSlash(path)));
        ASSERT_TRUE(place) << path.toStdString();
        EXPECT_TRUE(place->guarded) << path.toStdString();
    }
    // The user's photos in the folder are not among them.
    for (const QString& photo : {at.InstallPath + "holiday.jpg", at.InstallPath + "album/a.jpg"}) {
        MakeFolderTree(GetFolderOfPath(photo));
        const auto place = OpenPlaceOf(EncodeName(photo));
        ASSERT_TRUE(place) << photo.toStdString();
        EXPECT_FALSE(place->guarded) << photo.toStdString();
    }
    GuardPlaces({});
}

// Installed into a folder of photos, Tavu turns and deletes a photo that is a link, or one in a linked album,
// as it does anywhere else.
TEST(TavusPlaces, AUsersPhotoInTheInstallationFolderIsFollowed) {
    const QString photos = InHome("elsewhere/");
    ASSERT_TRUE(MakeFolderTree(photos + "album"));
    WriteFile(photos + "album/a.jpg", "a");
    WriteFile(photos + "b.jpg", "b");
    const Installation at(InHome("Pictures/"));
    ASSERT_TRUE(MakeFolderTree(at.InstallPath));
    ASSERT_TRUE(QFile::link(photos + "album", at.InstallPath + "album"));
    ASSERT_TRUE(QFile::link(photos + "b.jpg", at.InstallPath + "b.jpg"));
    GuardTavusPlaces(at);

    WriteFile(at.InstallPath + "album/a.jpg", "turned", {.keep_times = true});
    WriteFile(at.InstallPath + "b.jpg", "turned", {.keep_times = true});
    EXPECT_EQ(ReadFile(photos + "album/a.jpg"), "turned");
    EXPECT_EQ(ReadFile(photos + "b.jpg"), "turned");
    EXPECT_TRUE(KillFile(at.InstallPath + "album/a.jpg"));
    EXPECT_FALSE(NameIsTaken(photos + "album/a.jpg"));
    EXPECT_THAT(ListFiles(photos + "album"), IsEmpty());
    GuardPlaces({});
}

}  // namespace
}  // namespace tavu
