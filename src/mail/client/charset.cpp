#include "mail/client/charset.h"

#include <algorithm>

namespace tavu {

Charset CharsetFor(const QString& text) {
    return std::ranges::all_of(text, [](QChar c) { return c.row() == 0; }) ? Charset::Latin1 : Charset::Utf8;
}

QByteArray NameOf(Charset charset) { return charset == Charset::Latin1 ? "ISO-8859-1" : "UTF-8"; }

QByteArray ToBytes(const QString& text, Charset charset) {
    return charset == Charset::Latin1 ? text.toLatin1() : text.toUtf8();
}

bool IsEightBit(QByteArrayView bytes) {
    return std::ranges::any_of(bytes, [](uchar byte) { return byte > '~'; });
}

qsizetype WholeCharacters(QByteArrayView bytes, qsizetype limit, Charset charset) {
    if (bytes.size() <= limit) return bytes.size();
    while (charset == Charset::Utf8 && (bytes[limit] & 0xC0) == 0x80) --limit;
    return limit;
}

}  // namespace tavu
