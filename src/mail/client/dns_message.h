// The bytes of an MX query and of its reply (RFC 1035). Nothing in a reply is trusted.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace tavu {

struct MxQuestion {
    quint16 identifier;
    QString domain;
};

struct MxRecord {
    QString exchange;
    quint16 preference;

    bool operator==(const MxRecord&) const = default;
};

struct MxAnswer {
    bool has_answers;         // of any type
    QList<MxRecord> records;  // the best first
};

// Nothing for a domain that cannot be written as labels.
std::optional<QByteArray> BuildMxQuery(const MxQuestion& question);
// Nothing for a datagram that is damaged or is not the reply to this question.
std::optional<MxAnswer> ParseMxReply(QByteArrayView reply, const MxQuestion& question);

}  // namespace tavu
