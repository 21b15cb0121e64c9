#include "platform/dialog_keys.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QTest>

#include <functional>

#include "support/testing.h"

namespace tavu {
namespace {

// Takes every key, as a group box does under one desktop theme.
class GreedyGroup : public QGroupBox {
protected:
    void keyPressEvent(QKeyEvent* event) override { event->accept(); }
};

// Toggles on Return, as a check box does under one desktop theme.
class ThemedCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return toggle();
        QCheckBox::keyPressEvent(event);
    }
};

// Lays out a button box as one desktop theme does: Cancel before OK.
class CancelFirstStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_DialogButtonLayout) return QDialogButtonBox::GnomeLayout;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

struct Road {
    const char* name;
    std::function<QWidget*()> control;
    int presses;  // of the main button, after Return
};

void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }

const Road kRoads[] = {
    {"LineEdit", [] { return new QLineEdit; }, 1},
    {"CheckBox", [] { return new ThemedCheckBox("tick"); }, 1},
    {"ComboBox",
     [] {
         auto* combo = new QComboBox;
         combo->addItems({"a", "b"});
         return combo;
     },
     1},
    {"MultiLineText", [] { return new QPlainTextEdit; }, 0},
    {"ControlThatKeepsEnter",
     [] {
         auto* box = new QLineEdit;
         KeepEnter(*box);
         return box;
     },
     0},
};

class DialogKeysTest : public testing::TestWithParam<Road> {
protected:
    DialogKeysTest() {
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(group);
        (new QVBoxLayout(group))->addWidget(control);
        layout->addWidget(main);
        layout->addWidget(other);
        main->setDefault(true);
        QObject::connect(main, &QPushButton::clicked, [&] { ++presses; });
        QObject::connect(other, &QPushButton::clicked, [&] { ++other_presses; });
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        control->setFocus();
    }

    void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    QDialog dialog;
    GreedyGroup* group = new GreedyGroup;
    QWidget* control = GetParam().control();
    QPushButton* main = new QPushButton("OK");
    QPushButton* other = new QPushButton("Other");
    int presses = 0;
    int other_presses = 0;
};

INSTANTIATE_TEST_SUITE_P(, DialogKeysTest, testing::ValuesIn(kRoads),
                         [](const auto& road) { return std::string(road.param.name); });

TEST_P(DialogKeysTest, ReturnPressesTheMainButtonUnlessTheControlUsesIt) {
    auto* check = qobject_cast<QCheckBox*>(control);
    auto* text = qobject_cast<QPlainTextEdit*>(control);
    Press(Qt::Key_Return);
    EXPECT_EQ(presses, GetParam().presses);

    main->setEnabled(false);
    Press(Qt::Key_Enter);
    EXPECT_EQ(presses, GetParam().presses);
    if (check) {
        EXPECT_FALSE(check->isChecked());
    }
    if (text) {
        EXPECT_EQ(text->toPlainText(), "\n\n");
    }

    other->setFocus();
    Press(Qt::Key_Return);
    EXPECT_EQ(other_presses, 1);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_P(DialogKeysTest, EscapeCancels) {
    Press(Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(presses, 0);
}

// In a form filled in field by field, Enter goes on as Tab does; Ctrl+Enter presses the main button from any
// control, also from one whose Enter means something of its own.
TEST(DialogKeys, EnterMovesOnFromAFieldThatAsksItAndCtrlEnterPressesTheMainButton) {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* group = new GreedyGroup;
    auto* fields = new QVBoxLayout(group);
    auto* first = new QLineEdit;
    auto* second = new QLineEdit;
    auto* text = new QPlainTextEdit;
    auto* kept = new QLineEdit;
    for (QWidget* control : std::initializer_list<QWidget*>{first, second, text, kept})
        fields->addWidget(control);
    layout->addWidget(group);
    auto* main = new QPushButton("OK");
    layout->addWidget(main);
    main->setDefault(true);
    MoveOnWithEnter(*first);
    MoveOnWithEnter(*second);
    KeepEnter(*kept);
    int presses = 0;
    QObject::connect(main, &QPushButton::clicked, [&] { ++presses; });
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), second);
    QTest::keyClick(second, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(QApplication::focusWidget(), text);
    EXPECT_EQ(presses, 0);

    for (QWidget* control : std::initializer_list<QWidget*>{text, kept, first}) {
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Return, Qt::ControlModifier);
    }
    EXPECT_EQ(presses, 3);
    EXPECT_EQ(text->toPlainText(), "");
    EXPECT_TRUE(dialog.isVisible());
}

TEST(DialogKeys, AnOpenComboBoxTakesEnterForItsChoice) {
    QDialog dialog;
    auto* combo = new QComboBox;
    combo->addItems({"a", "b"});
    auto* main = new QPushButton("OK");
    main->setDefault(true);
    int presses = 0;
    QObject::connect(main, &QPushButton::clicked, [&] { ++presses; });
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(combo);
    layout->addWidget(main);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    combo->setFocus();

    combo->showPopup();
    QTest::keyClick(combo->view(), Qt::Key_Down);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(presses, 0);
    EXPECT_TRUE(WaitUntil([&] { return !combo->view()->isVisible(); }));
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(presses, 1);
}

TEST(DialogKeys, TabReachesTheMainButtonWhereverTheThemePutsIt) {
    for (const bool cancel_first : {false, true}) {
        QDialog dialog;
        CancelFirstStyle style;
        auto* box = new QDialogButtonBox;
        if (cancel_first) box->setStyle(&style);
        auto* name = new QLineEdit;
        QPushButton* ok = box->addButton("OK", QDialogButtonBox::AcceptRole);
        QPushButton* cancel = box->addButton("Cancel", QDialogButtonBox::RejectRole);
        ok->setDefault(true);
        name->setObjectName("name");
        ok->setObjectName("ok");
        cancel->setObjectName("cancel");
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(name);
        layout->addWidget(box);
        QWidget::setTabOrder(name, ok);
        QWidget::setTabOrder(ok, cancel);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        name->setFocus();

        QStringList visited;
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab}) {
            QTest::keyClick(QApplication::focusWidget(), key);
            visited << QApplication::focusWidget()->objectName();
        }
        EXPECT_EQ(visited.join(' '), "ok cancel name cancel") << "cancel first: " << cancel_first;
    }
}

}  // namespace
}  // namespace tavu
