// The translation wizard, from the first text to the exported file.
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTest>

#include "dialog_fixture.h"
#include "platform/safe_file.h"
#include "recordfile/record_file.h"
#include "services/language.h"
#include "settings/translation/phrase_walk.h"

namespace tavu {
namespace {

using testing::ElementsAre;

QList<QStringList> RowsOf(const QString& file) {
    QList<QStringList> rows;
    for (const Record& record : RecordFile::Parse(ReadFile(file)).Records(kAppendIndex)) {
        rows << Values::FromOne(record.values).Texts();
    }
    return rows;
}

class TranslationWizard : public DialogFixture {
protected:
    static constexpr const char* kStart = "Command4";
    static constexpr const char* kPrevious = "Command2";
    static constexpr const char* kNext = "Command3";

    void InWizard(const std::function<void()>& work) {
        Visit(
            [&] {
                user.In("Form10", [&](QWidget& wizard) {
                    window = &wizard;
                    work();
                    Click("Command1");
                });
                Click("Command1");
            },
            kCancel);
    }

    QPlainTextEdit& Typed() const { return Find<QPlainTextEdit>(*window, "Text3"); }
    void Enter(const QString& text, const char* button = kNext) const {
        Typed().setPlainText(text);
        Click(button);
    }

    static QString Counter(int slot) { return QString("(%1/%2):").arg(slot).arg(kTextCount); }
    // The counter, the source text and the translation.
    QStringList Shown() const {
        return {Label("Label4").section(' ', -1), Find<QPlainTextEdit>(*window, "Label5").toPlainText(),
                Typed().toPlainText()};
    }

    Translations translations{folder};
    const Translation frisian{"English", "Frysk", "Anna"};
    const QString exported = InHome("out/mine.Tavu_Translation");
};

TEST_F(TranslationWizard, IsBegunLeftResumedFinishedAndExportedWhole) {
    translations.Store({"Nederlands", "Frysk", "Bob"}, 1, "other", "Weergave");
    const QStringList sources = LanguageTable().texts;
    QList<QStringList> expected{{"English", "Frysk", "INSTELLINGEN", "Anna", ""}};
    for (int n = 1; n <= kTextCount; ++n) {
        expected << QStringList{"English", "Frysk", QString::number(n), QString("* tekst\u00a0ŵ%1").arg(n),
                                sources[n - 1]};
    }

    InWizard([&] {
        EXPECT_FALSE(Typed().isEnabled());
        user.Reads("\"into\" must");
        Click(kStart);
        Box("Text2").setText("Frysk");
        Box("Text1").setText("Anna");
        QTest::keyClick(window->focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(Box("Text2").isEnabled() || Button(kPrevious).isEnabled());
        user.Reads("\"Translation\" must");
        Enter("\n");
        Enter(expected[1][3]);
        Typed().setPlainText("draft");
        QTest::keyClick(window->focusWidget(), Qt::Key_Return);
        Typed().setPlainText("never confirmed");
    });
    InWizard([&] {
        EXPECT_EQ(Box("Text2").text(), "Frysk");
        Box("Text2").setText("FRYSK");
        Box("Text1").clear();
        Click(kStart);
        EXPECT_EQ(Box("Text1").text(), "Anna");
        EXPECT_THAT(Shown(), ElementsAre(Counter(2), sources[1], "draft"));
        for (int n = 2; n < kTextCount; ++n) Enter(expected[n][3]);
        EXPECT_EQ(Button(kNext).text(), "OK");
        user.Reads("into Frysk.").Chooses(InHome("out/mine")).Reads("has been saved");
        Enter(expected.last()[3]);
        EXPECT_FALSE(window->isVisible());
    });
    EXPECT_EQ(RowsOf(exported), expected);
}

TEST_F(TranslationWizard, GoingBackStoresAnOlderTextButNotTheNewest) {
    InWizard([&] {
        Box("Text2").setText("Frysk");
        Click(kStart);
        Enter("one");
        // Line breaks, tabs and other controls are tidied and shown, not lost in silence; the next press
        // stores.
        user.Reads(Tr(Text::TypedTextTidied) +
                   "\n\nTranslation: line breaks have become spaces, tabs have become spaces, other control "
                   "characters have been left out");
        Enter("A\tB\r\nC\x03");
        EXPECT_EQ(Typed().toPlainText(), "A B C");
        EXPECT_EQ(Shown().first(), Counter(2));
        Click(kNext);
        Enter("three");
        Enter("four", kPrevious);
        EXPECT_THAT(Shown(), ElementsAre(Counter(3), "Already running", "three"));
        Enter("-3", kPrevious);
        Enter("", kPrevious);
        EXPECT_THAT(Entries("List1"), ElementsAre("*one", "A B C", "-3"));
        EXPECT_EQ(Find<QGroupBox>(*window, "Frame2").title(), "Already translated (3)");

        List("List1").setCurrentRow(2);
        EXPECT_THAT(Shown(), ElementsAre(Counter(3), "Already running", "-3"));
        Click(kNext);
        EXPECT_THAT(Shown(), ElementsAre(Counter(4), Tr(Text::SaveAsBusy), ""));
    });
    EXPECT_THAT(translations.Phrases(frisian), ElementsAre("one", "A B C", "-3"));
}

// Pasted into the target or the name, line breaks and tabs are tidied and shown before the walk begins.
TEST_F(TranslationWizard, TheLanguageAndTheNameAreTidiedBeforeTheyAreStored) {
    InWizard([&] {
        Box("Text2").setText("Frysk\n");
        Box("Text1").setText("Anna\tde Vries");
        user.Reads("\n\nInto: line breaks have become spaces\nYour name: tabs have become spaces");
        Click(kStart);
        EXPECT_EQ(Box("Text2").text() + '|' + Box("Text1").text(), "Frysk |Anna de Vries");
        EXPECT_TRUE(Box("Text2").isEnabled());
        EXPECT_FALSE(translations.FirstFrom("English"));
        Click(kStart);
        Enter("one");
    });
    EXPECT_EQ(translations.Find("English", "Frysk ")->TranslatedBy, "Anna de Vries");
    EXPECT_THAT(translations.Phrases({"English", "Frysk ", "Anna de Vries"}), ElementsAre("one"));
}

TEST_F(TranslationWizard, ATextThatCouldNotBeStoredStaysInItsBox) {
    InWizard([&] {
        Box("Text2").setText("Frysk");
        Click(kStart);
        const FullDisk full(10);
        user.Answers("", Answer::Yes);
        Enter("one");
        EXPECT_THAT(Shown(), ElementsAre(Counter(1), "View", "one"));
    });
}

TEST_F(TranslationWizard, AnOlderExportIsReplacedOnlyByAWholeNewOne) {
    Language shortest = LanguageTable();
    shortest.texts.resize(static_cast<int>(Text::TranslationSavedTitle));
    UseLanguage(shortest);
    for (int n = 1; n <= PhraseCount(); ++n) translations.Store(frisian, n, "tekst", "text");
    WriteFile(exported, "older");

    InWizard([&] {
        Click(kStart);
        user.Reads("Thank you").Chooses("");
        Click(kNext);
        user.Reads("Thank you").Chooses(exported).Answers("already exists", Answer::No);
        Click(kNext);

        std::optional<FullDisk> full;
        user.In("", [&](QWidget& thanks) {
            full.emplace(500);
            thanks.close();
        });
        user.Chooses(exported).Answers("already exists", Answer::Yes).Reads("could not be saved");
        Click(kNext);
        full.reset();
        EXPECT_EQ(ReadFile(exported), "older");
        EXPECT_TRUE(window->isVisible());

        user.Reads("Thank you")
            .Chooses(exported)
            .Answers("already exists", Answer::Yes)
            .Reads("has been saved");
        Click(kNext);
    });
    EXPECT_EQ(RowsOf(exported).size(), PhraseCount() + 1);
}

}  // namespace
}  // namespace tavu
