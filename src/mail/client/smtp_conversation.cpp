#include "mail/client/smtp_conversation.h"

#include <algorithm>

#include "mail/client/charset.h"
#include "mail/client/mail_error.h"
#include "mail/client/transfer_encoding.h"

namespace tavu {
namespace {

constexpr int kPop3Port = 110;
constexpr std::chrono::seconds kLoginLimit{5};
constexpr std::chrono::seconds kGoodbyeLimit{2};

enum ReplyCode {
    kSystemStatus = 211,
    kHelp = 214,
    kServiceReady = 220,
    kLoggedIn = 235,
    kOk = 250,
    kWillForward = 251,
    kChallenge = 334,
    kSendData = 354,
};

Reply Expect(const Reply& reply, std::initializer_list<int> codes) {
    if (std::ranges::count(codes, reply.code) == 0) Refused(reply);
    return reply;
}

void ExpectPop3Ok(const Reply& reply) {
    if (reply.text.left(3).toUpper() != "+OK") Refused(reply);
}

bool OffersLogin(const Reply& hello) {
    const QByteArray text = hello.text.toLower();
    return text.contains("auth") && text.contains("login");
}

QByteArray AnswerTo(const Reply& challenge, const Credentials& credentials) {
    // Servers ask for "Username:" as well as for "User Name".
    const QByteArray question = DecodeBase64(challenge.text.mid(3).trimmed()).toLower().replace(' ', "");
    if (question.contains("username")) return NarrowestBytes(credentials.username).toBase64();
    if (question.contains("password")) return NarrowestBytes(credentials.password).toBase64();
    return "*";  // cancels the exchange
}

}  // namespace

void SmtpConversation::LogInAtPop3(const QString& host, const Credentials& credentials,
                                   const Patience& patience) {
    status_("Connecting to POP3 Server (" + host + ")...");
    if (host.isEmpty()) throw MailError(mail_error::kPop3Host);
    expects_command_ = false;
    link_.Open(host, kPop3Port, patience);
    const QDeadlineTimer deadline(patience.connecting);
    ExpectPop3Ok(Await(deadline));
    ExpectPop3Ok(Ask("USER " + NarrowestBytes(credentials.username), deadline));
    ExpectPop3Ok(Ask("PASS " + NarrowestBytes(credentials.password), deadline));
    ExpectPop3Ok(Ask("QUIT", deadline));
    link_.Close();
    status_("POP3 Authentication Successful...");
}

void SmtpConversation::Open(const QString& host, int port, const QString& own_domain,
                            const std::optional<Credentials>& credentials, const Patience& patience) {
    status_("Connecting to SMTP Server (" + host + ")...");
    expects_command_ = false;
    link_.Open(host, port, patience);
    Expect(Await(patience.connecting), {kServiceReady});

    status_("Initializing Communications...");
    const QByteArray hello = (credentials ? "EHLO " : "HELO ") + own_domain.toUtf8();
    const Reply offer = Expect(Ask(hello, patience.connecting), {kOk});
    if (!credentials) return;
    if (OffersLogin(offer)) {
        LogIn(*credentials, std::min(kLoginLimit, patience.connecting));
    } else {
        status_("Login Not Supported by Host, Continuing...");
    }
}

void SmtpConversation::LogIn(const Credentials& credentials, std::chrono::seconds limit) {
    status_("Sending Login Authentication...");
    const QDeadlineTimer deadline(limit);
    try {
        // In capitals: not every server takes the mechanism's name in any case.
        Reply reply = Ask("AUTH LOGIN", deadline);
        while (reply.code == kChallenge) reply = Ask(AnswerTo(reply, credentials), deadline);
        Expect(reply, {kLoggedIn});
    } catch (const std::runtime_error&) {
        status_("Host Login Failed!");
        throw;
    }
    status_("Host Login OK!");
}

bool SmtpConversation::IsReady() {
    try {
        if (link_.IsOpen() && link_.HasSpoken()) link_.Close();
        return link_.IsOpen();
    } catch (const NetworkError&) {
        return false;
    }
}

void SmtpConversation::BeginMessage(const QString& sender, const QStringList& recipients,
                                    const Patience& patience) {
    reply_limit_ = patience.sending;
    status_("Sending Sender Information...");
    Expect(Ask("MAIL FROM: <" + sender.toUtf8() + '>', reply_limit_), {kOk});
    status_("Sending Recipient Information...");
    for (const QString& recipient : recipients) {
        Expect(Ask("RCPT TO: <" + recipient.toUtf8() + '>', reply_limit_), {kOk, kWillForward});
    }
    status_("Sending Message...");
    Expect(Ask("DATA", reply_limit_), {kSendData});
    expects_command_ = false;
}

void SmtpConversation::SendData(QByteArrayView lines) {
    FailIfInterrupted();
    link_.Send(lines);
}

void SmtpConversation::EndMessage() {
    FailIfInterrupted();
    Expect(Ask(".", reply_limit_), {kOk});
}

// Whatever a server says before it has the whole message, it is not that it took it.
void SmtpConversation::FailIfInterrupted() {
    if (link_.HasSpoken()) Refused(link_.Read(reply_limit_));
}

void SmtpConversation::Close() {
    if (!link_.IsOpen()) return;
    status_("Closing Connection...");
    try {
        if (expects_command_) Ask("QUIT", kGoodbyeLimit);
    } catch (const std::runtime_error&) {
        // The outcome was settled before the goodbye.
    }
    link_.Close();
}

Reply SmtpConversation::Ask(const QByteArray& command, QDeadlineTimer deadline) {
    expects_command_ = false;
    link_.SendLine(command);
    return Await(deadline);
}

Reply SmtpConversation::Await(QDeadlineTimer deadline) {
    Reply reply = link_.Read(deadline);
    while (reply.code == kSystemStatus || reply.code == kHelp) reply = link_.Read(deadline);
    expects_command_ = true;
    return reply;
}

}  // namespace tavu
