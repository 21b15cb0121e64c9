// The template tab: what its three buttons write, and the verbs that follow.
#include <QSlider>

#include "dialog_fixture.h"
#include "saveas/save_template.h"

namespace tavu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class TemplateTab : public DialogFixture {
protected:
    static constexpr const char* kAdd = "Command8";
    static constexpr const char* kChange = "Command7";
    static constexpr const char* kDelete = "Command2";

    // The names in the templates' verbs.
    static QStringList InMenu() {
        const QString prefix = "Tavu: Save As (";
        QStringList names = OpenWithCaptions(kJpeg).filter(prefix);
        for (QString& name : names) name = name.sliced(prefix.size()).chopped(1);
        return names;
    }

    void Press(const char* button, const QString& name) {
        Box("Text1").setText(name);
        Click(button);
    }

    Templates templates{folder};
};

TEST_F(TemplateTab, ShowsTheStoredQualityWhileATypeProposesItsOwn) {
    templates.Add({"Plain", PictureType::Bitmap, 100, true});
    Visit(
        [&] {
            const auto& slider = Find<QSlider>(*window, "Slider1");
            EXPECT_FALSE(slider.isEnabled() || Box("Text3").isEnabled());
            List("List1").setCurrentRow(1);
            EXPECT_EQ(Label("Label7"), "Quality (75):");
            EXPECT_TRUE(slider.isEnabled() && Box("Text3").isEnabled());
            Click("Option2");
            EXPECT_EQ(Label("Label7"), "Quality (100):");
            Click("Option1");
            EXPECT_EQ(Label("Label7"), "Quality (60):");
        },
        kCancel);
}

TEST_F(TemplateTab, StoresWhatWasTypedOnAddingAndOnChanging) {
    const SaveTemplate delivered = templates.All().first();
    Visit(
        [&] {
            Box("Text2").setText("-small");
            Press(kAdd, "+31");
            EXPECT_THAT(Entries("List1"), ElementsAre("*+31", kDeliveredTemplate));
            EXPECT_EQ(templates.Find("+31"), (SaveTemplate{"+31", PictureType::Jpeg, 75, false, "800", "600",
                                                           true, "-small", true, true}));

            for (const char* choice : {"Check10", "Check9", "Option2", "Option3"}) Click(choice);
            Box("Text2").setText("+1");
            Box("Text3").clear();
            Press(kChange, "*2");
            EXPECT_EQ(Combo("Combo3").itemText(1), "*2");
        },
        kCancel);
    EXPECT_THAT(templates.All(), ElementsAre(SaveTemplate{"*2", PictureType::Bitmap, 100, true, "", "600",
                                                          false, "+1", true, false},
                                             delivered));
    EXPECT_THAT(InMenu(), ElementsAre("*2"));
}

TEST_F(TemplateTab, RefusesWhatCannotBeUsedAndWritesNothing) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Text1", "", "Enter a name"},
        {"Text1", "  ", "Enter a name"},
        {"Text1", "internet & e-mail", "already exists"},
        {"Text2", "a/b", "cannot contain"},
        {"Text3", "", "whole numbers"},
        {"Text3", "0", "whole numbers"},
        {"Text4", "-5", "whole numbers"},
        {"Text4", "1.5", "whole numbers"},
        {"Text4", "999999", "too high"},
        {"Text1", "Two\nLines", "Name: line breaks have become spaces"},
        {"Text2", "\t-small", "File name suffix: tabs have become spaces"},
        {"Text3", "8\r\n00", "Width: line breaks have become spaces"},
    };
    templates.Add({"Mine", PictureType::Jpeg, 60, false, "80", "60", true, "", true});
    const auto before = FileStampsBelow(InHome(""));
    for (const auto& [box, text, message] : cases) {
        Visit(
            [&, box = box, text = text, message = message] {
                for (const char* button : {kAdd, kChange}) {
                    Box("Text1").setText("New");
                    Box(box).setText(text);
                    user.Reads(message);
                    Click(button);
                }
            },
            kCancel);
    }
    EXPECT_TRUE(FileStampsBelow(InHome("")) == before);
}

// The first press shows the tidied name, the second stores what the user saw.
TEST_F(TemplateTab, APastedLineBreakIsShownAsASpaceBeforeItIsStored) {
    Visit(
        [&] {
            Box("Text1").setText("Two\nLines\x03");
            user.Reads("Name: line breaks have become spaces, other control characters have been left out");
            Click(kAdd);
            EXPECT_EQ(Box("Text1").text(), "Two Lines");
            EXPECT_FALSE(templates.Find("Two Lines"));
            Click(kAdd);
        },
        kCancel);
    EXPECT_TRUE(templates.Find("Two Lines"));
    EXPECT_THAT(InMenu(), ElementsAre("Two Lines"));
}

TEST_F(TemplateTab, TheVerbFollowsEveryChange) {
    Visit(
        [&] {
            Click("Check8");
            Press(kAdd, "Mine");
            EXPECT_THAT(InMenu(), IsEmpty());
            Click("Check8");
            Click(kChange);
            EXPECT_THAT(InMenu(), ElementsAre("Mine"));
            Press(kChange, "MINE");
            EXPECT_THAT(Entries("List1"), ElementsAre("*MINE", kDeliveredTemplate));
            Click("Check8");
            Click(kChange);
            EXPECT_THAT(InMenu(), IsEmpty());
            Click("Check8");
            Click(kChange);
            Click(kDelete);
            EXPECT_THAT(InMenu(), IsEmpty());
        },
        kCancel);
}

TEST_F(TemplateTab, DeletesTheSelectedTemplateWhateverTheNameBoxSays) {
    state.settings.SetMailTemplate(kDeliveredTemplate);
    Visit(
        [&] {
            for (const char* name : {"C", "B", "A"}) Press(kAdd, name);
            List("List1").setCurrentRow(1);
            Press(kDelete, "A");
            EXPECT_THAT(Entries("List1"), ElementsAre("A", "*C", kDeliveredTemplate));
            EXPECT_THAT(InMenu(), UnorderedElementsAre("A", "C"));

            List("List1").setCurrentRow(2);
            Press(kDelete, "");
            EXPECT_THAT(Entries("List1"), ElementsAre("A", "*C"));
            EXPECT_EQ(Combo("Combo3").currentText(), "(none)");

            Click(kDelete);
            Click(kDelete);
            EXPECT_FALSE(Button(kDelete).isEnabled() || Button(kChange).isEnabled());
        },
        kCancel);
    EXPECT_THAT(templates.All(), IsEmpty());
    EXPECT_THAT(InMenu(), IsEmpty());
}

}  // namespace
}  // namespace tavu
