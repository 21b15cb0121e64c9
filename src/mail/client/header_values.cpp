#include "mail/client/header_values.h"

#include <QLocale>
#include <QRandomGenerator>

#include <string_view>

#include "mail/client/charset.h"

namespace tavu {
namespace {

constexpr qsizetype kBytesPerPiece = 42;
// Leaves room, within the longest line that servers take, for the header's name and an address.
constexpr qsizetype kLongestPlainText = 600;

// A plain text that looks like an encoded word would be shown decoded.
bool IsPlain(const QString& text) {
    return !IsEightBit(text.toUtf8()) && text.size() <= kLongestPlainText && !text.contains("=?");
}

QByteArrayList Pieces(const QString& text, Charset charset) {
    QByteArrayList pieces;
    for (QByteArray rest = ToBytes(text, charset); !rest.isEmpty(); rest.remove(0, pieces.last().size())) {
        pieces << rest.first(WholeCharacters(rest, kBytesPerPiece, charset));
    }
    return pieces;
}

QByteArray EncodedWords(const QString& text) {
    const Charset charset = CharsetFor(text);
    QByteArrayList words = Pieces(text, charset);
    for (QByteArray& word : words) word = "=?" + NameOf(charset) + "?B?" + word.toBase64() + "?=";
    return words.join("\r\n\t");
}

QByteArray MailboxValue(const Mailbox& mailbox) {
    QString name = OnOneLine(mailbox.name).trimmed();
    if (name.isEmpty()) name = OnOneLine(mailbox.address);
    return (IsPlain(name) ? QuotedValue(name) : EncodedWords(name)) + ' ' + BracketedValue(mailbox.address);
}

QByteArray EightHexDigits(qint64 number) {
    return QByteArray::number(number, 16).toUpper().rightJustified(8, '0').right(8);
}

}  // namespace

QString OnOneLine(QString text) {
    text.replace("\r\n", " ");
    for (QChar& character : text) {
        if (character.category() == QChar::Other_Control) character = ' ';
    }
    return text;
}

QByteArray SubjectValue(const QString& subject) {
    const QString line = OnOneLine(subject);
    return IsPlain(line) ? line.toLatin1() : EncodedWords(line);
}

QByteArray MailboxesValue(const QList<Mailbox>& mailboxes) {
    QByteArrayList values;
    for (const Mailbox& mailbox : mailboxes) values << MailboxValue(mailbox);
    return values.join(",\r\n\t");
}

QByteArray BracketedValue(const QString& text) { return '<' + OnOneLine(text).toUtf8() + '>'; }

QByteArray QuotedValue(const QString& text) {
    return '"' + OnOneLine(text).toUtf8().replace('\\', "\\\\").replace('"', "\\\"") + '"';
}

QByteArray Parameter(const QByteArray& name, const QString& value) {
    const QString line = OnOneLine(value);
    if (IsPlain(line)) return name + '=' + QuotedValue(line);

    QByteArrayList pieces = Pieces(line, Charset::Utf8);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QByteArray number = pieces.size() > 1 ? '*' + QByteArray::number(i) : QByteArray();
        pieces[i] = name + number + (i == 0 ? "*=UTF-8''" : "*=") + pieces[i].toPercentEncoding();
    }
    return pieces.join(";\r\n\t");
}

QByteArray DateValue(const QDateTime& time) {
    const int offset = time.offsetFromUtc();
    const QString zone = (offset < 0 ? '-' : '+') + QTime(0, 0).addSecs(std::abs(offset)).toString("HHmm");
    return (QLocale::c().toString(time, "ddd, d MMM yyyy HH:mm:ss ") + zone).toLatin1();
}

QByteArray MessageIdValue(const QDateTime& time, const QString& host) {
    constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz012345678";
    constexpr int kRandomLetters = 20;
    QString id = QLocale::c().toString(time.toUTC(), "yyyyMMddHHmmsszzz.");
    for (int i = 0; i < kRandomLetters; ++i) {
        id += kLetters[QRandomGenerator::global()->bounded(static_cast<int>(kLetters.size()))];
    }
    return BracketedValue(id + '@' + host);
}

QByteArray Boundary(const QDateTime& time) {
    constexpr double kMillisecondsPerDay = 86'400'000;
    const qint64 day = QDate(1899, 12, 30).daysTo(time.date());
    const qint64 part_of_day = qRound64(time.time().msecsSinceStartOfDay() / kMillisecondsPerDay * 1e8);
    return "----_=_NextPart_000_" + EightHexDigits(day) + '.' + EightHexDigits(part_of_day);
}

}  // namespace tavu
