#include "platform/safe_file.h"

#include <fcntl.h>
#include <sys/file.h>

#include <QDirIterator>
#include <QFileInfo>

#include <filesystem>
#include <functional>
#include <list>

#include "platform/file_list.h"
#include "platform/paths.h"
#include "platform/text_coding.h"
#include "support/renames.h"
#include "support/testing.h"

namespace tavu {
namespace {

using testing::IsEmpty;
using testing::Not;

TEST(SafeFile, ReplacesThroughALinkAndKeepsModeAndTimes) {
    const QString photo = InHome("photo.jpg");
    WriteFile(photo, "old");
    const QDateTime taken = QDateTime::fromSecsSinceEpoch(1'000'000'000);
    QFile file(photo);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly) && file.setFileTime(taken, QFileDevice::FileModificationTime));
    file.setPermissions(QFile::ReadOwner);
    const auto mode = file.permissions();
    QFile::link("photo.jpg", InHome("link.jpg"));

    WriteFile(InHome("link.jpg"), "new", {.keep_times = true});
    EXPECT_TRUE(IsLink(InHome("link.jpg")));
    EXPECT_EQ(ReadFile(photo), "new");
    EXPECT_EQ(QFileInfo(photo).lastModified(), taken);
    EXPECT_EQ(QFileInfo(photo).permissions(), mode);
    EXPECT_FALSE(KillFile(photo));

    WriteFile(InHome("link.jpg"), "other", {.follow_link = false});
    EXPECT_EQ(ReadFile(photo), "new");
}

TEST(SafeFile, AFullDiskOrAKillLeavesTheOldFileAndNothingElse) {
    const QString photo = InHome("p/photo.jpg");
    WriteFile(photo, "old");
    WriteFile(InHome("large"), QByteArray(5000, 'x'));
    {
        const FullDisk full(4096);
        EXPECT_THROW(WriteFile(photo, QByteArray(5000, 'x')), FileError);
        EXPECT_THROW(CopyFile(InHome("large"), photo), FileError);
    }
    EXPECT_THROW(SafeFile(photo).Write(InputFile(InHome("large")), 1, 5000), FileError);
    EXPECT_EQ(ListFiles(InHome("p")), QStringList{"photo.jpg"});

    ChildProcess([&] {
        SafeFile file(photo);
        file.Write("half");
        raise(SIGKILL);
    }).Wait();
    EXPECT_EQ(ReadFile(photo), "old");
}

TEST(SafeFile, SimultaneousCopiesEachGetAFreeName) {
    WriteFile(InHome("a.jpg"), "photo");
    std::list<ChildProcess> copiers;
    for (int i = 0; i < 12; ++i)
        copiers.emplace_back([] { CopyUnderFreeName(InHome("a.jpg"), InHome("mail/")); });
    for (ChildProcess& copier : copiers) EXPECT_EQ(copier.Wait(), 0);

    const QStringList names = ListFiles(InHome("mail"));
    ASSERT_EQ(names.size(), 12);
    EXPECT_EQ(names.last(), "a_11.jpg");
}

// Every folder, file and link below a folder, with its bytes or where it leads; links are not entered.
QMap<QString, QByteArray> ContentsBelow(const QString& folder) {
    QMap<QString, QByteArray> contents;
    for (QDirIterator entries(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                              QDirIterator::Subdirectories);
         entries.hasNext();) {
        const QString path = entries.next();
        if (IsLink(path))
            contents[path] = "-> " + QFile::symLinkTarget(path).toUtf8();
        else
            contents[path] = FolderExists(path) ? "folder" : ReadFile(path);
    }
    return contents;
}

// Whether the work was refused as a link in Tavu's place, and said so.
bool RefusedForALink(const std::function<void()>& work) {
    try {
        work();
        return false;
    } catch (const FileError& error) {
        return error.GetCause() == FileError::Cause::InTheWay;
    }
}

using enum TavusPlace::Kind;

// A link that the user put in place of one of Tavu's folders, of a folder below it, or of a file in it, leads
// nothing into the user's own folder; each attempt fails, and is told where it can be.
TEST(SafeFile, InAPlaceOfTavusNothingGoesThroughALink) {
    using Attempt = std::function<bool(const QString& mail)>;  // true for a failure, told where it can be
    const QString source = InHome("source.jpg");
    WriteFile(source, "source");
    const std::list<std::pair<const char*, Attempt>> attempts = {
        {"write",
         [](const QString& mail) { return RefusedForALink([&] { WriteFile(mail + "x.jpg", "new"); }); }},
        {"hand-over",
         [](const QString& mail) { return RefusedForALink([&] { WriteLine(mail + "Mail.dat", "1"); }); }},
        {"copy",
         [&](const QString& mail) { return RefusedForALink([&] { CopyFile(source, mail + "x.jpg"); }); }},
        {"free name",
         [&](const QString& mail) { return RefusedForALink([&] { CopyUnderFreeName(source, mail); }); }},
        {"replace",
         [](const QString& mail) { return RefusedForALink([&] { WriteFile(mail + "a.jpg", "new"); }); }},
        {"folder", [](const QString& mail) { return !MakeFolder(mail + "ToSend"); }},
        {"tree", [](const QString& mail) { return !MakeFolderTree(mail + "ToSend/Deep"); }},
        {"remove folder", [](const QString& mail) { return !RemoveFolder(mail + "Empty"); }},
        {"delete", [](const QString& mail) { return !KillFile(mail + "a.jpg"); }},
        {"keep aside", [](const QString& mail) { return !KeepAside(mail + "b.jpg"); }},
        {"move in", [&](const QString& mail) { return !MoveUnderFreeName(source, mail); }},
    };
    int cases = 0;
    // The place itself, a folder below it, and a file's own place.
    for (const QString link : {"Temp", "Temp/Mail", "Temp/Mail/a.jpg"}) {
        for (const auto& [name, attempt] : attempts) {
            const bool of_a_file = link.endsWith(".jpg");
            if (of_a_file && QString(name) != "replace" && QString(name) != "delete") continue;
            SCOPED_TRACE(link.toStdString() + ", " + name);
            const QString home = GetFolderOfPath(InHome(QString("case %1/x").arg(++cases)));
            // The user's folder may well hold a folder named like one of ours.
            const QString user = home + "photos/";
            ASSERT_TRUE(MakeFolderTree(user + "Mail"));
            ASSERT_TRUE(MakeFolderTree(user + "Empty"));
            WriteFile(user + "a.jpg", "the user's photo");
            WriteFile(user + "b.jpg", "another photo");
            const QString base = home + "app/";
            ASSERT_TRUE(MakeFolderTree(base + "Temp/Mail"));
            GuardPlaces({{base + "Temp", Folder}});
            const QString place = base + link;
            std::filesystem::remove_all(place.toStdString());
            ASSERT_TRUE(QFile::link(of_a_file ? user + "a.jpg" : WithoutSlash(user), place));
            const auto before = ContentsBelow(user);

            EXPECT_TRUE(attempt(base + "Temp/Mail/"));
            EXPECT_EQ(ContentsBelow(user), before);
            EXPECT_TRUE(IsLink(place));
            EXPECT_EQ(ReadFile(source), "source");
        }
    }
    GuardPlaces({});
}

// The way to the folder that holds a place is the user's and may pass links; so may the user's own files and
// folders beside a file of Tavu's, such as photos where Tavu was installed into a folder of them.
TEST(SafeFile, OutsideTavusPlacesALinkIsFollowed) {
    ASSERT_TRUE(MakeFolderTree(InHome("real/app/Temp")));
    ASSERT_TRUE(QFile::link(InHome("real"), InHome("chosen")));
    const QString base = InHome("chosen/app/");
    const QString user = InHome("photos/");
    ASSERT_TRUE(MakeFolderTree(user + "album"));
    WriteFile(user + "album/a.jpg", "in the album");
    WriteFile(user + "b.jpg", "a photo");
    ASSERT_TRUE(QFile::link(user + "album", base + "album"));
    ASSERT_TRUE(QFile::link(user + "b.jpg", base + "b.jpg"));
    GuardPlaces(
        {{base + "Temp", Folder}, {base + "Settings.dat", File}, {base + "tavu-verb-", NamesStartingWith}});

    EXPECT_TRUE(MakeFolderTree(base + "Temp/Mail/ToSend"));
    WriteLine(base + "Temp/Mail/Mail.dat", "1");
    WriteLine(base + "Settings.dat", "ours");
    WriteLine(base + "tavu-verb-1.desktop", "ours");
    EXPECT_EQ(ReadFile(InHome("real/app/Temp/Mail/Mail.dat")), "1\r\n");
    EXPECT_TRUE(KillFile(base + "Temp/Mail/Mail.dat"));
    EXPECT_TRUE(RemoveFolder(base + "Temp/Mail/ToSend"));
    EXPECT_FALSE(NameIsTaken(InHome("real/app/Temp/Mail/Mail.dat")));

    // A photo turned or deleted through a linked album, or one that is a link itself.
    WriteFile(base + "album/a.jpg", "turned");
    EXPECT_EQ(ReadFile(user + "album/a.jpg"), "turned");
    WriteFile(base + "b.jpg", "turned");
    EXPECT_EQ(ReadFile(user + "b.jpg"), "turned");
    EXPECT_TRUE(IsLink(base + "b.jpg"));
    EXPECT_TRUE(KillFile(base + "album/a.jpg"));
    EXPECT_FALSE(NameIsTaken(user + "album/a.jpg"));
    EXPECT_TRUE(KillFile(base + "b.jpg"));
    EXPECT_EQ(ReadFile(user + "b.jpg"), "turned");

    // Where Tavu's files go, a link is refused; its neighbours are not.
    for (const QString name : {"Settings.dat", "tavu-verb-2.desktop"}) {
        SCOPED_TRACE(name.toStdString());
        KillFile(base + name);
        ASSERT_TRUE(QFile::link(user + "b.jpg", base + name));
        EXPECT_TRUE(RefusedForALink([&] { WriteLine(base + name, "ours"); }));
        EXPECT_FALSE(KillFile(base + name));
        EXPECT_TRUE(IsLink(base + name));
        EXPECT_EQ(ReadFile(user + "b.jpg"), "turned");
    }
    GuardPlaces({});
}

// Without a rename that refuses a taken name, as on exFAT: a folder or a file is moved under a free name, and
// nothing that has the name is replaced, an empty folder of the user's neither.
TEST(RenameIfAbsent, WithoutTheNoReplaceRenameTakesNoName) {
    const RenameHooked exfat(WithoutNoReplace(), true);
    WriteFile(InHome("f/x/photo.jpg"), "in the folder");
    WriteFile(InHome("f/x_1"), "the user's");
    WriteFile(InHome("f/y.jpg"), "a photo");
    ASSERT_TRUE(MakeFolderTree(InHome("f/empty")));
    ASSERT_TRUE(QFile::link("y.jpg", InHome("f/link.jpg")));

    EXPECT_EQ(KeepAside(InHome("f/x")), "x_2");
    EXPECT_EQ(ReadFile(InHome("f/x_2/photo.jpg")), "in the folder");
    EXPECT_EQ(KeepAside(InHome("f/link.jpg")), "link_1.jpg");
    EXPECT_TRUE(IsLink(InHome("f/link_1.jpg")));
    for (const char* taken : {"f/x_1", "f/empty", "f/x_2"}) {
        SCOPED_TRACE(taken);
        for (const char* from : {"f/y.jpg", "f/x_2/photo.jpg"}) {
            errno = 0;
            EXPECT_FALSE(RenameIfAbsent(EncodeName(InHome(from)), EncodeName(InHome(taken))));
            EXPECT_EQ(errno, EEXIST);
        }
    }
    ASSERT_TRUE(MakeFolderTree(InHome("f/moved")));
    EXPECT_FALSE(RenameIfAbsent(EncodeName(InHome("f/moved")), EncodeName(InHome("f/empty"))));
    EXPECT_EQ(ReadFile(InHome("f/x_1")), "the user's");
    EXPECT_EQ(ReadFile(InHome("f/y.jpg")), "a photo");
    EXPECT_THAT(ListAllButFolders(InHome("f")), testing::UnorderedElementsAre("x_1", "y.jpg", "link_1.jpg"));
}

// Where hard links work, as on NFS, a file is linked under its new name and unlinked from its old: no other
// rename comes between, and a taken name is refused by the link itself.
TEST(RenameIfAbsent, WhereHardLinksWorkNoNameIsClaimed) {
    WriteFile(InHome("n/a.jpg"), "a");
    WriteFile(InHome("n/b.jpg"), "b");
    int plain_renames = 0;
    const RenameHooked nfs([&](const char*, const char*, bool no_replace) -> std::optional<int> {
        if (!no_replace) ++plain_renames;
        errno = EINVAL;
        return no_replace ? std::optional(-1) : std::nullopt;
    });
    EXPECT_FALSE(RenameIfAbsent(EncodeName(InHome("n/a.jpg")), EncodeName(InHome("n/b.jpg"))));
    EXPECT_EQ(errno, EEXIST);
    EXPECT_TRUE(RenameIfAbsent(EncodeName(InHome("n/a.jpg")), EncodeName(InHome("n/c.jpg"))));
    EXPECT_EQ(CopyUnderFreeName(InHome("n/b.jpg"), InHome("n/")), "b_1.jpg");
    EXPECT_EQ(plain_renames, 0);
    EXPECT_THAT(ListFiles(InHome("n")), testing::ElementsAre("b.jpg", "b_1.jpg", "c.jpg"));
    EXPECT_EQ(ReadFile(InHome("n/c.jpg")), "a");
}

// A rename after the claim that fails takes the claim away again; one that a kill stops leaves an empty claim
// that no reader takes for a file, and that goes once nothing holds it.
TEST(RenameIfAbsent, AClaimIsTakenAwayOrKnownForOne) {
    WriteFile(InHome("c/a.jpg"), "a");
    ASSERT_TRUE(MakeFolderTree(InHome("c/folder")));
    {
        const RenameHooked failing(
            [](const char*, const char*, bool no_replace) -> std::optional<int> {
                errno = no_replace ? EINVAL : EXDEV;
                return -1;
            },
            true);
        for (const char* from : {"c/a.jpg", "c/folder"}) {
            SCOPED_TRACE(from);
            EXPECT_FALSE(RenameIfAbsent(EncodeName(InHome(from)), EncodeName(InHome("c/to"))));
            EXPECT_EQ(errno, EXDEV);
            EXPECT_FALSE(NameIsTaken(InHome("c/to")));
        }
    }
    ChildProcess stopped([] {
        const RenameHooked killed(
            [](const char*, const char*, bool no_replace) -> std::optional<int> {
                if (!no_replace) std::_Exit(0);
                errno = EINVAL;
                return -1;
            },
            true);
        RenameIfAbsent(EncodeName(InHome("c/a.jpg")), EncodeName(InHome("c/to")));
    });
    ASSERT_EQ(stopped.Wait(), 0);
    EXPECT_TRUE(IsClaim(InHome("c/to")));
    EXPECT_FALSE(IsClaim(InHome("c/a.jpg")));
    EXPECT_FALSE(DeleteLeftOverClaim(InHome("c/a.jpg")));
    {
        // One that a rename still holds stays.
        const Descriptor held(open(qPrintable(InHome("c/to")), O_RDONLY | O_CLOEXEC));
        ASSERT_EQ(flock(held.Number(), LOCK_EX), 0);
        EXPECT_FALSE(DeleteLeftOverClaim(InHome("c/to")));
    }
    EXPECT_TRUE(DeleteLeftOverClaim(InHome("c/to")));
    EXPECT_FALSE(NameIsTaken(InHome("c/to")));
    EXPECT_EQ(ReadFile(InHome("c/a.jpg")), "a");
}

// A write stopped before its rename leaves its sibling. In Tavu's places the next start tidies it, in a
// folder and below, beside a file of Tavu's, and beside the verb entries; a write that still holds its
// sibling keeps it. In the user's folders, also in the installation folder beside Tavu's files, it is the
// user's and stays.
TEST(SafeFile, SiblingsLeftInTavusPlacesAreTidiedAndTheUsersStay) {
    const QString app = InHome("app/");
    const QString apps = InHome("apps/");
    const QString user = InHome("photos/");
    GuardPlaces(
        {{app + "Temp", Folder}, {app + "Settings.dat", File}, {apps + "tavu-verb-", NamesStartingWith}});
    const QStringList ours{app + "Temp/Mail/Mail.dat", app + "Temp/Compress/a.jpg", app + "Settings.dat",
                           apps + "tavu-verb-1.desktop"};
    const QStringList users{user + "a.jpg", app + "b.jpg", apps + "mine.desktop"};
    for (const QString& path : ours + users) {
        ASSERT_TRUE(MakeFolderTree(GetFolderOfPath(path)));
        ChildProcess stopped([&] {
            const RenameHooked killed(StopAtRename(0));
            WriteFile(path, "new");
        });
        ASSERT_EQ(stopped.Wait(), 0);
    }
    // Named so that Tavu's and the user's can be told apart, also in one folder.
    const auto siblings = [](const QString& path, const char* end) {
        QStringList names = ListAllButFolders(GetFolderOfPath(path));
        names.removeIf(
            [&](const QString& name) { return !name.startsWith(".tavu-") || !name.endsWith(end); });
        return names;
    };
    for (const QString& path : ours)
        ASSERT_THAT(siblings(path, ".part"), Not(IsEmpty())) << path.toStdString();
    for (const QString& path : users) ASSERT_EQ(siblings(path, ".new").size(), 1) << path.toStdString();

    bool tidied_during_the_write = false;
    {
        const RenameHooked tidying([&](const char*, const char*, bool) -> std::optional<int> {
            if (!std::exchange(tidied_during_the_write, true)) TidyLeftOverWrites();
            return std::nullopt;
        });
        WriteLine(app + "Temp/Dbklik.dat", "a photo");
    }
    ASSERT_TRUE(tidied_during_the_write);
    EXPECT_EQ(ReadFile(app + "Temp/Dbklik.dat"), "a photo\r\n");
    for (const QString& path : ours) EXPECT_THAT(siblings(path, ".part"), IsEmpty()) << path.toStdString();
    for (const QString& path : users) {
        const QStringList left = siblings(path, ".new");
        ASSERT_EQ(left.size(), 1) << path.toStdString();
        EXPECT_EQ(ReadFile(GetFolderOfPath(path) + left.first()), "new");
    }
    GuardPlaces({});
}

TEST(Files, APipeIsNoFileAndNeverBlocks) {
    ASSERT_EQ(mkfifo(qPrintable(InHome("pipe.jpg")), 0600), 0);
    EXPECT_FALSE(FileExists(InHome("pipe.jpg")));
    EXPECT_THROW(ReadFile(InHome("pipe.jpg")), FileError);
    EXPECT_THROW(WriteFile(InHome("pipe.jpg"), "x"), FileError);
}

}  // namespace
}  // namespace tavu
