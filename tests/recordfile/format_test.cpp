#include <QtEndian>

#include <set>

#include "recordfile/indexed_file.h"
#include "store_fixture.h"

namespace tavu {
namespace {

// "|" stands for the separator and "\n" for CR LF.
QByteArray Lines(QByteArray text) { return text.replace('|', '\x03').replace("\n", "\r\n"); }

QByteArray Integers(std::initializer_list<qint32> integers) {
    QByteArray bytes(std::ssize(integers) * 4, 0);
    qToLittleEndian<qint32>(std::data(integers), std::ssize(integers), bytes.data());
    return bytes;
}

// (code + 90) * 4 * 3: "A" becomes 1860, "B" 1872 and "7" 1740.
const QByteArray kKey = "129031403130";

TEST_F(Store, NewFilesAndHeaders) {
    ASSERT_TRUE(store.CreateRecordFile(path, 0));
    EXPECT_EQ(ReadFile(path), header + "\r\n\r\n[EOF]\r\n");

    ASSERT_TRUE(LeesSchrijf({.HeaderProductName = "1234567890123456789012345"}).SchrijfBestHoofd(path));
    EXPECT_EQ(ReadFile(path),
              "12345678901234567890Onbekend            1.0  " + header.mid(45) + "\r\n\r\n[EOF]\r\n");
}

TEST_F(Store, SectionsHoldTheNewestRecordFirst) {
    Write("A", {"", "a", "", "é", kEof});
    Write("[B]", {"N", "v", kEof});
    Write("A", {"", 1, "2", "ф", kEof}, "aan");
    EXPECT_EQ(ReadFile(path), header + Lines("\n\n[A]\n99929992|1|2|ф|[EOF]\n99929992|a||\xE9|[EOF]\n[EOI]\n"
                                             "[B]\n99939993|N|v|[EOF]\n[EOI]\n[EOF]\n"));
}

TEST_F(Store, AppendFilesHoldTheOldestFirstAndAnswerToAnyIndex) {
    Write("append", {"", "a", kEof});
    Write("[APPEND]", {"", "b", kEof});
    EXPECT_EQ(ReadFile(path), header + Lines("\n\n[APPEND]\n99929992|a|[EOF]\n99929992|b|[EOF]\n"));

    QString index = "Other";
    QString mode = "ssr";
    store.LeesN(path, index, store.LeesArray, mode, "singlevar", "", "1");
    EXPECT_EQ(store.LeesArray.Texts(), (QStringList{"a", "b"}));
    EXPECT_EQ(index + mode, "[APPEND]SSR");
}

TEST_F(Store, ScrambledFilesKeepTheirKey) {
    WriteFile(path, header + Lines('\n' + kKey + "\n[EOF]\n"));
    Write("S", {"A", "", "AB", "ABA", 7, kEof});
    EXPECT_EQ(ReadFile(path),
              header + Lines('\n' + kKey +
                             "\n[S]\n99939993|1860999799949998|99949998|1860187299949998|"
                             "186018721860999799949998|1740999799959998|99999999\n[EOI]\n[EOF]\n"));
    EXPECT_EQ(Read("S", {}, "VSRN"), "A||AB|ABA|7|[EOR]");
    EXPECT_TRUE(store.LeesArray[5].IsNumber());
}

TEST(Scrambling, EveryKeyCarriesEveryCode) {
    QString text = "€";
    for (char16_t code = 15; code <= 255; ++code) {
        if (code < 0x80 || code >= 0xA0) text += code;
    }
    std::set<QByteArray> keys;
    for (int i = 0; i < 2000; ++i) {
        const FileKey key = CreateFileKey();
        keys.insert(key.Digits());
        ASSERT_THAT(key.Digits().toStdString(), testing::MatchesRegex("129[0-9]3140([0-9]{4})+"));
        for (const QString& value : {text, QString("写真 😀")}) {
            const QByteArray data = EncryptData(Literal(value), key);
            ASSERT_EQ(data.size() % 8, 0);
            ASSERT_EQ(DecryptData(data, FileKey(key.Digits() + "12")).Text(), value);
        }
    }
    EXPECT_GT(keys.size(), 1000);
}

class Indexed : public Store {
protected:
    QString Lees(int index, const Values& match, const char* mode, const QString& layout = "EOR") {
        store.Match = match;
        store.Lees(path, index, mode, "SingleVar", layout);
        return store.LeesArray.Texts().join('|');
    }

    const QList<Record> records{
        {.values = {"A", "B"}}, {.name = "B", .values = {"AB"}}, {.values = {"B", "A"}}};
    const QByteArray bytes = IndexedFile::Build({"Tavu", "Kestrane", "1.0.0"}, FileKey(kKey), records);
};

TEST_F(Indexed, Bytes) {
    EXPECT_EQ(bytes.first(111), header + Integers({308, 384, 388}));
    EXPECT_EQ(bytes.mid(299, 84),
              Integers({12903140, 31309999, 99929992, 18609997, 99949998, 18729997, 99949998,
                        99999999, 99939993, 18729997, 99949998, 18601872, 99949998, 99999999,
                        99929992, 18729997, 99949998, 18609997, 99949998, 99999999, 99989998}));
    EXPECT_EQ(IndexedFile(bytes).LeesBestHoofd().HeaderMakerName, "Kestrane");
    const FileKey even(kKey + "2310");
    EXPECT_EQ(IndexedFile(IndexedFile::Build({}, even, {})).LeesEncryptie().Digits(), even.Digits());
}

TEST_F(Indexed, Requests) {
    WriteFile(path, bytes);
    EXPECT_EQ(Lees(1, {"1", kEof}, "SSR"), "A|B");
    EXPECT_EQ(Lees(1, {"EXCL", "B", kEof}, "SSR"), "A");
    EXPECT_EQ(Lees(1, {"INCL", "!LINKS!A", kEof}, "SSR"), "");
    EXPECT_EQ(Lees(1, {"1", "MatchVSRName", "B", kEof}, "VSR"), "AB");
    EXPECT_EQ(Lees(1, {"INCL", "MatchVSRName", "[B]", kEof}, "VSR", "HAAKJES"), "[B]|AB");
    EXPECT_EQ(Lees(49, {}, "SSR"), "");
    store.Lees(path, 1, "SSR", "MultiVar", "");
    EXPECT_EQ(store.MultiVar[2].Texts(), (QStringList{"B", "A"}));
    EXPECT_EQ(Reports(), "");

    Lees(50, {}, "SSR");
    Lees(1, {}, "VSRN", "other");
    Lees(1, {"1", "MATCHVSRNAME", "B"}, "SSR");
    Lees(1, {"1", "MATCHVSRNAME", ""}, "VSR");
    WriteFile(path, QByteArray(bytes).replace(379, 4, Integers({0})));
    Lees(1, {}, "SSR");
    EXPECT_EQ(Reports(), "12,8 12,9 12,13 12,12 12,10");
}

TEST_F(Indexed, EveryCutIsReported) {
    for (qsizetype length = 0; length < 383; length += 3) {
        WriteFile(path, bytes.first(length), {.flush_new_file = false});
        EXPECT_EQ(Lees(1, {}, "SSR"), "");
        EXPECT_THAT(Reports().toStdString(), testing::EndsWith(",1")) << length;
        KillFile(path);
    }
}

TEST_F(Store, CutOffAndHostileFilesAreReportedAndNeverRewritten) {
    const QByteArray start = header + "\r\n\r\n";
    const std::tuple<QByteArray, const char*, QString> cases[] = {
        {"", "A", "21,1"},
        {QByteArray(100'000, '\0'), "A", "21,1"},
        {start + Lines("[A]\n99929992|a|[EOF]\n"), "A", "21,1"},
        {start + Lines("[B]\n[EOI]\n[EO"), "A", "21,1"},
        {start + Lines("[B]\n"), "APPEND", "21,15"},
        {start + Lines("[APPEND]\n99929992|a|[EOF]\n99929992|b"), "APPEND", "21,1"},
        {start + Lines("[A]\n99929992" + QByteArray(5000, '|') + '\n'), "A", "22,1"},
        {start + QByteArray(33 << 20, 'x'), "A", "21,1"},
    };
    for (const auto& [bytes, index, report] : cases) {
        WriteFile(path, bytes);
        EXPECT_EQ(Read(index), "");
        EXPECT_EQ(Reports(), report);
        EXPECT_FALSE(Write(index, {"", "x", kEof}));
        EXPECT_FALSE(Replace(index, {"", "a", kEof}, {"", "x", kEof}));
        EXPECT_EQ(Reports().count(','), 2);
        EXPECT_EQ(ReadFile(path), bytes);
    }
}

TEST_F(Store, ADamagedKeyWritesNothing) {
    for (const QByteArray& key : {QByteArray("3100"), QByteArray("junk"), QByteArray("3190").repeated(500)}) {
        const QByteArray bytes =
            header + Lines('\n' + key + "\n[A]\n99929992|1860999799949998|99999999\n[EOI]\n[EOF]\n");
        WriteFile(path, bytes);
        Read("A");
        Write("A", {"", "x", kEof});
        EXPECT_EQ(Reports(), "8,3");
        EXPECT_EQ(ReadFile(path), bytes);
    }
}

}  // namespace
}  // namespace tavu
