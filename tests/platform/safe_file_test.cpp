#include "platform/safe_file.h"

#include <QFileInfo>

#include <list>

#include "platform/file_list.h"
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

TEST(Files, APipeIsNoFileAndNeverBlocks) {
    ASSERT_EQ(mkfifo(qPrintable(InHome("pipe.jpg")), 0600), 0);
    EXPECT_FALSE(FileExists(InHome("pipe.jpg")));
    EXPECT_THROW(ReadFile(InHome("pipe.jpg")), FileError);
    EXPECT_THROW(WriteFile(InHome("pipe.jpg"), "x"), FileError);
}

}  // namespace
}  // namespace tavu
