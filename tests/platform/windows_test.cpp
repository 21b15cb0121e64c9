// How windows and the standard dialogs open: as wide as their caption, with their columns and lines whole,
// in a folder that the user would look in, and with the busy cursor only while a step holds the program.
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

#include "platform/application.h"
#include "platform/caption_width.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/safe_file.h"
#include "platform/system_paths.h"
#include "platform/text_coding.h"
#include "platform/widgets.h"
#include "support/scripted_user.h"
#include "support/testing.h"

namespace tavu {
namespace {

const QString kLongCaption = "Instellingen voor het verzamelbestand";

TEST(Windows, AreAtLeastAsWideAsTheirCaptionWhateverLaysThemOut) {
    const std::pair<const char*, std::function<void(QDialog&)>> windows[] = {
        {"a column of a fixed size",
         [](QDialog& window) {
             auto* layout = new QVBoxLayout(&window);
             layout->addWidget(new QLabel("Sjabloon:"));
             layout->setSizeConstraint(QLayout::SetFixedSize);
         }},
        {"a row of a fixed size",
         [](QDialog& window) {
             auto* layout = new QHBoxLayout(&window);
             layout->addWidget(new QLabel("OK"));
             layout->setSizeConstraint(QLayout::SetFixedSize);
         }},
        {"a grid", [](QDialog& window) { (new QGridLayout(&window))->addWidget(new QLabel("a"), 0, 0); }},
        {"no layout", [](QDialog& window) { window.resize(40, 40); }},
    };
    for (const auto& [description, lay_out] : windows) {
        SCOPED_TRACE(description);
        QDialog window;
        window.setWindowTitle(kLongCaption);
        lay_out(window);
        window.show();
        EXPECT_GE(window.width(), CaptionWidth(window));
        EXPECT_GT(CaptionWidth(window), window.fontMetrics().horizontalAdvance(kLongCaption));
        if (window.layout()) window.layout()->activate();
        EXPECT_GE(window.width(), CaptionWidth(window)) << "after the layout ran again";
    }

    QDialog wide;
    wide.setWindowTitle("Tavu");
    wide.resize(900, 100);
    wide.show();
    EXPECT_EQ(wide.width(), 900);

    ScriptedUser user;
    user.Reads("Kort", [](QWidget& box) { EXPECT_GE(box.width(), CaptionWidth(box)); });
    ShowError("Kort", kLongCaption);
}

// The window manager draws the caption in a font of its own, often bold and larger than the program's: GNOME
// takes 11 points where a program may have 9. The room that a caption gets beyond that of the icon and the
// buttons holds it in such a font too, whatever the two families are.
TEST(Windows, LeaveRoomForACaptionInALargerTitleFont) {
    const QFont before = QApplication::font();
    QStringList families;
    for (const QString& family : {before.family(), QString("DejaVu Sans"), QString("Cantarell")}) {
        if (QFontDatabase::hasFamily(family)) families << family;
    }
    for (const QString& program_family : families) {
        QFont program(program_family);
        program.setPointSize(9);
        QApplication::setFont(program);
        QDialog untitled;
        for (const QString& title_family : families) {
            QFont title(title_family);
            title.setPointSize(11);
            title.setBold(true);
            for (const QString& caption :
                 {QString("E-mail options"), QString("E-mail instellingen"), kLongCaption}) {
                SCOPED_TRACE((program_family + " / " + title_family + ": " + caption).toStdString());
                QDialog window;
                window.setWindowTitle(caption);
                EXPECT_GE(CaptionWidth(window) - CaptionWidth(untitled),
                          QFontMetrics(title).horizontalAdvance(caption));
            }
        }
    }
    QApplication::setFont(before);
}

// What the dialog shows in each row of a column fits in that column.
void ExpectWholeColumns(QWidget& window) {
    auto& details = *window.findChild<QTreeView*>("treeView");
    ASSERT_TRUE(WaitUntil([&] { return details.model()->rowCount(details.rootIndex()) > 0; }));
    QApplication::processEvents();
    const QHeaderView& header = *details.header();
    for (int column = 1; column < header.count(); ++column) {
        for (int row = 0; row < details.model()->rowCount(details.rootIndex()); ++row) {
            const QString shown = details.model()->index(row, column, details.rootIndex()).data().toString();
            EXPECT_GT(header.sectionSize(column), details.fontMetrics().horizontalAdvance(shown))
                << shown.toStdString();
        }
    }
}

QString FolderOf(QWidget& window) { return static_cast<QFileDialog&>(window).directory().absolutePath(); }

QImage Drawn(QWidget&& widget) {
    widget.resize(300, 40);
    return widget.grab().toImage();
}

// A line break in a name shows as a mark, in a label for a path as anywhere else, and not as a blank.
TEST(OutsideNames, ShowTheirMarksInAPathLabelAndAListToChooseFrom) {
    const QString name = "new\nline\t.lng";
    EXPECT_EQ(Drawn(ElidedLabel(name)), Drawn(ElidedLabel(ShownName(name))));
    EXPECT_NE(Drawn(ElidedLabel(name)), Drawn(ElidedLabel("new line .lng")));

    QComboBox list;
    AddNames(list, {"English", name});
    EXPECT_EQ(list.itemText(1), ShownName(name));
    list.setCurrentIndex(FindName(list, name));
    EXPECT_EQ(ChosenName(list), name);
    EXPECT_EQ(FindName(list, "english"), 0);
}

TEST(FileDialogs, ShowTheirColumnsWholeAndStartWhereTheUserLastChose) {
    const QString pictures = GetSystemPath("MIJN AFBEELDINGEN");
    const QString trip = InHome("Trips/Zomer in Ελλάδα.jpg");
    WriteFile(trip, QByteArray(200'000, 'x'));
    const QList<FileFilter> photos{{"Photos", {"*.jpg"}}};

    ScriptedUser user;
    user.Chooses(trip,
                 [&](QWidget& window) {
                     EXPECT_EQ(FolderOf(window), WithoutSlash(pictures));
                     EXPECT_NE(FolderOf(window), QDir::currentPath());
                 })
        .Chooses("",
                 [&](QWidget& window) {
                     EXPECT_EQ(FolderOf(window), InHome("Trips"));
                     ExpectWholeColumns(window);
                 })
        .Chooses("", [&](QWidget& window) { EXPECT_EQ(FolderOf(window), InHome("Trips")); });
    EXPECT_EQ(ChooseFileToOpen(nullptr, "Add", {}, photos), trip);
    EXPECT_EQ(ChooseFileToOpen(nullptr, "Add", {}, photos), "");
    EXPECT_EQ(ChooseFileToSave(nullptr, "Save", InHome({}) + "gone/a.jpg", photos[0]), "");
}

// The dialog selects each folder on the way of a typed path, and lets go of it only while the name field has
// the keyboard. A window that loses it for a moment must still take what was typed, not go into the folder.
TEST(FileDialogs, TakeATypedPathAlsoAfterTheNameFieldLostTheKeyboardOnTheWay) {
    const QString tool = "tools/my paint";
    WriteFile(InHome(tool), "#!/bin/sh\n");
    const std::pair<QString, std::function<QString()>> dialogs[] = {
        {tool, [] { return ChooseFileToOpen(nullptr, "Choose", HomeFolder(), {}); }},
        {"tools/new.jpg",
         [] {
             return ChooseFileToSave(nullptr, "Save", InHome("a.jpg"), {"Photos", {"*.jpg"}});
         }},
    };
    for (const auto& [typed, choose] : dialogs) {
        SCOPED_TRACE(typed.toStdString());
        ScriptedUser user;
        user.In("QFileDialog", [&typed](QWidget& window) {
            auto& name = Find<QLineEdit>(window, "fileNameEdit");
            name.clear();
            Find<QWidget>(window, "treeView").setFocus();
            QTest::keyClicks(&name, typed);
            QTest::keyClick(&name, Qt::Key_Return);
            if (window.isVisible()) static_cast<QDialog&>(window).reject();  // it went into a folder
        });
        EXPECT_EQ(choose(), InHome(typed));
    }
}

TEST(BusyCursor, ShowsWhileAStepLastsButNotOverAMessage) {
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    ScriptedUser user;
    user.Reads("Failed",
               [](QWidget& /*box*/) { EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor); });
    {
        const BusyCursor outer;
        {
            const BusyCursor inner;
            EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        ShowError("Failed", "Tavu");
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace tavu
