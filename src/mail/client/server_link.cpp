#include "mail/client/server_link.h"

#include "mail/client/mail_error.h"
#include "platform/text_coding.h"

namespace tavu {

void ServerLink::Open(const QString& host, int port, const Patience& patience) {
    replies_ = {};
    stall_limit_ = patience.sending;
    const QStringList addresses = AddressesOfHost(host.trimmed());
    if (addresses.isEmpty()) throw NetworkError(mail_error::kHostNotFound + (": " + ShownName(host)));
    for (int attempt = 0; attempt < patience.connect_attempts; ++attempt) {
        const QString& address = addresses[attempt % addresses.size()];
        if (sckMail.Connect(address, port, QDeadlineTimer(patience.connecting))) return;
    }
    throw MailError(mail_error::kTimeout);
}

void ServerLink::SendLine(QByteArray text) {
    text.removeIf([](char c) { return c == '\r' || c == '\n' || c == '\0'; });
    Send(text + "\r\n");
}

void ServerLink::Send(QByteArrayView bytes) {
    if (!sckMail.Send(bytes, stall_limit_)) throw MailError(mail_error::kTimeout);
}

Reply ServerLink::Read(QDeadlineTimer deadline) {
    for (;;) {
        if (const auto reply = replies_.Next()) return *reply;
        if (deadline.hasExpired()) throw MailError(mail_error::kTimeout);
        replies_.Add(sckMail.Receive(deadline));
    }
}

bool ServerLink::HasSpoken() {
    if (replies_.IsEmpty()) replies_.Add(sckMail.Receive(QDeadlineTimer(0)));
    return !replies_.IsEmpty();
}

void Refused(const Reply& reply) { throw MailError(DecodeText(reply.text)); }

}  // namespace tavu
