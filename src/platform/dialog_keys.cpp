#include "platform/dialog_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>

namespace tavu {
namespace {

const char* const kKeepsEnter = "tavuKeepsEnter";
const char* const kMovesOnWithEnter = "tavuMovesOnWithEnter";

bool IsEnter(const QKeyEvent& key) {
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    return enter && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool IsControlEnter(const QKeyEvent& key) {
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    return enter && (key.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

bool IsEscape(const QKeyEvent& key) {
    return key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier;
}

bool IsTab(const QKeyEvent& key) { return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab; }

// A button box hands the keyboard to the first of its buttons in its own order. Where the theme puts Cancel
// first, Tab then goes from the control before the box straight to Cancel and never reaches the main button.
// Without the hand-over, Tab follows the window's own order; the box is asked again each time, since it
// takes the hand-over back whenever it lays out its buttons anew.
void LetTabFollowTheWindowsOrder(const QWidget& window) {
    for (QDialogButtonBox* box : window.findChildren<QDialogButtonBox*>()) box->setFocusProxy(nullptr);
}

// A file dialog answers Enter in its views itself: it opens a folder.
QDialog* DialogOf(const QWidget& widget) {
    auto* dialog = qobject_cast<QDialog*>(widget.window());
    return qobject_cast<QFileDialog*>(dialog) ? nullptr : dialog;
}

// Controls that some theme lets act on Return themselves. In a dialog, Return does not reach them.
bool TakesReturnUnderSomeTheme(const QWidget& control) {
    if (const auto* combo = qobject_cast<const QComboBox*>(&control)) return !combo->isEditable();
    return qobject_cast<const QAbstractButton*>(&control) || qobject_cast<const QGroupBox*>(&control);
}

// The dialog's own answer: Enter presses its default button, Escape cancels. Handed over directly, since
// a parent on the way would take it first.
void AnswerInDialog(QDialog& dialog, QEvent& key) { static_cast<QObject&>(dialog).event(&key); }

// The dialog answers an Enter without Ctrl as it answers Enter.
void PressMainButton(QDialog& dialog, const QKeyEvent& key) {
    QKeyEvent enter(QEvent::KeyPress, key.key(), key.modifiers() & Qt::KeypadModifier);
    AnswerInDialog(dialog, enter);
}

// The way that Tab goes, so that both keys go the same way.
void MoveOn(QWidget& field) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(&field, &tab);
}

}  // namespace

void KeepEnter(QWidget& control) { control.setProperty(kKeepsEnter, true); }

void MoveOnWithEnter(QWidget& field) { field.setProperty(kMovesOnWithEnter, true); }

bool DialogKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    auto* widget = static_cast<QWidget*>(watched);
    if (IsTab(key)) {
        LetTabFollowTheWindowsOrder(*widget->window());
        return false;
    }
    if (!IsEnter(key) && !IsEscape(key) && !IsControlEnter(key)) return false;
    QDialog* dialog = DialogOf(*widget);
    if (!dialog) return false;
    if (IsControlEnter(key)) {
        PressMainButton(*dialog, key);
        return true;
    }
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != dialog) focus = dialog;

    if (widget == focus) {
        // The control has its say first, unless a theme would let it take Return.
        if (!IsEnter(key)) return false;
        if (focus->property(kMovesOnWithEnter).toBool()) {
            MoveOn(*focus);
            return true;
        }
        // A button with the keyboard is the one that Return presses, under every theme.
        if (auto* button = qobject_cast<QPushButton*>(focus)) {
            if (button->isEnabled()) button->click();
            return true;
        }
        if (!TakesReturnUnderSomeTheme(*focus)) return false;
        AnswerInDialog(*dialog, *event);
        return true;
    }
    // The focused control let the key go.
    if (!widget->isAncestorOf(focus)) return false;
    if (IsEscape(key) || !focus->property(kKeepsEnter).toBool()) AnswerInDialog(*dialog, *event);
    return true;
}

}  // namespace tavu
