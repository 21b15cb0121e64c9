#include "saveas/apply_template.h"

#include "cancelling_progress.h"
#include "picture/decoder.h"
#include "platform/safe_file.h"
#include "services/language.h"
#include "support/scripted_user.h"
#include "support/test_installation.h"
#include "support/test_pictures.h"
#include "support/testing.h"

namespace tavu {
namespace {

class ApplyTemplate : public testing::Test {
protected:
    ApplyTemplate() {
        MakeInstallation();
        for (const char* name : {"a.jpg", "b.bmp", "c.gif"}) WritePicture(in + name, {64, 48});
    }

    JobOutcome ToFolder(Progress&& progress = {}) { return ApplyTemplateToFolder(recipe, in, out, progress); }
    void AskFor(const QString& width, const QString& height) {
        recipe.TargetWidth = width;
        recipe.TargetHeight = height;
    }
    static QSize SizeOf(const QString& path) { return LoadPicture(path).size(); }

    const QString in = InHome("in/");
    const QString out = InHome("out/");
    const QString apply_to_all = "all remaining photos";
    SaveTemplate recipe{.KeepOriginalSize = false, .TargetWidth = "32", .TargetHeight = "32"};
    ScriptedUser user;
};

TEST_F(ApplyTemplate, WritesOnePhotoBesideItselfAsTheTemplateSays) {
    recipe.FileNameSuffix = "_s";
    EXPECT_EQ(ApplyTemplateToPhoto(recipe, in + "b.bmp").written, QStringList{"b_s.jpg"});
    EXPECT_EQ(SizeOf(in + "b_s.jpg"), QSize(32, 24));

    recipe.TemplateFileType = PictureType::Bitmap;
    recipe.KeepAspectRatio = false;
    AskFor("100", "10");  // only one side grows: no question
    ApplyTemplateToPhoto(recipe, in + "b.bmp");
    EXPECT_EQ(SizeOf(in + "b_s.bmp"), QSize(100, 10));

    AskFor("100", "100");
    user.Answers("b_s.bmp already exists", Answer::No);
    EXPECT_TRUE(ApplyTemplateToPhoto(recipe, in + "b.bmp").written.isEmpty());
    user.Answers("already exists", Answer::Yes).Answers("b.bmp has a resolution of only 64x48", Answer::No);
    ApplyTemplateToPhoto(recipe, in + "b.bmp");
    EXPECT_EQ(ReadFile(in + "b_s.bmp"), ReadFile(in + "b.bmp"));

    user.Answers("new⏎line.bmp has a resolution of only 64x48", Answer::No);
    ApplyTemplateToPhoto(recipe, WritePicture(in + "new\nline.bmp", {64, 48}));
}

TEST_F(ApplyTemplate, IsBusyWhileItLetsTimersTick) {
    bool busy_in_tick = false;
    QTimer::singleShot(0, [&] { busy_in_tick = TemplateBusy(); });
    EXPECT_EQ(ApplyTemplateToPhoto(recipe, in + "missing.jpg").unreadable, QStringList{"missing.jpg"});
    EXPECT_TRUE(busy_in_tick);
    EXPECT_FALSE(TemplateBusy());
}

TEST_F(ApplyTemplate, AnUnusableSizeOrSuffixWritesNothing) {
    for (const char* width : {"", "0", "-5", "wide", "80x"}) {
        AskFor(width, "600");
        user.Reads(Tr(Text::InvalidSize));
        EXPECT_TRUE(ToFolder().stopped);
    }
    // Each limit is named: a side too long for a JPEG, or too many pixels in all.
    const std::tuple<const char*, const char*, Text> too_large[] = {
        {"7001", "5000", Text::ResolutionTooHigh},
        {"99999999999999999999", "5000", Text::SideTooLong},
        {"66000", "10", Text::SideTooLong},
        {"10", "65501", Text::SideTooLong}};
    for (const auto& [width, height, reason] : too_large) {
        AskFor(width, height);
        user.Reads(Tr(reason));
        EXPECT_TRUE(ApplyTemplateToPhoto(recipe, in + "b.bmp").stopped) << width << 'x' << height;
    }
    recipe.KeepOriginalSize = true;
    recipe.FileNameSuffix = "/../escaped";
    MakeFolder(out + "a");
    EXPECT_EQ(ToFolder().failed.size(), 3);
    EXPECT_TRUE(ListPictures(out).isEmpty());
    EXPECT_EQ(ListPictures(in).size(), 3);
}

TEST_F(ApplyTemplate, TheOverwriteAnswerCanApplyToAll) {
    const QStringList all{"a.jpg", "b.jpg", "c.jpg"};
    EXPECT_EQ(ToFolder().written, all);
    user.Answers("a.jpg", Answer::Yes).Answers(apply_to_all, Answer::Yes);
    EXPECT_EQ(ToFolder().written, all);
    user.Answers("a.jpg", Answer::No).Answers(apply_to_all, Answer::Yes);
    EXPECT_EQ(ToFolder().written, QStringList());
    user.Answers("a.jpg", Answer::Yes).Answers(apply_to_all, Answer::No).Answers("b.jpg", Answer::Cancel);
    EXPECT_EQ(ToFolder().written, QStringList{"a.jpg"});
    recipe.AskBeforeOverwrite = false;
    EXPECT_EQ(ToFolder().written, all);
}

TEST_F(ApplyTemplate, TheEnlargeAnswerCanApplyToAll) {
    recipe.AskBeforeOverwrite = false;
    AskFor("128", "128");
    const auto widths = [&] {
        QList<int> found;
        for (const QString& name : ToFolder().written) found << SizeOf(out + name).width();
        return found;
    };
    user.Answers("(128x128) ?", Answer::Yes).Answers(apply_to_all, Answer::Yes);
    EXPECT_EQ(widths(), (QList{128, 128, 128}));
    user.Answers("a.jpg", Answer::No).Answers(apply_to_all, Answer::Yes);
    EXPECT_EQ(widths(), (QList{64, 64, 64}));
    user.Answers("a.jpg", Answer::No).Answers(apply_to_all, Answer::No);
    user.Answers("b.bmp", Answer::Yes).Answers("c.gif", Answer::No);
    EXPECT_EQ(widths(), (QList{64, 128, 64}));
}

TEST_F(ApplyTemplate, CancelAsksAndKeepsWhatIsWritten) {
    const QString question = Tr(Text::StopProcessingQuestion);
    user.Answers(question, Answer::No).Answers(question, Answer::Yes);
    EXPECT_TRUE(ToFolder(CancellingProgress({"a.jpg", "c.gif"})).stopped);
    EXPECT_EQ(ListPictures(out), (QStringList{"a.jpg", "b.jpg"}));
}

TEST_F(ApplyTemplate, GoesOnAfterAFailureAndLeavesTheOldFile) {
    WriteFile(in + "a.jpg", "damaged");
    JobOutcome outcome = ToFolder();
    EXPECT_EQ(outcome.unreadable, QStringList{"a.jpg"});
    EXPECT_TRUE(outcome.failed.isEmpty());
    EXPECT_FALSE(outcome.write_failed);

    const QByteArray old = ReadFile(out + "b.jpg");
    recipe.AskBeforeOverwrite = false;
    const FullDisk full(100);
    outcome = ToFolder();
    EXPECT_EQ(outcome.failed, (QStringList{"b.jpg", "c.jpg"}));
    EXPECT_EQ(outcome.unreadable, QStringList{"a.jpg"});
    EXPECT_TRUE(outcome.write_failed);
    EXPECT_EQ(ReadFile(out + "b.jpg"), old);
}

TEST_F(ApplyTemplate, TwoPhotosWithOneOutputNameBothSurviveAlsoInTheirOwnFolder) {
    recipe.AskBeforeOverwrite = false;
    WritePicture(in + "a.bmp", PlainPicture({64, 64}, Qt::white));
    WritePicture(in + "a_1.gif");
    EXPECT_EQ(ToFolder().written, (QStringList{"a.jpg", "a_2.jpg", "a_1.jpg", "b.jpg", "c.jpg"}));
    EXPECT_EQ(SizeOf(out + "a.jpg"), QSize(32, 32));

    Progress progress;
    ApplyTemplateToFolder(recipe, in, in.chopped(1), progress);
    EXPECT_EQ(SizeOf(in + "a.jpg"), QSize(32, 24));
    EXPECT_EQ(SizeOf(in + "a_2.jpg"), QSize(32, 32));
}

TEST_F(ApplyTemplate, APhotoIsReadBeforeAnothersOutputReplacesIt) {
    recipe = {.FileNameSuffix = "_s", .AskBeforeOverwrite = false};
    WritePicture(in + "a_s.jpg", {20, 10});
    WritePicture(in + "a_s_s.jpg", {10, 20});
    Progress progress;
    ApplyTemplateToFolder(recipe, in, in, progress);
    EXPECT_EQ(SizeOf(in + "a_s.jpg"), QSize(64, 48));
    EXPECT_EQ(SizeOf(in + "a_s_s.jpg"), QSize(20, 10));
    EXPECT_EQ(SizeOf(in + "a_s_s_s.jpg"), QSize(10, 20));
}

}  // namespace
}  // namespace tavu
