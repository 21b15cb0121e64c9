// Cuts the bytes from an SMTP or POP3 server into whole replies, however they were split or joined.
#pragma once

#include <QByteArray>

#include <optional>

namespace tavu {

struct Reply {
    // The number that an SMTP reply ends on: that of its last line. 0 when there is none.
    int code = 0;
    // All lines, without the last line end.
    QByteArray text;
};

class ReplyReader {
public:
    static constexpr qsizetype kLongestReply = 64 * 1024;

    void Add(QByteArrayView bytes) { pending_.append(bytes); }
    // Nothing while the next reply is incomplete. Throws MailError when it is too long.
    std::optional<Reply> Next();
    bool IsEmpty() const { return pending_.isEmpty(); }

private:
    QByteArray pending_;
    qsizetype line_start_ = 0;  // the lines before it are known to be continued
};

}  // namespace tavu
