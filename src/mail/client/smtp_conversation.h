// What is said to the mail server, step by step. A step that fails throws MailError or NetworkError.
#pragma once

#include <QStringList>

#include <functional>

#include "mail/client/server_link.h"

namespace tavu {

struct Credentials {
    QString username;
    QString password;
};

class SmtpConversation {
public:
    using Report = std::function<void(const QString&)>;

    explicit SmtpConversation(Report status) : status_(std::move(status)) {}

    // Some providers take mail only from an address that has just fetched its own.
    void LogInAtPop3(const QString& host, const Credentials& credentials, const Patience& patience);
    // With credentials it logs in, if the server offers that.
    void Open(const QString& host, int port, const QString& own_domain,
              const std::optional<Credentials>& credentials, const Patience& patience);
    // False also when the server has hung up, or said that it will, since the last message.
    bool IsReady();
    QString LocalAddress() const { return link_.LocalAddress(); }

    void BeginMessage(const QString& sender, const QStringList& recipients, const Patience& patience);
    // Whole lines, their dots doubled already.
    void SendData(QByteArrayView lines);
    // Returns only when the server has taken the message.
    void EndMessage();

    // Neither throws. The first says goodbye where the server can be expected to listen.
    void Close();
    void Abandon() { link_.Close(); }

private:
    void LogIn(const Credentials& credentials, std::chrono::seconds limit);
    Reply Ask(const QByteArray& command, QDeadlineTimer deadline);
    Reply Await(QDeadlineTimer deadline);
    void FailIfInterrupted();

    Report status_;
    ServerLink link_;
    std::chrono::seconds reply_limit_{};
    bool expects_command_ = false;
};

}  // namespace tavu
