// Text and files as the lines of a message. Every line ends in CR LF.
#pragma once

#include "mail/client/charset.h"

namespace tavu {

// A file can be encoded block by block when all blocks but the last are a multiple of these.
inline constexpr qsizetype kBytesPerBase64Line = 57;
inline constexpr qsizetype kBytesPerUuencodedLine = 45;

QByteArray Base64Lines(const QByteArray& bytes);
QByteArray UuencodedLines(const QByteArray& bytes);
// Takes any kind of line end, and cuts lines that are too long for a mail server, at a space if possible.
QByteArray TextLines(QString text, Charset charset);

// So that no line can be taken for the end of the message. The last thing to happen to whole lines.
QByteArray DoubleLeadingDots(QByteArray lines);

// Decodes up to the first character that does not belong.
QByteArray DecodeBase64(const QByteArray& text);

}  // namespace tavu
