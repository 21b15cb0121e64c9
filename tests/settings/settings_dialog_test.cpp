// What OK and Cancel store, and what the desktop shows afterwards.
#include <QTabWidget>
#include <QTest>

#include "dialog_fixture.h"
#include "platform/registry.h"
#include "platform/safe_file.h"
#include "recordfile/lees_schrijf.h"
#include "saveas/save_template.h"
#include "services/contacts.h"
#include "services/context_menu.h"
#include "services/language.h"
#include "services/product.h"

namespace tavu {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

class SettingsDialog : public DialogFixture {
protected:
    void ClickAllTypes() const {
        for (const char* box : {"Check2", "Check3", "Check4"}) Click(box);
    }

    Settings& settings = state.settings;
};

TEST_F(SettingsDialog, TheFirstStartTakesThePicturesOverAndUntickingGivesThemBack) {
    const QString paint = InstallOtherProgram("paint");
    ChooseDefault("image/gif", paint);
    const QString mime_apps = InHome(".config/mimeapps.list");
    const QByteArray lines_before = ReadFile(mime_apps);
    const QStringList types{kJpeg, "image/bmp", "image/gif"};
    const QStringList defaults_before{DefaultEntry(types[0]), DefaultEntry(types[1]), paint};

    state.FirstStartFlag = true;
    Visit([] {}, kOk);
    for (const QString& type : types) {
        EXPECT_THAT(DefaultCaption(type).toStdString(), testing::EndsWith("Tavu"));
        EXPECT_THAT(OpenWithCaptions(type),
                    IsSupersetOf({"album", "paint", "Tavu: Save Photo As", "Open with Tavu",
                                  "Tavu: Set Photo as Wallpaper", "Tavu: E-mail Photo",
                                  "Tavu: Start Slideshow", "Tavu: Save As (Internet & E-mail)"}));
    }

    state.FirstStartFlag = false;
    Visit([&] { ClickAllTypes(); }, kOk);
    for (int i = 0; i < types.size(); ++i) {
        EXPECT_FALSE(settings.TakenOver(kPictureTypes.at(i)));
        EXPECT_EQ(DefaultEntry(types[i]), defaults_before[i]);
        EXPECT_THAT(OpenWithCaptions(types[i]), IsSupersetOf({"album", "paint", "Open with Tavu"}));
    }

    Visit(
        [&] {
            for (const char* box : {"Check11", "Check12", "Check13", "Check14", "Check15", "Command2"})
                Click(box);
        },
        kOk);
    EXPECT_EQ(ReadFile(mime_apps).trimmed(), lines_before.trimmed());
}

TEST_F(SettingsDialog, AnotherLanguageLeavesNoVerbUnderAnOldCaption) {
    Visit([] {}, kOk);
    Visit(
        [&] {
            EXPECT_EQ(Combo("Combo1").currentText(), "English");
            EXPECT_EQ(Label("Label26"), "Translated by Kestrane");
            Combo("Combo1").setCurrentText("Nederlands");
            for (const char* box : {"Check2", "Check11", "Check15"}) Click(box);
        },
        kOk);
    EXPECT_EQ(settings.Language(), "Nederlands");
    EXPECT_EQ(Tr(Text::Cancel), "Annuleren");
    EXPECT_THAT(
        OpenWithCaptions(kJpeg),
        UnorderedElementsAre("album", "Tavu: Foto opslaan als", "Openen met Tavu", "Tavu: Foto e-mailen",
                             "Tavu: Afdrukken", "Tavu: Opslaan Als (Internet & E-mail)"));
    EXPECT_FALSE(ReadFile(RegistryFile()).contains("Save Photo As"));
}

TEST_F(SettingsDialog, EachTickBoxIsStoredUnderItsOwnKey) {
    const std::pair<const char*, std::function<bool()>> boxes[] = {
        {"Check1", [&] { return settings.StoreTurns() && state.RotateSaveSetting; }},
        {"Check2", [&] { return settings.TakenOver(PictureType::Jpeg); }},
        {"Check3", [&] { return settings.TakenOver(PictureType::Bitmap); }},
        {"Check4", [&] { return settings.TakenOver(PictureType::Gif); }},
        {"Check5", [&] { return settings.AskBefore().deleting; }},
        {"Check6", [&] { return settings.AskBefore().editing; }},
        {"Check7", [&] { return settings.AskBefore().printing; }},
        {"Check11", [&] { return settings.VerbShown(Verb::Wallpaper); }},
        {"Check12", [&] { return settings.VerbShown(Verb::SaveAs); }},
        {"Check13", [&] { return settings.VerbShown(Verb::Open); }},
        {"Check14", [&] { return settings.VerbShown(Verb::Email); }},
        {"Check15", [&] { return settings.VerbShown(Verb::Slideshow); }},
        {"Check16", [&] { return settings.SlideshowManual(); }},
        {"Check17", [&] { return settings.StartInLastFolder(); }},
    };
    for (const auto& box : boxes) {
        const bool before = box.second();
        Visit(
            [&] {
                for (const auto& [name, stored] : boxes)
                    EXPECT_EQ(Button(name).isChecked(), stored()) << name;
                Click(box.first);
            },
            kOk);
        EXPECT_NE(box.second(), before) << box.first;
    }
}

TEST_F(SettingsDialog, TextsAreStoredAsTypedAndCanBeEmptied) {
    Visit(
        [&] {
            Box("Text7").setText("+3");
            Box("Text5").setText("-smtp.example.nl");
            Box("Text6").setText("zoë@example.nl");
            Combo("Combo3").setCurrentText(kDeliveredTemplate);
        },
        kOk);
    EXPECT_THAT((QStringList{settings.SlideshowSeconds(), settings.SmtpServer(), settings.EmailAddress(),
                             settings.MailTemplate()}),
                ElementsAre("+3", "-smtp.example.nl", "zoë@example.nl", kDeliveredTemplate));

    Visit(
        [&] {
            Box("Text5").clear();
            Combo("Combo3").setCurrentIndex(0);
        },
        kOk);
    EXPECT_THAT((QStringList{settings.SlideshowSeconds(), settings.SmtpServer(), settings.EmailAddress(),
                             settings.MailTemplate()}),
                ElementsAre("+3", "", "zoë@example.nl", ""));
}

// A settings file of an older build may lack whole sections: OK writes them, and says nothing.
TEST_F(SettingsDialog, OkWritesTheSectionsAndRecordsThatTheFileLacks) {
    LeesSchrijf store(ProductHeader());
    for (const char* section : {"KOPPELING", "EMAIL", "SLIDESHOW"}) {
        ASSERT_TRUE(store.VerwijderN(folder + "Settings.dat", section, "INDEX", "1"));
    }
    Visit(
        [&] {
            Click("Check3");
            Box("Text5").setText("smtp.example.nl");
            Box("Text7").setText("5");
        },
        kOk);
    EXPECT_TRUE(settings.TakenOver(PictureType::Bitmap));
    EXPECT_FALSE(settings.TakenOver(PictureType::Jpeg));
    EXPECT_EQ(settings.SmtpServer(), "smtp.example.nl");
    EXPECT_EQ(settings.SlideshowSeconds(), "5");
    const QByteArray text = ReadFile(folder + "Settings.dat");
    for (const char* section : {"[KOPPELING]", "[EMAIL]", "[SLIDESHOW]"}) EXPECT_TRUE(text.contains(section));
    EXPECT_EQ(DefaultCaption("image/bmp"), "Open with Tavu");
}

// A record file holds single lines without tabs: what was pasted is tidied and shown before it is stored.
TEST_F(SettingsDialog, PastedLineBreaksAndTabsAreTidiedAndShownBeforeOk) {
    const std::tuple<const char*, const char*, std::function<QString()>> cases[] = {
        {"Text5", "Outgoing mail server (SMTP)", [&] { return settings.SmtpServer(); }},
        {"Text6", "Your e-mail address", [&] { return settings.EmailAddress(); }},
        {"Text7", "Time between photos", [&] { return settings.SlideshowSeconds(); }},
    };
    for (const auto& [box, label, stored] : cases) {
        const QString before = stored();
        Visit(
            [&] {
                Find<QTabWidget>(*window, "SSTab1").setCurrentIndex(0);
                Box(box).setText("two\nlines\tand\r\nthree\x03");
                user.Reads(QString(label) +
                           ": line breaks have become spaces, tabs have become spaces, other control "
                           "characters have been left out");
                Click(kOk);
                EXPECT_EQ(stored(), before) << box;
                EXPECT_EQ(Box(box).text(), "two lines and three") << box;
                EXPECT_TRUE(Box(box).isVisible()) << box;
            },
            kOk);
        EXPECT_EQ(stored(), "two lines and three") << box;
    }
}

TEST_F(SettingsDialog, AContactIsAskedAgainWhenItHadToBeTidied) {
    Visit(
        [&] {
            user.Types("Anna\nde Vries")
                .Reads("\nName: line breaks have become spaces")
                .Types("Anna de Vries");
            user.Types("\ta@example.nl\r\n")
                .Reads("\nE-mail address: line breaks have become spaces, tabs have become spaces")
                .Types("a@example.nl");
            Click("Command9");
            EXPECT_THAT(Entries("List2"), ElementsAre("*Anna de Vries (a@example.nl)"));
        },
        kCancel);
    EXPECT_THAT(Contacts(folder).All(), ElementsAre(Contact{"Anna de Vries", "a@example.nl"}));
}

TEST_F(SettingsDialog, AProgramOrFolderWhoseNameHoldsALineBreakIsNotTaken) {
    const QString editor = InHome("tools/my\npaint");
    WriteFile(editor, "");
    ASSERT_TRUE(MakeFolderTree(InHome("two\nlines")));
    Visit(
        [&] {
            // Told with the marks that show where the line breaks.
            user.Chooses(editor)
                .Reads(Tr(Text::PathNotStorable) + "\n" + InHome("tools/my⏎paint"))
                .Chooses(InHome("two\nlines"))
                .Reads(Tr(Text::PathNotStorable) + "\n" + InHome("two⏎lines"));
            for (const char* button : {"Command6", "Command13"}) Click(button);
            EXPECT_EQ(Label("Label10"), "Edit with:");
            EXPECT_EQ(Label("Label24"), "");
        },
        kOk);
    EXPECT_EQ(settings.Editor(PictureType::Jpeg), "");
    EXPECT_EQ(settings.OpenFolder(), "");
}

TEST_F(SettingsDialog, CancelKeepsOnlyTheEditorsAndTheFolder) {
    const QString editor = InHome("tools/my paint");
    WriteFile(editor, "");
    Visit(
        [&] {
            Combo("Combo2").setCurrentIndex(1);
            user.Chooses(editor).Chooses("").Chooses(InHome("tools")).Chooses("");
            for (const char* button : {"Command6", "Command6", "Command13", "Command13"}) Click(button);
            EXPECT_EQ(Label("Label10"), "Edit with: my paint");
            EXPECT_EQ(Label("Label24"), InHome("tools"));
            Combo("Combo2").setCurrentIndex(0);
            EXPECT_EQ(Label("Label10"), "Edit with:");
            EXPECT_FALSE(Button("Command5").isEnabled());

            Combo("Combo1").setCurrentText("Nederlands");
            Box("Text5").setText("smtp.example.nl");
            Click("Check1");
            ClickAllTypes();
        },
        kCancel);
    EXPECT_EQ(settings.Editor(PictureType::Bitmap), editor);
    EXPECT_EQ(state.EditorByType[PictureType::Bitmap], editor);
    EXPECT_EQ(settings.OpenFolder(), InHome("tools"));
    EXPECT_FALSE(state.RotateSaveSetting);
    EXPECT_THAT(OpenWithCaptions(kJpeg), ElementsAre("album"));

    Visit(
        [&] {
            Combo("Combo2").setCurrentIndex(1);
            for (const char* clear : {"Command5", "Command14"}) {
                Click(clear);
                EXPECT_FALSE(Button(clear).isEnabled());
            }
        },
        kCancel);
    EXPECT_EQ(state.EditorByType[PictureType::Bitmap], "");
    EXPECT_EQ(ReadFile(folder + "Settings.dat"), ReadFile(TAVU_DEFAULTS_DIR "Settings.dat"));
}

// A window that can grow gets a resize handle from the window manager, under the buttons.
TEST_F(SettingsDialog, KeepsOneSizeThatHoldsEveryTabWhole) {
    Visit(
        [&] {
            const QSize size = window->size();
            EXPECT_EQ(window->minimumSize(), window->maximumSize());
            auto& tabs = Find<QTabWidget>(*window, "SSTab1");
            for (int tab = 0; tab < tabs.count(); ++tab) {
                tabs.setCurrentIndex(tab);
                QApplication::processEvents();
                EXPECT_EQ(window->size(), size);
                EXPECT_TRUE(tabs.widget(tab)->size().expandedTo(tabs.widget(tab)->minimumSizeHint()) ==
                            tabs.widget(tab)->size())
                    << tab;
            }
        },
        kCancel);
}

TEST_F(SettingsDialog, ForContactsOnlyTheEmailTabIsUsedAndStored) {
    state.FirstStartFlag = true;
    Visit(
        [&] {
            const auto& tabs = Find<QTabWidget>(*window, "SSTab1");
            for (int tab = 0; tab < tabs.count(); ++tab) EXPECT_EQ(tabs.isTabEnabled(tab), tab == 3);
            EXPECT_TRUE(List("List2").isVisible());
            Box("Text6").setText("anna@example.nl");
        },
        kOk, SettingsMode::ContactsOnly);
    EXPECT_EQ(settings.EmailAddress(), "anna@example.nl");
    EXPECT_FALSE(settings.TakenOver(PictureType::Jpeg));
    EXPECT_THAT(OpenWithCaptions(kJpeg), ElementsAre("album"));
}

TEST_F(SettingsDialog, ContactsAreAddedChangedAndDeletedAtOnce) {
    Visit(
        [&] {
            EXPECT_FALSE(Button("Command10").isEnabled());
            user.Types("").Types("Nobody").Types("");
            user.Types("Anna").Types("a@x").Types("Bob (work)").Types("b@x").Types("Cas").Types("c@x");
            for (int i = 0; i < 5; ++i) Click("Command9");
            EXPECT_THAT(Entries("List2"), ElementsAre("Anna (a@x)", "Bob (work) (b@x)", "*Cas (c@x)"));

            List("List2").setCurrentRow(1);
            user.Types("+31").Types("-b@x").Answers("contact: +31 from", Answer::No);
            Click("Command10");
            Click("Command11");
        },
        kCancel);
    Visit(
        [&] {
            EXPECT_THAT(Entries("List2"), ElementsAre("*Anna (a@x)", "+31 (-b@x)", "Cas (c@x)"));
            List("List2").setCurrentRow(1);
            for (const QStringList& left : {QStringList{"Anna (a@x)", "*Cas (c@x)"}, {"*Anna (a@x)"}, {}}) {
                user.Answers("delete", Answer::Yes);
                Click("Command11");
                EXPECT_EQ(Entries("List2"), left);
            }
            EXPECT_FALSE(Button("Command11").isEnabled());
        },
        kCancel);
}

// Contacts.dat and Templates.dat may have been edited by hand, so their names are shown with the marks of
// what would steer the text, and are still found, chosen and stored whole.
TEST_F(SettingsDialog, NamesFromTheRecordFilesAreShownWithTheirMarksAndKeptWhole) {
    Templates(folder).Add({.TemplateName = "Web\u202Esmall"});
    Contacts(folder).Add({"Ann\u2067", "a@x"});
    Visit(
        [&] {
            EXPECT_THAT(Entries("List1"), ElementsAre("*Web\uFFFDsmall", kDeliveredTemplate));
            List("List1").setCurrentRow(1);
            List("List1").setCurrentRow(0);
            EXPECT_TRUE(Button("Command2").isEnabled());
            EXPECT_EQ(Box("Text1").text(), "Web\u202Esmall");

            QComboBox& mail_template = Combo("Combo3");
            mail_template.setCurrentIndex(mail_template.findText("Web\uFFFDsmall"));

            EXPECT_THAT(Entries("List2"), ElementsAre("*Ann\uFFFD (a@x)"));
            user.Answers(": Ann\uFFFD ", Answer::Yes);
            Click("Command11");
            EXPECT_THAT(Entries("List2"), testing::IsEmpty());
        },
        kOk);
    EXPECT_EQ(settings.MailTemplate(), "Web\u202Esmall");
    EXPECT_THAT(Contacts(folder).All(), testing::IsEmpty());
}

TEST_F(SettingsDialog, ADesktopThatCannotBeChangedIsReportedOnce) {
    ASSERT_TRUE(MakeFolderTree(InHome(".config/mimeapps.list")));
    state.FirstStartFlag = true;
    Visit([&] { user.Reads("could not be saved"); }, kOk);
}

TEST_F(SettingsDialog, SettingsThatCannotBeWrittenAreReportedOnce) {
    // The first visit brings the desktop up to date, so that only Settings.dat has to grow afterwards.
    Visit([] {}, kOk);
    for (const char* language : {"English", "Nederlands"}) {
        std::optional<FullDisk> full;
        Visit(
            [&] {
                Combo("Combo1").setCurrentText(language);
                for (const char* box : {"Check1", "Check5", "Check16", "Check17"}) Click(box);
                Box("Text5").setText("mail.example");
                user.Answers("foutcode", Answer::Yes);
                full.emplace(0);
                Click(kOk);
                EXPECT_TRUE(window->isVisible()) << "OK closed as though it had stored";
                full.reset();
            },
            kCancel);
        EXPECT_EQ(state.RotateSaveSetting, settings.StoreTurns());
        EXPECT_EQ(LanguageTable().name, "English");
    }
}

TEST_F(SettingsDialog, TheLinkOpensThePageWithLanguagesByMouseAndByKeyboard) {
    const FakeProgram opener("xdg-open");
    Visit(
        [&] {
            auto& link = Find<QLabel>(*window, "Label25");
            QTest::mouseClick(&link, Qt::LeftButton);
            EXPECT_THAT(opener.TakeArguments(), ElementsAre(kLanguagesSite));

            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            Button("Command1").setFocus();  // the translation wizard's, just before it
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), &link);
            QTest::keyClick(&link, Qt::Key_Return);
            EXPECT_THAT(opener.TakeArguments(), ElementsAre(kLanguagesSite));
            EXPECT_TRUE(window->isVisible()) << "Return on the link is not the dialog's";
        },
        kCancel);
}

TEST_F(SettingsDialog, FitsASmallScreenInBothLanguages) {
    settings.SetOpenFolder(QString("/long").repeated(60));
    settings.SetEditor(PictureType::Jpeg, QString("long").repeated(60));
    for (const char* language : {"English", "Nederlands"}) {
        UseLanguage(ReadLanguage(state.installation.LanguageFolder, language));
        Visit([&] { EXPECT_TRUE(QRect(0, 0, 1000, 680).contains(window->rect())) << language; }, kCancel);
    }
}

}  // namespace
}  // namespace tavu
