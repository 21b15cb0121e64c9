#include "store_fixture.h"

namespace tavu {
namespace {

// Everything must work alike in plain and in scrambled files.
class Operations : public Store, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        Write("First", {"", "one", "1", kEof}, GetParam());
        Write("S", {"", "Cherry", "red", 3, kEof});
        Write("S", {"Name", "x", "y", kEof});
        Write("S", {"", "Banana", "yellow", 2, kEof});
        Write("S", {"", "Apple", "red", 4, kEof});
    }
};
INSTANTIATE_TEST_SUITE_P(, Operations, testing::Values("plain", "AAN"), [](auto flag) { return flag.param; });

TEST_P(Operations, KeysConditionsAndColumns) {
    const std::pair<Values, QString> cases[] = {
        {{"3,1", kEof}, "Apple|4|Banana|2|Cherry|3"},
        {{"1", "", "red", kEof}, "Apple|Cherry"},
        {{"1", "", "", "2", kEof}, "Banana"},
        {{"excl", "Banana", kEof}, "yellow|2"},
        {{"1", "apple", kEof}, ""},
        {{"1", "!links!Ch", kEof}, "Cherry"},
        {{"1", "!RECHTS!le", kEof}, "Apple"},
        {{"1", "!BESTAAT!nan", kEof}, "Banana"},
        {{"1", Literal("!LINKS!Ch"), kEof}, ""},
        {{"1", Literal(""), kEof}, ""},
        {{"1", Literal("[EOF]"), kEof}, ""},
    };
    for (const auto& [match, expected] : cases) EXPECT_EQ(Read("S", match), expected);

    EXPECT_EQ(Read("S", {"1", "", "red", kEof}, "SSR", "", "1"), "Apple");
    EXPECT_EQ(Read("S", {"1", kEof}, "SSR", "", "1"), "Apple|Banana|Cherry");
    store.MatchUCase = "UCASE";
    EXPECT_EQ(Read("S", {"1", "apple", kEof}), "Apple");
    EXPECT_EQ(store.MatchUCase, "");
    EXPECT_EQ(Read("s"), "");
}

TEST_P(Operations, NamedRecordsAndColumnArrays) {
    EXPECT_EQ(Read("S", {}, "VSR"), "x|y");
    EXPECT_EQ(Read("S", {}, "VSRN", "eor"), "Name|x|y|[EOR]");
    EXPECT_EQ(Read("S", {}, "VSRN", "EOR]"), "[Name]|x|y");
    EXPECT_EQ(Read("S", {"2", "MatchVSRName", "Name", kEof}, "VSRN"), "y");

    store.Match = {"1,3", kEof};
    store.LeesN(path, "S", store.LeesArray, "SSR", "MultiVar", "EOR", "more");
    EXPECT_EQ(store.MultiVar[1].Texts(), (QStringList{"Apple", "Banana", "Cherry"}));
    EXPECT_EQ(store.MultiVar[2].Texts(), (QStringList{"4", "2", "3"}));
    store.LeesN(path, "S", store.LeesArray, "VSRN", "MultiVar", "EOR", "more");
    EXPECT_EQ(store.MultiVar[0].Texts(), QStringList{"Name"});
}

TEST_P(Operations, ReplaceComputesOnlyWhenAsked) {
    const std::pair<Values, QString> steps[] = {
        {{"", "", "", "+1", kEof}, "Apple|red|5"},
        {{"", "", "!leeg!", "*3", kEof}, "Apple||15"},
        {{"", "", "", "/2", kEof}, "Apple||7.5"},
        {{"", "", "green", "-8", "more", kEof}, "Apple|green|-0.5|more"},
        {{"", "", Literal("/home/x"), Literal("-small"), Literal("!LEEG!"), kEof},
         "Apple|/home/x|-small|!LEEG!"},
        {{"", "", Literal(""), kEof}, "Apple||-small|!LEEG!"},
    };
    for (const auto& [data, expected] : steps) {
        EXPECT_TRUE(Replace("S", {"", "Apple", kEof}, data));
        EXPECT_EQ(Read("S", {"INCL", "Apple", kEof}), expected);
    }
    EXPECT_EQ(Read("S", {"1", kEof}), "Apple|Banana|Cherry");
    EXPECT_TRUE(Replace("S", {"", "MATCHVSRNAME", "Name", kEof}, {"Other", "", "z", kEof}, "vsr"));
    EXPECT_EQ(Read("S", {}, "VSRN"), "Other|x|z|[EOR]");
}

// What is computed is stored as a plain decimal, which reads back whole however large or small.
TEST_P(Operations, ComputedNumbersAreStoredPlainAndReadWhole) {
    const std::pair<Values, QString> steps[] = {
        {{"", "", "", "/100000", kEof}, "0.00004"},
        {{"", "", "", "*1e20", kEof}, "4000000000000000"},
        {{"", "", "", "*1E+5", kEof}, "400000000000000000000"},
        {{"", "", "", "/3e25", kEof}, "0.0000133333333333333"},
        {{"", "", "", "-0.0000133333333333333", kEof}, "0"},
        {{"", "", "", "+0.1", kEof}, "0.1"},
        {{"", "", "", "+0.2", kEof}, "0.3"},
        {{"", "", "", "-1e", kEof}, "-0.7"},
    };
    for (const auto& [data, expected] : steps) {
        EXPECT_TRUE(Replace("S", {"", "Apple", kEof}, data));
        EXPECT_EQ(Read("S", {"3", "Apple", kEof}), expected) << data.At(3).Text().toStdString();
    }
    if (GetParam() != QString("AAN")) {
        EXPECT_TRUE(ReadFile(path).contains("\x03-0.7\x03[EOF]"));
    }
    // A number that an older build wrote with a power of ten is read whole too.
    EXPECT_TRUE(Replace("S", {"", "Apple", kEof}, {"", "", "", Literal("1e-05"), kEof}));
    EXPECT_TRUE(Replace("S", {"", "Apple", kEof}, {"", "", "", "*2", kEof}));
    EXPECT_EQ(Read("S", {"3", "Apple", kEof}), "0.00002");
}

TEST_P(Operations, Delete) {
    EXPECT_TRUE(Delete("S", {"", "", "red", kEof}, "1"));
    EXPECT_EQ(Read("S", {"1", kEof}), "Banana|Cherry");
    EXPECT_TRUE(Delete("S", {"", "!BESTAAT!", kEof}, "more"));
    EXPECT_EQ(Read("S") + Read("S", {}, "VSR"), "x|y");
    EXPECT_TRUE(Delete("S", {}, "1", "index"));
    EXPECT_FALSE(ReadFile(path).contains("[S]"));
    EXPECT_EQ(Read("First"), "one|1");
}

// The flag "1" stops at the first record that matches keys; without keys it deletes every record.
TEST_P(Operations, DeletingWithoutKeysTakesEveryRecordWhateverTheFlag) {
    EXPECT_TRUE(Delete("S", {"", kEof}, "1"));
    EXPECT_EQ(Read("S"), "");
    EXPECT_EQ(Read("S", {}, "VSR"), "x|y");
    EXPECT_TRUE(Delete("S", {"", kEof}, "1", "VSR"));
    EXPECT_EQ(Read("S", {}, "VSR"), "");
    EXPECT_TRUE(ReadFile(path).contains("[S]"));
    EXPECT_EQ(Read("First"), "one|1");
}

TEST_P(Operations, WhatIsRefusedOrFindsNothingLeavesTheFileUntouched) {
    const auto before = StampOf(path);
    const Values apple{"", "Apple", kEof};
    const bool scrambled = GetParam() == QString("AAN");
    const auto expect = [&](bool done, const QString& report) {
        EXPECT_FALSE(done) << report.toStdString();
        EXPECT_EQ(Reports(), report);
    };
    expect(Write("First", {"", "a", "b", "c", kEof}), "18,4");
    expect(Write("APPEND", {"", "a", kEof}), "18,16");
    expect(Write("S", {"", "no end mark"}), "30,1");
    expect(Write("EOF", {"", "a", kEof}), "18,3");
    expect(Write("S", {"", Literal("[EOF]"), kEof}), "18,3");
    for (const char* value : {"a\x03z", "a\rz", "a\nz"}) {
        expect(Write("S", {"", value, kEof}), scrambled ? "8,3" : "18,3");
        expect(Replace("S", apple, {"", "", value, kEof}), scrambled ? "8,3" : "26,3");
    }
    if (scrambled) expect(Write("S", {"", "a\tz", kEof}), "8,3");
    expect(Replace("First", {"", "one", kEof}, {"", "", "", "longer", kEof}), "26,4");
    expect(Replace("S", apple, {"", "", "", "", "", "gap", kEof}), "26,14");
    expect(Replace("S", apple, {"", "", "", "/0", kEof}), "26,1");
    expect(Replace("S", apple, apple, "INDEX"), "26,6");
    expect(Replace("S", {"", Literal(""), kEof}, apple), "26,17");
    expect(Replace("Missing", apple, apple), "");
    expect(Delete("S", {"", "Pear", kEof}, "1"), "25,17");
    expect(Delete("S", {"", "Pear", kEof}, "more"), "");
    expect(Delete("Missing", apple, "1"), "");
    expect(Delete("Missing", {}, "1", "INDEX"), "");
    expect(Delete("append", {}, "1", "INDEX"), "25,18");
    expect(store.LeesN(path, "S", store.LeesArray, "SSR", "Other", "", ""), "21,7");
    EXPECT_EQ(StampOf(path), before);
}

TEST_F(Store, AppendFilesCanBeChangedAndEmptied) {
    for (const char* value : {"a", "b", "a", "c"}) Write("APPEND", {"", value, kEof}, "aan");
    EXPECT_TRUE(Replace("APPEND", {"", "c", kEof}, {"", "d", kEof}));
    EXPECT_TRUE(Delete("APPEND", {"", "a", kEof}, "more"));
    EXPECT_EQ(Read("APPEND"), "b|d");
}

TEST_F(Store, AMissingFileIsEmptyAndStaysMissing) {
    EXPECT_EQ(Read("S"), "");
    EXPECT_FALSE(Replace("S", {"", "a", kEof}, {"", "b", kEof}));
    EXPECT_FALSE(NameIsTaken(path));
    EXPECT_EQ(store.RecordLengteN(path, "S"), 0);
    EXPECT_EQ(Reports(), "19,2");
}

TEST_F(Store, ColumnArraysHoldTwentyColumns) {
    Write("S", Values::FromOne(QList<Value>(21, "v")));
    EXPECT_EQ(store.VindLengte(), 21);
    EXPECT_EQ(store.RecordLengteN(path, "S"), 21);
    EXPECT_FALSE(store.LeesN(path, "S", store.LeesArray, "SSR", "MultiVar", "", ""));
    EXPECT_EQ(Reports(), "21,11");
}

TEST(Scheiden, KeepsEmptyFields) {
    EXPECT_EQ(Scheiden("a;;b;", ';').Texts(), (QStringList{"a", "", "b", ""}));
    EXPECT_TRUE(Scheiden("", ';').At(1).IsEnd());
}

}  // namespace
}  // namespace tavu
