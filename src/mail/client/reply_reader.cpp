#include "mail/client/reply_reader.h"

#include <algorithm>

#include "mail/client/mail_error.h"

namespace tavu {
namespace {

constexpr qsizetype kCodeLength = 3;

int CodeOf(const QByteArray& line) {
    const QByteArray start = line.left(kCodeLength);
    const auto digits = std::ranges::count_if(start, [](char c) { return c >= '0' && c <= '9'; });
    return digits == kCodeLength ? start.toInt() : 0;
}

bool IsContinued(const QByteArray& line) { return CodeOf(line) != 0 && line.mid(kCodeLength, 1) == "-"; }

}  // namespace

std::optional<Reply> ReplyReader::Next() {
    for (;;) {
        const qsizetype end = pending_.indexOf('\n', line_start_);
        if ((end < 0 ? pending_.size() : end) > kLongestReply) throw MailError(mail_error::kReplyTooLong);
        if (end < 0) return std::nullopt;

        const QByteArray line = pending_.sliced(line_start_, end - line_start_);
        if (IsContinued(line)) {
            line_start_ = end + 1;
            continue;
        }
        Reply reply{CodeOf(line), pending_.first(line.endsWith('\r') ? end - 1 : end)};
        pending_.remove(0, end + 1);
        line_start_ = 0;
        return reply;
    }
}

}  // namespace tavu
