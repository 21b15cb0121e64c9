#include "platform/safe_file.h"

#include <QDirIterator>
#include <QFileInfo>

#include <filesystem>
#include <functional>
#include <list>

#include "platform/file_list.h"
#include "platform/paths.h"
#include "support/testing.h"

namespace tavu {
namespace {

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

// A link that the user put in place of a folder below the guarded folder, or of a file in it, leads nothing
// into the user's own folder; each attempt is told as a failure.
TEST(SafeFile, BelowTheGuardedFolderNothingGoesThroughALink) {
    using Attempt = std::function<bool(const QString& mail)>;  // false for a failure that was told
    const auto told = Succeeds<FileError>;
    const QString source = InHome("source.jpg");
    WriteFile(source, "source");
    const std::list<std::pair<const char*, Attempt>> attempts = {
        {"write", [&](const QString& mail) { return told([&] { WriteFile(mail + "x.jpg", "new"); }); }},
        {"hand-over", [&](const QString& mail) { return told([&] { WriteLine(mail + "Mail.dat", "1"); }); }},
        {"copy", [&](const QString& mail) { return told([&] { CopyFile(source, mail + "x.jpg"); }); }},
        {"free name", [&](const QString& mail) { return told([&] { CopyUnderFreeName(source, mail); }); }},
        {"replace", [&](const QString& mail) { return told([&] { WriteFile(mail + "a.jpg", "new"); }); }},
        {"folder", [](const QString& mail) { return MakeFolder(mail + "ToSend"); }},
        {"tree", [](const QString& mail) { return MakeFolderTree(mail + "ToSend/Deep"); }},
        {"delete", [](const QString& mail) { return KillFile(mail + "a.jpg"); }},
    };
    int cases = 0;
    // The Temp folder on the way, the file's own folder, and the file itself.
    for (const QString link : {"Temp", "Temp/Mail", "Temp/Mail/a.jpg"}) {
        for (const auto& [name, attempt] : attempts) {
            if (link.endsWith(".jpg") && QString(name) != "replace") continue;
            SCOPED_TRACE(link.toStdString() + ", " + name);
            const QString home = GetFolderOfPath(InHome(QString("case %1/x").arg(++cases)));
            // The user's folder may well hold a folder named like one of ours.
            const QString user = home + "photos/";
            ASSERT_TRUE(MakeFolderTree(user + "Mail"));
            WriteFile(user + "a.jpg", "the user's photo");
            const QString base = home + "app/";
            ASSERT_TRUE(MakeFolderTree(base + "Temp/Mail"));
            GuardFolder(base);
            const QString place = base + link;
            std::filesystem::remove_all(place.toStdString());
            ASSERT_TRUE(QFile::link(link.endsWith(".jpg") ? user + "a.jpg" : WithoutSlash(user), place));
            const auto before = ContentsBelow(user);

            EXPECT_FALSE(attempt(base + "Temp/Mail/"));
            EXPECT_EQ(ContentsBelow(user), before);
            EXPECT_TRUE(IsLink(place));
        }
    }
    GuardFolder({});
}

// The way to the guarded folder itself is the user's choice and may pass a link.
TEST(SafeFile, TheWayToTheGuardedFolderMayPassALink) {
    ASSERT_TRUE(MakeFolderTree(InHome("real/app/Temp")));
    ASSERT_TRUE(QFile::link(InHome("real"), InHome("chosen")));
    const QString base = InHome("chosen/app/");
    GuardFolder(base);
    EXPECT_TRUE(MakeFolderTree(base + "Temp/Mail/ToSend"));
    WriteLine(base + "Temp/Mail/Mail.dat", "1");
    EXPECT_EQ(ReadFile(InHome("real/app/Temp/Mail/Mail.dat")), "1\r\n");
    EXPECT_TRUE(KillFile(base + "Temp/Mail/Mail.dat"));
    EXPECT_FALSE(NameIsTaken(InHome("real/app/Temp/Mail/Mail.dat")));
    GuardFolder({});
}

TEST(Files, APipeIsNoFileAndNeverBlocks) {
    ASSERT_EQ(mkfifo(qPrintable(InHome("pipe.jpg")), 0600), 0);
    EXPECT_FALSE(FileExists(InHome("pipe.jpg")));
    EXPECT_THROW(ReadFile(InHome("pipe.jpg")), FileError);
    EXPECT_THROW(WriteFile(InHome("pipe.jpg"), "x"), FileError);
}

}  // namespace
}  // namespace tavu
