// What a user types or pastes, made fit for a record file, whose values are single lines without tabs.
#pragma once

#include <QList>
#include <QString>

#include "platform/dialogs.h"

class QLineEdit;

namespace tavu {

// Each line break or tab becomes a space, and other control characters go.
QString OnOneLine(const QString& typed);
bool FitsOnOneLine(const QString& text);

// Tidies the texts in their boxes and tells the user once when any changed. Returns whether one did.
bool TidyTypedTexts(const QList<QLineEdit*>& boxes);
// The same for texts that were asked for in a box that has closed.
bool TidyAskedTexts(const QList<QString*>& texts);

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
