// Copying the selection into a folder, and saving it as a collection file.
#include <QMessageBox>

#include "platform/text_coding.h"
#include "selection_fixture.h"
#include "services/language.h"

namespace tavu {
namespace {

using Kind = SelectionJob::Kind;

struct CopyAndBundle : SelectionFixture {
    void PutOldFiles() {
        for (const QString& name : ListFiles(folder)) KillFile(folder + name);
        for (const QString& name : old.keys()) WriteFile(folder + name, old[name]);
    }

    const QString folder = InHome("target/");
    const Files old{{"a;1.jpg", "old"}, {"b.bmp", "old"}};
};

TEST_F(CopyAndBundle, CopyingNeedsNoServerAndProposesNoTemplate) {
    state.settings.SetSmtpServer("");
    state.settings.SetMailTemplate("Internet & E-mail");
    user.In("Form6", [](QWidget& window) {
        EXPECT_TRUE(Find<QRadioButton>(window, "Option2").isHidden());
        Clicks("Command1")(window);
    });
    Run(Kind::Copy, folder);
    EXPECT_EQ(FilesIn(folder), photos);

    user.In("Form6", Chooses(kScaled));
    Run(Kind::Copy, InHome("scaled/").chopped(1));
    EXPECT_EQ(FilesIn(InHome("scaled/")).keys(), scaled_names);
}

TEST_F(CopyAndBundle, NothingIsOverwrittenWithoutAYes) {
    using enum Answer;
    const std::pair<QList<Answer>, QStringList> cases[] = {
        {{Yes, Yes}, {"a;1.jpg", "b.bmp", "写真.gif"}},
        {{No, Yes}, {"写真.gif"}},
        {{No, No, Yes}, {"b.bmp", "写真.gif"}},
        {{Cancel}, {}},
    };
    for (const auto& [answers, copied] : cases) {
        PutOldFiles();
        user.In("Form6", Chooses(kAsTheyAre));
        for (int i = 0; i < answers.size(); ++i)
            user.Answers(i == 1 ? "for all" : "already exists", answers[i]);
        Run(Kind::Copy, folder);
        Files expected = old;
        for (const QString& name : copied) expected[name] = photos[name];
        EXPECT_EQ(FilesIn(folder), expected);
    }
}

TEST_F(CopyAndBundle, CopyingStopsOnlyAfterAYes) {
    user.In("Form6", Chooses(kAsTheyAre))
        .In("Form4", Clicks("Command1"))
        .Answers("stop copying", Answer::Yes);
    Run(Kind::Copy, folder);
    EXPECT_LT(FilesIn(folder).size(), photos.size());

    user.In("Form6", Chooses(kAsTheyAre)).In("Form4", Clicks("Command1")).Answers("stop copying", Answer::No);
    Run(Kind::Copy, InHome("second/"));
    EXPECT_EQ(FilesIn(InHome("second/")), photos);
}

TEST_F(CopyAndBundle, AFullDiskCostsNoOldFileAndIsToldOnce) {
    PutOldFiles();
    WriteFile(InHome("old.Tavu"), "old");
    photos["写真.gif"] = ReadFile(WritePicture(at.MailFolder + "写真.gif"));
    const FullDisk full(photos["b.bmp"].size() - 1);  // the other two fit

    user.In("Form6", Chooses(kAsTheyAre)).Answers("exists", Answer::Yes).Answers("for all", Answer::Yes);
    user.Reads("could not be written:\nb.bmp");
    Run(Kind::Copy, folder);
    photos["b.bmp"] = "old";
    EXPECT_EQ(FilesIn(folder), photos);

    user.In("Form6", Chooses(kAsTheyAre)).Reads("could not be written:\nold.Tavu");
    Run(Kind::Bundle, InHome("old.Tavu"));
    EXPECT_EQ(ReadFile(InHome("old.Tavu")), "old");
}

TEST_F(CopyAndBundle, ABundleReplacesTheOldCollection) {
    WriteFile(InHome("trip.Tavu"), "old");
    user.In("Form6", Chooses(kAsTheyAre));
    Run(Kind::Bundle, InHome("trip.Tavu"));
    EXPECT_EQ(FilesInCollection(InHome("trip.Tavu")), photos);
}

// A collection's list cannot hold such a name; the photo is named with the reason, and the rest is kept.
TEST_F(CopyAndBundle, APhotoWhoseNameCannotBeStoredIsNamedWithTheReason) {
    WritePicture(at.MailFolder + "line\nbreak.jpg");
    user.In("Form6", Chooses(kAsTheyAre))
        .Reads(
            "Left out of the collection, since their names hold a line break, a tab or another control "
            "character:\n" +
                ShownName("line\nbreak.jpg"),
            [](QWidget& box) {
                // The collection was written: a warning, not an error.
                EXPECT_EQ(static_cast<QMessageBox&>(box).icon(), QMessageBox::Warning);
                EXPECT_EQ(box.windowTitle(), Tr(Text::CollectionNameTitle));
            });
    Run(Kind::Bundle, InHome("trip.Tavu"));
    EXPECT_EQ(FilesInCollection(InHome("trip.Tavu")), photos);
}

}  // namespace
}  // namespace tavu
