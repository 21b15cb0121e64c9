#include "platform/process.h"
#include "platform/safe_file.h"
#include "services/language.h"
#include "support/testing.h"

namespace tavu {
namespace {

TEST(CompileRecords, ALanguageNeedsEverySlotExactlyOnce) {
    QByteArray whole = "# note\ntranslator = Zoë\n";
    for (int slot = 1; slot <= kTextCount; ++slot) whole += QByteArray::number(slot) + " = a = ф\n";
    const auto compiles = [](const QByteArray& source) {
        WriteFile(InHome("source.txt"), source);
        return RunProgram(TAVU_COMPILE_RECORDS, {"language", InHome("source.txt"), InHome("l/New.lng")})
            .has_value();
    };
    EXPECT_FALSE(compiles(QByteArray(whole).replace("\n29 =", "\n# 29 =")));
    EXPECT_FALSE(compiles(whole + "7 = again\n"));
    EXPECT_FALSE(compiles(whole + "400 = beyond\n"));
    EXPECT_FALSE(FileExists(InHome("l/New.lng")));

    ASSERT_TRUE(compiles(whole));
    const Language language = ReadLanguage(InHome("l/"), "New");
    EXPECT_EQ(language.TranslatorName, "Zoë");
    EXPECT_EQ(language.texts, QStringList(kTextCount, "a = ф"));
}

}  // namespace
}  // namespace tavu
