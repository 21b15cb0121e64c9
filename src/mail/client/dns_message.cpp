#include "mail/client/dns_message.h"

#include <QStringList>
#include <QtEndian>

#include <algorithm>

namespace tavu {
namespace {

constexpr quint16 kRecursionDesired = 0x0100;
constexpr quint16 kIsReply = 0x8000;
constexpr quint16 kTypeMx = 15;
constexpr quint16 kClassInternet = 1;
constexpr quint16 kPointerMark = 0xC000;
constexpr qsizetype kLongestLabel = 63;
constexpr qsizetype kLongestName = 253;

struct Damaged {};

// A position in a reply. A read past the end throws Damaged.
struct Cursor {
    QByteArrayView Take(qsizetype count) {
        if (count > reply.size() - position) throw Damaged();
        position += count;
        return reply.sliced(position - count, count);
    }
    quint8 Byte() { return Take(1).front(); }
    quint16 Word() { return qFromBigEndian<quint16>(Take(2).data()); }

    QByteArrayView reply;
    qsizetype position = 0;
};

QByteArray Words(std::initializer_list<quint16> words) {
    QByteArray bytes;
    for (const quint16 word : words)
        bytes.append(static_cast<char>(word >> 8)).append(static_cast<char>(word));
    return bytes;
}

std::optional<QByteArray> EncodeDnsName(const QString& name) {
    const QByteArray text = name.toUtf8();
    if (text.size() > kLongestName) return std::nullopt;
    QByteArray labels;
    for (const QByteArray& label : text.split('.')) {
        if (label.isEmpty() || label.size() > kLongestLabel) return std::nullopt;
        labels += static_cast<char>(label.size()) + label;
    }
    return labels;
}

QString ReadDnsName(Cursor& cursor) {
    QByteArray name;
    Cursor jumped = cursor;
    Cursor* reading = &cursor;
    qsizetype earliest = cursor.position;
    while (const quint8 length = reading->Byte()) {
        if (length <= kLongestLabel) {
            name.append(name.isEmpty() ? "" : ".").append(reading->Take(length));
            if (name.size() > kLongestName) throw Damaged();
            continue;
        }
        const int pointer = length << 8 | reading->Byte();
        const int target = pointer - kPointerMark;
        // Each pointer must lead further back than the last, so that no chain is endless.
        if (target < 0 || target >= earliest) throw Damaged();
        jumped.position = earliest = target;
        reading = &jumped;
    }
    return QString::fromUtf8(name);
}

void SortMxRecords(QList<MxRecord>& records) {
    std::stable_sort(records.begin(), records.end(),
                     [](const MxRecord& a, const MxRecord& b) { return a.preference < b.preference; });
}

QList<MxRecord> ParseMxAnswers(Cursor& cursor, int answer_count) {
    QList<MxRecord> records;
    for (int i = 0; i < answer_count; ++i) {
        ReadDnsName(cursor);
        if (cursor.Word() != kTypeMx) break;
        cursor.Take(6);  // class and time to live
        const quint16 length = cursor.Word();
        const qsizetype end = cursor.position + length;
        const quint16 preference = cursor.Word();
        const QString exchange = ReadDnsName(cursor).trimmed();
        if (cursor.position != end) throw Damaged();
        if (!exchange.isEmpty()) records.append({exchange, preference});
    }
    SortMxRecords(records);
    return records;
}

}  // namespace

std::optional<QByteArray> BuildMxQuery(const MxQuestion& question) {
    const auto name = EncodeDnsName(question.domain);
    if (!name) return std::nullopt;
    return Words({question.identifier, kRecursionDesired, 1, 0, 0, 0}) + *name + '\0' +
           Words({kTypeMx, kClassInternet});
}

std::optional<MxAnswer> ParseMxReply(QByteArrayView reply, const MxQuestion& question) {
    Cursor cursor{reply};
    try {
        const bool is_our_reply = cursor.Word() == question.identifier && (cursor.Word() & kIsReply) != 0;
        if (!is_our_reply || cursor.Word() != 1) return std::nullopt;
        const int answer_count = cursor.Word();
        cursor.Take(4);  // the counts of the two sections that are not read

        const bool is_our_question = ReadDnsName(cursor).compare(question.domain, Qt::CaseInsensitive) == 0 &&
                                     cursor.Word() == kTypeMx && cursor.Word() == kClassInternet;
        if (!is_our_question) return std::nullopt;
        return MxAnswer{answer_count > 0, ParseMxAnswers(cursor, answer_count)};
    } catch (const Damaged&) {
        return std::nullopt;
    }
}

}  // namespace tavu
