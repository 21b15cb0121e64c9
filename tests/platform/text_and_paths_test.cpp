#include "platform/file_list.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/safe_file.h"
#include "platform/system_paths.h"
#include "platform/text_coding.h"
#include "support/testing.h"

namespace tavu {
namespace {

TEST(TextCoding, TakesSingleBytesOnlyWhereTheyReadBackTheSame) {
    const std::pair<QString, QByteArray> cases[] = {
        {"plain", "plain"}, {"café €", "caf\xE9 \x80"}, {"Ã©", "Ã©"}, {"é фото 😀", "é фото 😀"}};
    for (const auto& [text, bytes] : cases) {
        EXPECT_EQ(EncodeText(text), bytes);
        EXPECT_EQ(DecodeText(bytes), text);
    }
}

TEST(TextCoding, AnyFileNameComesBackWholeAlsoThroughOurFiles) {
    for (const QByteArray name :
         {"caf\xE9.jpg", "\xC0\xAF", "\xED\xA0\x80", "\xEE\xBE\x80", "ф\xD1", "a\xEF\xBB\xBF"}) {
        EXPECT_EQ(EncodeName(DecodeText(EncodeText(DecodeName(name)))), name);
    }
}

TEST(TextCoding, AShownNameKeepsToOneLineAndShowsItsControlsAsMarks) {
    using namespace std::string_view_literals;
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {
        {u"Zomer in Ελλάδα, 2 €.jpg", u"Zomer in Ελλάδα, 2 €.jpg"},
        {u"a\r\nb\tc\vd.jpg", u"a⏎⏎b\uFFFDc⏎d.jpg"},
        {u"\u0000\u001F\u007F"sv, u"\uFFFD\uFFFD\uFFFD"},
        {u"a\u0085b\u2028c\u2029d", u"a⏎b⏎c⏎d"},
        {u"gpj.\u202Eexe \u2066x\u2069 \u0090", u"gpj.\uFFFDexe \uFFFDx\uFFFD \uFFFD"},
        {u"\u05D0\u0627\u0301\u200D", u"\u05D0\u0627\u0301\u200D"},
    };
    for (const auto& [name, shown] : cases)
        EXPECT_EQ(ShownName(QStringView(name).toString()), QStringView(shown).toString());
}

TEST(Numbers, ReadsTheLeadingNumberAndRoundsHalvesToEven) {
    EXPECT_EQ(Val(" -2.5 s"), -2.5);
    EXPECT_EQ(Val("1,5"), 1);
    EXPECT_EQ(Val("x1"), 0);
    EXPECT_EQ(Round(2.5), 2);
    EXPECT_EQ(Round(3.5), 4);
    EXPECT_EQ(Round(1e30), INT_MAX);
}

TEST(Paths, SplitAtSlashesAndExtensions) {
    EXPECT_EQ(GetFileName("/a/b\\c.jpg"), "b\\c.jpg");
    EXPECT_EQ(GetFolderOfPath("/a/b.jpg"), "/a/");
    EXPECT_EQ(GetFolderOfPath("b.jpg"), "");
    EXPECT_EQ(ReplaceExtension("a.b.jpeg", "_s"), "a.b_s");
    EXPECT_EQ(ReplaceExtension("photo", "_s"), "_s");
    EXPECT_EQ(FreeName("a.jpeg", [](const QString& name) { return name != "a_2.jpeg"; }), "a_2.jpeg");
}

TEST(FileList, ListsMatchingFilesInNaturalOrderAndSeesChanges) {
    const QStringList names{"A.jpg", "a.jpg", "img2.JPG", "IMG010.jpg", "img11.gif", DecodeName("\xE9.jpg")};
    for (const QString& name : names) WriteFile(InHome("p/" + name), "x");
    WriteFile(InHome("p/notes.txt"), "x");
    MakeFolder(InHome("p/folder.jpg"));

    FileList list({".jpg", ".gif"});
    ASSERT_TRUE(list.SetFolder(InHome("p")));
    EXPECT_EQ(list.Names(), names);
    EXPECT_TRUE(KillFile(list.PathAt(5)));
    list.Refresh();
    EXPECT_EQ(list.Names(), names.first(5));
    EXPECT_EQ(ListFolders(InHome("p")), QStringList{"folder.jpg"});
    EXPECT_FALSE(list.SetFolder(InHome("missing")));
    EXPECT_EQ(list.Count(), 0);
}

TEST(SpecialFolders, FollowTheUsersOwnLayout) {
    EXPECT_EQ(GetSystemPath("mijn afbeeldingen") + '/', HomeFolder());
    WriteFile(InHome(".config/user-dirs.dirs"),
              "XDG_PICTURES_DIR=\"$HOME/Foto\"\nXDG_DESKTOP_DIR=\"$HOME/Blad\"\n");
    MakeFolder(InHome("Foto"));
    MakeFolder(InHome("Blad"));

    EXPECT_EQ(GetSystemPath("MIJN AFBEELDINGEN"), InHome("Foto"));
    EXPECT_EQ(GetSystemPath("no such word"), InHome("Blad"));
    EXPECT_EQ(GetSystemPath("DESKTOP", FolderKeywords::Installer), "");
    EXPECT_EQ(GetSystemPath("DESKTOP2", FolderKeywords::Installer), InHome("Blad"));
    EXPECT_TRUE(FolderExists(GetSystemPath("System")));
}

}  // namespace
}  // namespace tavu
