#include "services/language.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

#include "platform/safe_file.h"
#include "services/help_page.h"
#include "services/settings.h"
#include "support/scripted_user.h"
#include "support/test_installation.h"
#include "support/testing.h"

namespace tavu {
namespace {

QString YesButton() { return QMessageBox({}, {}, {}, QMessageBox::Yes).button(QMessageBox::Yes)->text(); }

TEST(Language, TextsAndStandardButtonsFollowTheSetting) {
    MakeInstallation("Nederlands");
    EXPECT_EQ(Tr(Text::Send), "Verzenden");
    EXPECT_EQ(YesButton(), "&Ja");
    EXPECT_EQ(LanguageTable().texts.size(), kTextCount);

    MakeInstallation("english");
    EXPECT_EQ(Tr(Text::Send), "Send");
    EXPECT_EQ(YesButton(), "&Yes");
}

TEST(Language, AGoneFileIsReplacedOnceByTheFirstFound) {
    const Installation installation = MakeInstallation();
    KillFile(installation.LanguageFolder + "English.lng");
    ScriptedUser user;
    user.Reads(
        "The language: 'English' is deleted, that's why the first found language: 'Nederlands' is loaded!");
    EXPECT_TRUE(LoadLanguage(installation));
    EXPECT_EQ(Tr(Text::MenuFile), "Bestand");
    EXPECT_EQ(Settings(installation.InstallPath).Language(), "Nederlands");
    EXPECT_TRUE(LoadLanguage(installation));

    KillFile(installation.LanguageFolder + "Nederlands.lng");
    EXPECT_FALSE(LoadLanguage(installation));
}

TEST(HelpPage, HoldsEveryHelpTextAndLeadsNowhereElse) {
    const Installation installation = MakeInstallation("Nederlands");
    QDir(installation.HelpFolder).removeRecursively();
    WriteHelpPage(installation);
    const QString page = QString::fromUtf8(ReadFile(HelpPagePath(installation)));

    EXPECT_TRUE(page.contains("<meta charset=\"utf-8\">\r\n"));
    for (int slot = int(Text::HelpTitleMain); slot <= int(Text::HelpClosing); ++slot) {
        EXPECT_TRUE(page.contains(Tr(Text{slot}))) << slot;
    }
    for (const auto& link : QRegularExpression("href=\"#(\\w+)\"").globalMatch(page)) {
        EXPECT_EQ(page.count("<a name=\"" + link.captured(1) + "\">"), 1);
    }
    EXPECT_EQ(page.count("src=\"Images/"), 19);
    EXPECT_TRUE(page.contains("<tr><td><p>13. " + Tr(Text::HelpSaveAsZoom) + "</p></td></tr>\r\n</table>"));
}

}  // namespace
}  // namespace tavu
