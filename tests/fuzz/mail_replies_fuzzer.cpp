// The reader of SMTP and POP3 replies. Where the stream is cut must make no difference.
#include "fuzzer.h"
#include "mail/client/mail_error.h"
#include "mail/client/reply_reader.h"
#include "mail/client/transfer_encoding.h"

namespace tavu {
namespace {

QByteArrayList Replies(const QByteArray& stream, qsizetype piece_size) {
    ReplyReader reader;
    QByteArrayList replies;
    try {
        for (qsizetype start = 0; start < stream.size(); start += piece_size) {
            reader.Add(stream.mid(start, piece_size));
            while (const auto reply = reader.Next()) replies << QByteArray::number(reply->code) + reply->text;
        }
    } catch (const MailError&) {
        replies << "too long";
    }
    return replies;
}

}  // namespace

QByteArrayList Seeds() {
    return {"220 a\r\n250-b\r\n250 AUTH LOGIN\r\n334 VXNlcm5hbWU6\r\n", "+OK\r\n-ERR no\n"};
}

void Fuzz(const QByteArray& input) {
    if (Replies(input, 3) != Replies(input, input.size())) std::abort();
    DecodeBase64(input);
}

}  // namespace tavu
