// What a user types or pastes, made fit for a record file, whose values are single lines without tabs.
#pragma once

#include <QList>
#include <QString>

class QLineEdit;

namespace tavu {

// Each line break or tab becomes a space, and other control characters go.
QString OnOneLine(const QString& typed);
bool FitsOnOneLine(const QString& text);

// Tidies the texts in their boxes and tells the user once when any changed. Returns whether one did.
bool TidyTypedTexts(const QList<QLineEdit*>& boxes);
// The same for texts that were asked for in a box that has closed.
bool TidyAskedTexts(const QList<QString*>& texts);

// A path chosen in a file dialog cannot be tidied: when it will not fit, the user is told and false returned.
bool IsStorablePath(const QString& path);

}  // namespace tavu
