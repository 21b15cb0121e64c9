#include "mail/client/transfer_encoding.h"

#include <QList>

#include <algorithm>
#include <cctype>

namespace tavu {
namespace {

constexpr qsizetype kLongestLine = 998;
constexpr qsizetype kBase64LineLength = 76;

char UuCharacter(unsigned value) {
    value &= 0x3F;
    return value == 0 ? '`' : static_cast<char>(' ' + value);
}

void AppendUuencodedLine(QByteArrayView bytes, QByteArray& lines) {
    lines += UuCharacter(bytes.size());
    for (qsizetype start = 0; start < bytes.size(); start += 3) {
        const qsizetype count = std::min<qsizetype>(3, bytes.size() - start);
        unsigned group = 0;
        for (int i = 0; i < count; ++i) group |= static_cast<uchar>(bytes[start + i]) << (16 - 8 * i);
        for (int i = 0; i < 4; ++i) lines += i <= count ? UuCharacter(group >> (18 - 6 * i)) : '=';
    }
    lines += "\r\n";
}

void AppendTextLine(QByteArrayView line, Charset charset, QByteArray& lines) {
    while (line.size() > kLongestLine) {
        const qsizetype space = line.first(kLongestLine).lastIndexOf(' ');
        const qsizetype length = space >= 0 ? space + 1 : WholeCharacters(line, kLongestLine, charset);
        lines.append(line.first(length)).append("\r\n");
        line = line.sliced(length);
    }
    lines.append(line).append("\r\n");
}

bool IsBase64Character(uchar c) { return c < 0x80 && (std::isalnum(c) || c == '+' || c == '/' || c == '='); }

}  // namespace

QByteArray Base64Lines(const QByteArray& bytes) {
    const QByteArray encoded = bytes.toBase64();
    const qsizetype line_count = (encoded.size() + kBase64LineLength - 1) / kBase64LineLength;
    QByteArray lines(encoded.size() + 2 * line_count, Qt::Uninitialized);
    char* out = lines.data();
    for (qsizetype start = 0; start < encoded.size(); start += kBase64LineLength) {
        out = std::copy_n(encoded.constData() + start, std::min(kBase64LineLength, encoded.size() - start),
                          out);
        out = std::copy_n("\r\n", 2, out);
    }
    return lines;
}

QByteArray UuencodedLines(const QByteArray& bytes) {
    QByteArray lines;
    for (qsizetype start = 0; start < bytes.size(); start += kBytesPerUuencodedLine) {
        AppendUuencodedLine(bytes.mid(start, kBytesPerUuencodedLine), lines);
    }
    return lines;
}

QByteArray TextLines(QString text, Charset charset) {
    text.replace("\r\n", "\n").replace('\r', '\n').remove(QChar::Null);
    QByteArray lines;
    for (const QByteArray& line : ToBytes(text, charset).split('\n')) AppendTextLine(line, charset, lines);
    return lines;
}

QByteArray DoubleLeadingDots(QByteArray lines) {
    if (!lines.contains('.')) return lines;  // Base64, which is nearly all of a message
    if (lines.startsWith('.')) lines.prepend('.');
    return lines.replace("\n.", "\n..");
}

QByteArray DecodeBase64(const QByteArray& text) {
    const QByteArray valid = text.first(std::ranges::find_if_not(text, IsBase64Character) - text.begin());
    QByteArray bytes;
    // Group by group, because padding ends only its own group.
    for (qsizetype start = 0; start < valid.size(); start += 4) {
        bytes += QByteArray::fromBase64(valid.mid(start, 4));
    }
    return bytes;
}

}  // namespace tavu
