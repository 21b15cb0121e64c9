// The worker of Template, from queued jobs to written photos.
#include <QApplication>
#include <QLabel>

#include "companions/template_window.h"
#include "picture/decoder.h"
#include "platform/safe_file.h"
#include "saveas/save_template.h"
#include "services/context_menu.h"
#include "services/language.h"
#include "services/progress_bar.h"
#include "support/scripted_user.h"
#include "support/test_installation.h"
#include "support/test_pictures.h"
#include "support/testing.h"

namespace tavu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct TemplateWorker : testing::Test {
    TemplateWorker() {
        templates.Add({.TemplateName = "Q&A", .FileNameSuffix = "_s"});
        templates.Add({.TemplateName = "In place", .AskBeforeOverwrite = false});
        queue.BecomeWorker();
    }

    void Queue(const QString& template_name, const QStringList& names) {
        for (const QString& name : names) {
            if (!NameIsTaken(photos + name)) WritePicture(photos + name);
            queue.Add({template_name, photos + name});
        }
    }

    // At the overwrite question, which is the one moment at which the worker stands still.
    void WhenAsked(const std::function<void(QWidget& progress_window)>& action) {
        user.In({}, [action](QWidget& question) {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->objectName() == "Form1") action(*window);
            }
            question.close();
        });
    }

    const Installation at = MakeInstallation();
    const QString photos = InHome("photos/");
    Templates templates{at.InstallPath};
    JobQueue queue{at.QueueFolder};
    ScriptedUser user;
};

TEST_F(TemplateWorker, ThreeJobsNeedNoWindow) {
    WritePicture(photos + "c_s.jpg");
    Queue("q&a", {"a.jpg", "b.gif", "c.bmp"});
    WhenAsked([](QWidget& window) { EXPECT_FALSE(window.isVisible()); });
    EXPECT_TRUE(WorkOffQueue(at, queue));
    EXPECT_THAT(ListFiles(photos), ElementsAre("a.jpg", "a_s.jpg", "b.gif", "b_s.jpg", "c.bmp", "c_s.jpg"));
}

TEST_F(TemplateWorker, FourShowTheirProgressAndClosingTheWindowStopsThem) {
    WritePicture(photos + "b_s.jpg");
    Queue("Q&A", {"a.jpg", "b.jpg", "c.jpg", "d.jpg"});
    WhenAsked([](QWidget& window) {
        EXPECT_EQ(window.windowTitle(), "Tavu - Apply template to photo(s)");
        EXPECT_EQ(Find<QLabel>(window, "Label3").text(), "Q&A");
        EXPECT_EQ(Find<QLabel>(window, "Label1").text(), "b.jpg");
        EXPECT_EQ(static_cast<ProgressBar&>(Find<QFrame>(window, "PicProg1")).Shown().Label(), "25 %");
        window.close();
        EXPECT_TRUE(window.isVisible());
    });
    user.Answers(Tr(Text::StopProcessingQuestion), Answer::Yes);
    WorkOffQueue(at, queue);
    EXPECT_THAT(ListFiles(photos, {"_s.jpg"}), ElementsAre("a_s.jpg", "b_s.jpg"));
    EXPECT_THAT(ListFiles(at.QueueFolder), IsEmpty());
}

TEST_F(TemplateWorker, PhotosWithOneOutputNameAllSurvive) {
    WritePicture(photos + "a.bmp", {10, 10});
    WritePicture(photos + "a.jpg", {20, 20});
    WritePicture(photos + "a.gif", {30, 30});
    WritePicture(photos + "a_1.jpg", {40, 40});  // takes no part
    Queue("In place", {"a.bmp", "a.jpg", "a.gif"});
    EXPECT_TRUE(WorkOffQueue(at, queue));

    QList<int> widths;
    for (const QString& name : ListFiles(photos, {".jpg"})) widths << LoadPicture(photos + name).width();
    EXPECT_THAT(widths, ElementsAre(20, 40, 10, 30));
}

TEST_F(TemplateWorker, FailuresAreToldOnceAtTheEnd) {
    WriteFile(photos + "a.jpg", "damaged");
    Queue("Q&A", {"a.jpg", "b.jpg"});
    queue.Add({"Q&A", photos + "gone.jpg"});
    user.In({}, [&](QWidget& box) {
        EXPECT_TRUE(JobQueue(at.QueueFolder).BecomeWorker()) << "A start must not wait for this message";
        box.close();
    });
    EXPECT_FALSE(WorkOffQueue(at, queue));
    EXPECT_THAT(user.Messages(), ElementsAre("These photos could not be read:\na.jpg\ngone.jpg"));
    EXPECT_TRUE(FileExists(photos + "b_s.jpg"));
}

TEST_F(TemplateWorker, AnUnusableTemplateIsToldOnceAndAMissingOneLosesItsVerb) {
    templates.Add({.TemplateName = "No size", .KeepOriginalSize = false});
    const auto has_verb = [](const QString& name) {
        return ReadFile(InHome(".config/tavu/registry")).contains(name.toUtf8());
    };
    for (const char* name : {"Gone & lost", "No size"}) AddTemplateVerb(at, name);
    ASSERT_TRUE(has_verb("lost"));
    Queue("Gone & lost", {"a.jpg", "b.jpg"});
    Queue("No size", {"c.jpg", "d.jpg"});
    Queue("Q&A", {"e.jpg"});

    user.Reads(Tr(Text::TemplateGone)).Reads(Tr(Text::InvalidSize));
    WorkOffQueue(at, queue);
    EXPECT_FALSE(has_verb("lost"));
    EXPECT_TRUE(has_verb("No size"));
    EXPECT_THAT(ListFiles(photos, {"_s.jpg"}), ElementsAre("e_s.jpg"));
}

}  // namespace
}  // namespace tavu
