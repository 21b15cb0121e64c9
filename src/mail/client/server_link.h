// The connection to an SMTP or POP3 server: lines out, whole replies in. Failures, time-outs among them,
// throw MailError or NetworkError.
#pragma once

#include "mail/client/reply_reader.h"
#include "platform/tcp_connection.h"

namespace tavu {

struct Patience {
    int connect_attempts;
    std::chrono::seconds connecting;  // for each attempt, and for each reply until mail is accepted
    std::chrono::seconds sending;     // for each reply after that, and for a server that takes no data
};

class ServerLink {
public:
    void Open(const QString& host, int port, const Patience& patience);
    void Close() { sckMail.Close(); }
    bool IsOpen() const { return sckMail.IsOpen(); }
    QString LocalAddress() const { return sckMail.LocalAddress(); }

    // Line ends inside the text are dropped: it is one command, whatever it was made of.
    void SendLine(QByteArray text);
    void Send(QByteArrayView bytes);

    Reply Read(QDeadlineTimer deadline);
    // Whether the server has begun to say something. Does not wait.
    bool HasSpoken();

private:
    TcpConnection sckMail;
    ReplyReader replies_;
    std::chrono::seconds stall_limit_{};
};

// Fails with the server's own words.
[[noreturn]] void Refused(const Reply& reply);

}  // namespace tavu
