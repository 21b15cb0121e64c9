// The two character sets of a message: ISO-8859-1 where it holds the text, else UTF-8.
#pragma once

#include <QByteArray>
#include <QString>

namespace tavu {

enum class Charset { Latin1, Utf8 };

Charset CharsetFor(const QString& text);
// In capitals.
QByteArray NameOf(Charset charset);
QByteArray ToBytes(const QString& text, Charset charset);
inline QByteArray NarrowestBytes(const QString& text) { return ToBytes(text, CharsetFor(text)); }

bool IsEightBit(QByteArrayView bytes);
// How many bytes, up to the limit, can be taken from the front without cutting a character in two.
qsizetype WholeCharacters(QByteArrayView bytes, qsizetype limit, Charset charset);

}  // namespace tavu
