#include <QFile>

#include "cancelling_progress.h"
#include "picture/decoder.h"
#include "platform/file_list.h"
#include "platform/safe_file.h"
#include "saveas/packing.h"
#include "saveas/unpacking.h"
#include "services/language.h"
#include "services/product.h"
#include "support/scripted_user.h"
#include "support/test_installation.h"
#include "support/test_pictures.h"
#include "support/testing.h"

namespace tavu {
namespace {

class Collections : public testing::Test {
protected:
    JobOutcome Pack(Progress&& progress = {}) { return PackFolder(in, path, progress); }
    JobOutcome PackScaled(Progress&& progress = {}) {
        return PackThroughTemplate({}, in, installation.CompressFolder, path, progress);
    }
    bool Unpack() { return ReadFileListVU(path, out.chopped(1), nullptr); }

    void PackThree() {
        WriteFile(in + "a.jpg", "AAA");
        WriteFile(in + "b.jpg", "");
        WriteFile(in + "c.jpg", "C\r\n[EOI]\r\n[EOF]\r\n");
        ASSERT_EQ(Pack().written, QStringList{"photos.Tavu"});
    }

    // A sound first entry, then this one, and eight bytes of data.
    void Forge(const QString& name, const QString& size) {
        RecordFile text(ProductHeader(), FileKey());
        text.Add("[HEADER]", {.values = {"", "", "", "0", 5, "today"}});
        text.Add("[FILELIST]", {.values = {Literal(name), "/", "", "", "0", Literal(size)}});
        text.Add("[FILELIST]", {.values = {"first.jpg", "/", "", "", "0", 4}});
        WriteFile(path, text.Serialize() + "12345678");
    }

    const Installation installation = MakeInstallation();
    const QString in = InHome("in/");
    const QString out = InHome("out/");
    const QString path = InHome("kept/photos.Tavu");
    ScriptedUser user;
};

TEST_F(Collections, TheFileListsTheLastPhotoFirstAndEndsInTheBytes) {
    PackThree();
    const QByteArray bytes = ReadFile(path);
    EXPECT_TRUE(bytes.endsWith("[EOI]\r\n[EOF]\r\n" + ReadFile(in + "c.jpg") + "AAA"));
    EXPECT_FALSE(bytes.contains("a.jpg"));

    const RecordFile text = RecordFile::Parse(bytes);
    const auto texts = [](const Record& record) { return Values::FromOne(record.values).Texts(); };
    EXPECT_EQ(texts(text.Records("[HEADER]").at(0)).first(5), (QStringList{"", "", "", "0", "5"}));
    EXPECT_EQ(texts(text.Records("[FILELIST]").at(2)), (QStringList{"a.jpg", in, "", "", "0", "3"}));
}

TEST_F(Collections, TwoThousandPhotosWithNonLatinNamesComeBackByteForByte) {
    const auto name = [](int i) { return QString("Фото 写真 φ %1.jpg").arg(i); };
    const auto content = [](int i) {
        return QByteArray(i % 300, static_cast<char>(i)) + QByteArray::number(i);
    };
    for (int i = 0; i < 2000; ++i) WriteFile(in + name(i), content(i), {.flush_new_file = false});
    Pack();
    ASSERT_TRUE(Unpack());
    ASSERT_EQ(ListFiles(out).size(), 2000);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(ReadFile(out + name(i)), content(i));
}

TEST_F(Collections, AHostileOneIsRefusedBeforeAnythingIsWritten) {
    const std::pair<QString, QString> cases[] = {
        {"../evil.jpg", "4"},
        {InHome("evil.jpg"), "4"},
        {"..", "4"},
        {"", "4"},
        {QString("a") + QChar(0), "4"},
        {"a.jpg", "5"},
        {"a.jpg", "-1"},
        {"a.jpg", "x"},
        {"a.jpg", ""},
        {"a.jpg", "9223372036854775807"},
    };
    for (const auto& [name, size] : cases) {
        Forge(name, size);
        user.Reads(Tr(Text::CollectionDamaged));
        EXPECT_FALSE(Unpack());
    }
    EXPECT_TRUE(ListFiles(out).isEmpty());
    Forge("a.jpg", "4");
    EXPECT_TRUE(Unpack());
    EXPECT_EQ(ReadFile(out + "a.jpg"), "5678");
}

TEST_F(Collections, OneThatListsAMillionPhotosIsRefusedAsTooLargeNotAsDamaged) {
    Forge("a.jpg", "4");
    const QByteArray text = ReadFile(path).chopped(8);
    const qsizetype entry_start = text.indexOf("\r\n", text.indexOf("[FILELIST]")) + 2;
    const QByteArray entry = text.sliced(entry_start, text.indexOf("\r\n", entry_start) + 2 - entry_start);
    WriteFile(path,
              text.first(entry_start) + entry.repeated(1'000'000) + text.sliced(entry_start) + "12345678",
              {.flush_new_file = false});
    user.Reads(Tr(Text::CollectionTooLarge));
    EXPECT_FALSE(Unpack());
    EXPECT_TRUE(ListFiles(out).isEmpty());
}

TEST_F(Collections, OnlyPhotosAreUnpackedAndTheOtherEntriesAreNamed) {
    for (const char* name : {".profile", "launch.desktop", "jpg", "photo.jpg.sh", "notes"}) {
        Forge(name, "4");
        user.Reads(Tr(Text::EntriesLeftOut) + ":\n" + name);
        EXPECT_TRUE(Unpack());
        EXPECT_EQ(ListFiles(out), QStringList{"first.jpg"}) << name;
        KillFile(out + "first.jpg");
    }
    Forge("Photo.JPEG", "4");
    EXPECT_TRUE(Unpack());
    EXPECT_EQ(ReadFile(out + "Photo.JPEG"), "5678");
    EXPECT_EQ(ReadFile(out + "first.jpg"), "1234");
}

TEST_F(Collections, OneThatIsCutOffAnywhereIsRefused) {
    PackThree();
    const QByteArray whole = ReadFile(path);
    for (qsizetype length = 0; length < whole.size(); ++length) {
        WriteFile(InHome("cut"), whole.first(length), {.flush_new_file = false});
        EXPECT_THROW(Collection(InHome("cut")), BadCollection) << length;
        KillFile(InHome("cut"));
    }
}

TEST_F(Collections, HeaderPasswordAndLevelAreChecked) {
    WriteFile(path, "1\r\n\r\n[HEADER]\r\n[EOI]\r\n[EOF]\r\n");
    user.Reads(Tr(Text::HasNoHeader));
    EXPECT_FALSE(Unpack());

    CollectionWriter::CreateCollectionFile(path, {.CollectionPassword = "Secret"})->AppendCollectionData({});
    user.Reads("Het wachtwoord is onjuist!");
    EXPECT_FALSE(OpenCollectionFile(path, "secret"));
    EXPECT_TRUE(OpenCollectionFile(path, "Secret"));

    user.Reads("CompressieLevel");
    EXPECT_FALSE(CollectionWriter::CreateCollectionFile(path, {.CompressionLevel = 10}));
}

TEST_F(Collections, ClashesAreAskedAboutAndLinksAreNeverFollowed) {
    PackThree();
    WriteFile(out + "c.jpg", "mine");
    WriteFile(InHome("precious"), "precious");
    QFile::link(InHome("precious"), out + "a.jpg");
    QFile::link(InHome("not yet there"), out + "b.jpg");

    user.Answers(out + "c.jpg", Answer::No).Answers(Tr(Text::ApplyToAllQuestion), Answer::No);
    user.Answers("b.jpg", Answer::Yes).Answers("a.jpg", Answer::Yes);
    EXPECT_TRUE(Unpack());
    EXPECT_EQ(ReadFile(out + "c.jpg"), "mine");
    EXPECT_EQ(ReadFile(out + "a.jpg"), "AAA");
    EXPECT_EQ(ReadFile(InHome("precious")), "precious");
    EXPECT_FALSE(NameIsTaken(InHome("not yet there")));
}

TEST_F(Collections, UnpackingStopsOnRequestAndTellsOfAFullDisk) {
    PackThree();
    CancellingProgress progress({"b.jpg"});
    user.Answers(Tr(Text::StopUnpackingQuestion), Answer::Yes);
    EXPECT_EQ(ExtractCollectionFile(Collection(path), out, progress).written, QStringList{"c.jpg"});

    WriteFile(out + "c.jpg", "old");
    const FullDisk full(5);
    user.Answers("c.jpg", Answer::Yes).Answers(Tr(Text::ApplyToAllQuestion), Answer::Yes);
    user.Reads(Tr(Text::FilesNotWritten) + ":\nc.jpg: " + ReasonText(FileError::Cause::DiskFull));
    Unpack();
    EXPECT_EQ(ReadFile(out + "c.jpg"), "old");
    EXPECT_EQ(ReadFile(out + "a.jpg"), "AAA");
}

TEST_F(Collections, OpeningReplacesTheOpenOneOnlyWithARealCollection) {
    const QString& shown = installation.CollectionFolder;
    WriteFile(InHome("other.tavu"), "no collection");
    MakeFolderTree(shown);
    WriteFile(shown + "earlier.jpg", "x");
    user.Reads(Tr(Text::IsNotACollection));
    EXPECT_FALSE(ReadFileListOV(installation, InHome("other.tavu"), nullptr));
    EXPECT_EQ(ListFiles(shown), QStringList{"earlier.jpg"});

    PackThree();
    EXPECT_TRUE(ReadFileListOV(installation, path, nullptr));
    EXPECT_EQ(ListFiles(shown), ListFiles(in));
}

TEST_F(Collections, ACancelledOrFailedPackingLeavesTheOldCollection) {
    WriteFile(path, "old");
    WritePicture(in + "a.bmp", {8, 8});
    WritePicture(in + "b.bmp", NoisyPhoto({600, 400}));

    EXPECT_TRUE(Pack(CancellingProgress({"a.bmp"})).stopped);
    user.Answers(Tr(Text::StopProcessingQuestion), Answer::Yes);
    EXPECT_TRUE(PackScaled(CancellingProgress({"b.bmp"})).stopped);
    {
        const FullDisk full(4096);  // room for a collection of the small photo alone
        EXPECT_EQ(Pack().failed, QStringList{"photos.Tavu"});
        EXPECT_EQ(PackScaled().failed, (QStringList{"photos.Tavu", "b.jpg"}));
    }
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(ListFiles(InHome("kept/")).size(), 1);
    EXPECT_TRUE(ListFiles(installation.CompressFolder).isEmpty());
}

TEST_F(Collections, UnreadablePhotosAndLeftoversOfAnEarlierJobStayOut) {
    WritePicture(in + "a.gif");
    WriteFile(in + "damaged.jpg", "x");
    WritePicture(in + "line\nbreak.jpg");
    MakeFolderTree(installation.CompressFolder);
    QFile::setPermissions(WritePicture(installation.CompressFolder + "left.jpg"), QFile::ReadOwner);

    const JobOutcome outcome = PackScaled();
    EXPECT_EQ(outcome.unreadable, QStringList{"damaged.jpg"});
    EXPECT_EQ(outcome.unstorable, QStringList{"line\nbreak.jpg"});  // a name that a record cannot hold
    EXPECT_TRUE(outcome.failed.isEmpty());
    Unpack();
    EXPECT_EQ(ListFiles(out), QStringList{"a.jpg"});
    EXPECT_EQ(CornersOf(LoadPicture(out + "a.jpg")), kUprightCorners);
}

}  // namespace
}  // namespace tavu
