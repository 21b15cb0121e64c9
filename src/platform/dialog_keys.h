// Enter presses a dialog's main button and Escape cancels it, from whichever control has the focus;
// Ctrl+Enter presses that button also from a control whose Enter means something of its own. Tab reaches
// every control, that button among them.
#pragma once

#include <QObject>

class QWidget;

namespace tavu {

// Installed once for the whole program by Application. Qt's themes disagree on Return: one presses a
// focused check box and opens a focused combo box, and a group box may take what a line edit ignores, so
// the dialog never sees it. This filter decides before any of them.
class DialogKeys : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override;
};

// For a control whose Enter means something of its own in a dialog: it gets Enter, the main button does not.
void KeepEnter(QWidget& control);

// For a field of a form that is filled in field by field, such as a mail's addresses and subject: Enter moves
// on to the next control, as Tab does, and the main button does not see it.
void MoveOnWithEnter(QWidget& field);

}  // namespace tavu
