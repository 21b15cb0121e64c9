// What a user types or pastes, made fit for a record file, whose values are single lines without tabs, or for
// an e-mail, whose text keeps its lines and tabs.
#pragma once

#include <QList>
#include <QString>

#include "platform/dialogs.h"
#include "services/text.h"

class QLineEdit;
class QPlainTextEdit;

namespace tavu {

// Each line break or tab becomes a space, and other control characters go.
QString OnOneLine(const QString& typed);
bool FitsOnOneLine(const QString& text);
// For a text of many lines: its line breaks and tabs stay, and other control characters go.
QString WithoutControls(const QString& typed);

// A box and the label that names it when the user is told what was changed in it. A box of many lines keeps
// its line breaks and tabs.
struct TypedBox {
    TypedBox(QLineEdit* one_line, Text name) : line(one_line), label(name) {}
    TypedBox(QPlainTextEdit* many_lines, Text name) : lines(many_lines), label(name) {}

    QLineEdit* line = nullptr;
    QPlainTextEdit* lines = nullptr;
    Text label;
};

// Tidies the texts in their boxes and tells the user once, for each box by its label, what changed.
// Returns whether anything did.
bool TidyTypedTexts(const QList<TypedBox>& boxes);
// The same for the one box of a window, which needs no name.
bool TidyTypedTexts(const QList<QLineEdit*>& boxes);
// The same for a text that was asked for in a box that has closed; the field is named when it is given.
bool TidyAskedText(QString& text, const QString& field = {});

// An input box, asked again while the answer had to be tidied, so that the user sees what is used. Empty when
// it is cancelled or left empty.
QString AskOneLine(const QString& prompt, const QString& title, QString proposal);

// The save dialog, asked again in the same way while the name of the chosen file had to be tidied; so no
// line break, tab or other control character gets into a file's name. Its folder exists, and is taken as
// it is. Empty when the dialog is cancelled.
QString ChooseTidiedFileToSave(QWidget* owner, const QString& title, QString proposed_path,
                               const FileFilter& filter);

// A path chosen in a file dialog cannot be tidied: when it will not fit, the user is told and false returned.
bool IsStorablePath(const QString& path);

}  // namespace tavu
