// Between text and bytes, without loss: for the content of our files and for the system's file names.
#pragma once

#include <QByteArray>
#include <QString>

namespace tavu {

// Windows-1252 when that holds the text and will be read back as the same text, else UTF-8.
QByteArray EncodeText(const QString& text);
// Valid UTF-8 is taken as UTF-8, anything else as Windows-1252.
QString DecodeText(QByteArrayView bytes);

// File names and program arguments are UTF-8 by custom only. A byte that is not becomes a private-use
// character, so that a photo from an old disk can still be opened.
QString DecodeName(QByteArrayView bytes);
QByteArray EncodeName(const QString& name);

// A name from outside (a file, a host) as it is put before the user: a line break shows as ⏎, and any other
// character that would steer the text, a tab among them, as �. So the name stays on one line, in its order.
QString ShownName(QString name);

}  // namespace tavu
