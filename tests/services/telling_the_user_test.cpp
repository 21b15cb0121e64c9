#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QPushButton>
#include <QScreen>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "services/file_sizes.h"
#include "services/language.h"
#include "services/messages.h"
#include "services/progress_bar.h"
#include "services/progress_window.h"
#include "services/typed_text.h"
#include "support/scripted_user.h"
#include "support/test_installation.h"
#include "support/testing.h"

namespace tavu {
namespace {

TEST(TypedText, EveryLineBreakAndTabBecomesOneSpaceAndOtherControlsGo) {
    const std::pair<QString, QString> cases[] = {
        {"a\r\nb", "a b"},
        {"a\n\nb", "a  b"},
        {"a\rb\tc", "a b c"},
        {"a\u2028b\u2029", "a b "},
        {"a\x03"
         "b\x7f\x1b",
         "ab"},
        {"zoë 写真\u00a0", "zoë 写真\u00a0"},
    };
    for (const auto& [typed, tidied] : cases) {
        EXPECT_EQ(OnOneLine(typed), tidied) << typed.toStdString();
        EXPECT_EQ(FitsOnOneLine(typed), typed == tidied) << typed.toStdString();
    }
}

TEST(TypedText, ATextOfManyLinesKeepsItsBreaksAndTabs) {
    const std::pair<QString, QString> cases[] = {
        {"a\r\nb\n\tc\rd", "a\r\nb\n\tc\rd"},
        {"a\u2028b\u2029c", "a\nb\nc"},
        {"a\vb\fc", "a b c"},
        {QString("a\x03") + QChar(0) + "b\x7f\x1b", "ab"},
    };
    for (const auto& [typed, tidied] : cases)
        EXPECT_EQ(WithoutControls(typed), tidied) << typed.toStdString();
}

TEST(FileSizes, NeverEndInABareSeparator) {
    const std::pair<qint64, QString> cases[] = {{1000, "1000 bytes"},  {1001, "1 Kb"},
                                                {12'345, "12.35 Kb"},  {1'000'000, "1000 Kb"},
                                                {1'500'000, "1.5 Mb"}, {2'000'000, "2 Mb"}};
    for (const auto& [bytes, text] : cases) EXPECT_EQ(FormatByteCount(bytes), text);
    QLocale::setDefault(QLocale(QLocale::Dutch));
    EXPECT_EQ(FormatFileSizeKb(1500), "1,5 Mb");
    QLocale::setDefault(QLocale::c());
}

TEST(ProgressBar, ClampsAndKeepsItsTextReadable) {
    ProgressBar bar;
    bar.resize(200, 20);
    ProgressState state{.ProgressValue = 54, .ProgressMaximum = 100, .ProgressCaption = "Busy"};
    ShowProgress(state, bar);
    EXPECT_EQ(state.Label(), "Busy 54 %");
    EXPECT_NE(state.ProgressTextColour, Qt::white);
    const QImage drawn = bar.grab().toImage();
    EXPECT_EQ(drawn.pixelColor(20, 10), state.ProgressBarColour);
    EXPECT_NE(drawn.pixelColor(180, 10), state.ProgressBarColour);

    state = {.ProgressValue = 5, .ProgressMaximum = 4};
    ShowProgress(state, bar);
    EXPECT_EQ(state.Label(), "100 %");
    EXPECT_EQ(state.ProgressTextColour, Qt::white);
    EXPECT_EQ(ProgressState().Label(), "0 %");
}

TEST(ProgressWindow, CancelAsksAndClosingDoesNot) {
    MakeInstallation();
    ScriptedUser user;
    user.Answers(Tr(Text::StopCopyingQuestion), Answer::No)
        .Answers(Tr(Text::StopCopyingQuestion), Answer::Yes);
    RunWithProgress(nullptr, "", "", [](Progress& progress) {
        auto& cancel = Find<QPushButton>(*WindowInUse(), "Command1");
        cancel.click();
        EXPECT_FALSE(progress.ShouldStop(Text::StopCopyingQuestion));
        EXPECT_FALSE(progress.ShouldStop(Text::StopCopyingQuestion));
        cancel.click();
        EXPECT_TRUE(progress.ShouldStop(Text::StopCopyingQuestion));
    });
    const auto closed_job = [](Progress& progress) {
        WindowInUse()->close();
        if (progress.ShouldStop(Text::StopCopyingQuestion)) throw std::range_error("stopped");
    };
    EXPECT_THROW(RunWithProgress(nullptr, "", "", closed_job), std::range_error);
}

TEST(Messages, AFailureIsToldInTheChosenLanguageWithTheFileAndItsCause) {
    MakeInstallation("Nederlands");
    const std::pair<int, QString> causes[] = {
        {ENOENT, "het bestand of de map ervan bestaat niet"},
        {ENOSPC, "de schijf is vol"},
        {EACCES, "u mag het niet lezen of wijzigen"},
        {ENODATA, "het hield op voordat het helemaal gelezen was"},
        {EEXIST, "er staat een map of een ander bestand met die naam in de weg"},
        {EISDIR, "er staat een map of een ander bestand met die naam in de weg"},
        {EIO, "het systeem stond het niet toe"},
    };
    for (const auto& [error, cause] : causes) {
        EXPECT_EQ(FailureText(FileError("/x/Mail.dat", error)),
                  "Het bestand /x/Mail.dat kon niet worden gebruikt: " + cause + '.');
    }
    EXPECT_EQ(FailureText(std::length_error("vector")),
              "Er is iets onverwachts misgegaan; deze handeling is niet voltooid.");
}

TEST(Messages, ApplyToAllIsOfferedOnce) {
    MakeInstallation();
    const QString to_all = Tr(Text::ApplyToAllQuestion);
    ScriptedUser user;
    user.Answers("a.jpg", Answer::No).Answers(to_all, Answer::Yes);
    user.Answers("c.jpg", Answer::Yes).Answers(to_all, Answer::No).Answers("d.jpg", Answer::Cancel);

    RepeatedQuestion first_run;
    EXPECT_EQ(first_run.AskOverwrite("a.jpg"), Answer::No);
    EXPECT_EQ(first_run.AskOverwrite("b.jpg"), Answer::No);
    RepeatedQuestion second_run;
    EXPECT_EQ(second_run.AskOverwrite("c.jpg"), Answer::Yes);
    EXPECT_EQ(second_run.AskOverwrite("d.jpg"), Answer::Cancel);
}

TEST(Messages, AListOfFilesNeverBreaksAPathAndShowsItsControlsAsMarks) {
    MakeInstallation();
    const QString spaced =
        "/home/anna/.local/opt/Tavu/Language Files/Nederlands voor een heel lange naam.lng";
    const QString endless = "/home/anna/" + QString(400, 'x') + "/end.jpg";
    ScriptedUser user;
    user.Reads("Nederlands voor", [&](QWidget& box) {
        auto& label = *box.findChild<QLabel*>("qt_msgbox_label");
        const QStringList lines = label.text().split('\n');
        ASSERT_EQ(lines.size(), 4);
        EXPECT_EQ(lines[1], spaced);
        EXPECT_EQ(lines[2], "a⏎⏎b.jpg");
        EXPECT_TRUE(lines[3].startsWith("/home/anna/x") && lines[3].endsWith("x/end.jpg"))
            << lines[3].toStdString();
        EXPECT_LT(box.width(), box.screen()->availableSize().width());
        for (const QString& line : lines)
            EXPECT_GE(label.contentsRect().width(), label.fontMetrics().horizontalAdvance(line))
                << line.toStdString();
    });
    ReportFiles(Text::UninstallFilesStayed, {spaced, "a\r\nb.jpg", endless});
}

// The room that the box takes beside its text, for the icon and margins, does not grow with the font.
TEST(Messages, AListOfFilesInASmallFontStillKeepsEachPathOnOneLine) {
    MakeInstallation();
    const QFont usual = QApplication::font();
    QFont small = usual;
    small.setPointSize(5);
    QApplication::setFont(small);
    const QString endless = "/home/anna/" + QString(400, 'x') + "/end.jpg";
    ScriptedUser user;
    user.Reads("/end.jpg", [&](QWidget& box) {
        auto& label = *box.findChild<QLabel*>("qt_msgbox_label");
        const QStringList lines = label.text().split('\n');
        ASSERT_EQ(lines.size(), 3);
        EXPECT_TRUE(lines[2].startsWith("/home/anna/x") && lines[2].endsWith("x/end.jpg"))
            << lines[2].toStdString();
        EXPECT_LE(box.layout()->totalMinimumSize().width(), box.width());
        EXPECT_LT(label.heightForWidth(label.width()), (lines.size() + 1) * label.fontMetrics().lineSpacing())
            << "a line was broken";
        EXPECT_LE(label.geometry().right(), box.contentsRect().right());
        for (const QString& line : lines)
            EXPECT_GE(label.contentsRect().width(), label.fontMetrics().horizontalAdvance(line))
                << line.toStdString();
    });
    ReportFiles(Text::UninstallFilesStayed, {"a.jpg", endless});
    QApplication::setFont(usual);
}

TEST(Messages, ForbiddenNamesAndLongListsOfFiles) {
    MakeInstallation();
    ScriptedUser user;
    user.Reads("Wrong\n\\ / : * ? < > |").Reads("and 85 more");
    EXPECT_TRUE(IsValidFileName("-small \"é\"", "Wrong"));
    EXPECT_FALSE(IsValidFileName("a/b?", "Wrong"));
    ReportFiles(Text::FilesNotWritten, {});
    ReportFiles(Text::FilesNotWritten, QStringList(100, "a.jpg"));
}

}  // namespace
}  // namespace tavu
