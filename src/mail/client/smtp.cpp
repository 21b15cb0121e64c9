#include "mail/client/smtp.h"

#include <QScopedValueRollback>

#include <algorithm>

#include "mail/client/address_checks.h"
#include "mail/client/mail_error.h"
#include "mail/client/message_writer.h"
#include "mail/client/mx_lookup.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "services/messages.h"

namespace tavu {
namespace {

QStringList AllRecipients(const MailMessage& message) {
    QStringList addresses;
    for (const Mailbox& mailbox : message.to + message.cc + message.bcc) addresses << mailbox.address;
    return addresses;
}

// Servers and their DNS know a domain of letters of any script only by its ASCII form.
Mailbox AsSent(Mailbox mailbox) {
    mailbox.address = AsciiAddress(mailbox.address);
    return mailbox;
}

QList<Mailbox> AsSent(const QList<Mailbox>& mailboxes) {
    QList<Mailbox> sent;
    for (const Mailbox& mailbox : mailboxes) sent << AsSent(mailbox);
    return sent;
}

bool CanBeSent(const QList<Mailbox>& mailboxes) {
    return std::ranges::all_of(mailboxes, FitsInBrackets, &Mailbox::address);
}

std::chrono::seconds Seconds(int count) { return std::chrono::seconds(std::max(count, 0)); }

}  // namespace

SMTP::SMTP() : conversation_([this](const QString& text) { RaiseStatus(text); }) {}

SMTP::~SMTP() {
    Status = nullptr;  // whoever listened may be gone
    conversation_.Close();
}

void SMTP::send() {
    // An event handler may get here while an earlier call waits for the server.
    if (busy_) {
        if (SendFailed) SendFailed(QString(mail_error::kBusy) + "\r\n");
        return;
    }
    const MailMessage message = ComposeMessage();
    CheckMessage(message);
    if (!errorList.isEmpty() || !Attempt([&] { Transmit(message); })) {
        ReportFailure();
    } else if (SendSuccesful) {
        SendSuccesful();
    }
}

bool SMTP::Connect() {
    if (busy_) return false;
    keepConnection = true;
    if (Attempt([&] { OpenConversation(); })) return true;
    ReportFailure();
    return false;
}

void SMTP::Disconnect() {
    keepConnection = false;
    if (busy_) {
        conversation_.Abandon();
    } else {
        Attempt([&] { conversation_.Close(); });
    }
}

MailMessage SMTP::ComposeMessage() const {
    MailMessage message = draft_;
    message.sender = AsSent({from(), FromDisplayName()});
    message.to = AsSent(to_.Mailboxes());
    message.cc = AsSent(cc_.Mailboxes());
    message.bcc = AsSent(bcc_.Mailboxes());
    message.reply_to = AsciiAddress(draft_.reply_to);
    message.mime = EncodeType() == kMimeEncoding;
    return message;
}

void SMTP::CheckMessage(const MailMessage& message) {
    const qsizetype recipients = AllRecipients(message).size();
    if (from().isEmpty() || !CanBeSent({message.sender})) NoteError(mail_error::kSender);
    if (message.html && !message.mime) NoteError(mail_error::kHtmlNeedsMime);
    if (recipients == 0) NoteError(mail_error::kNoRecipient);
    if (recipients > MaxRecipients()) NoteError(mail_error::kTooManyRecipients);
    if (!CanBeSent(message.to)) NoteError(mail_error::kRecipient);
    if (!CanBeSent(message.cc)) NoteError(mail_error::kCc);
    if (!CanBeSent(message.bcc)) NoteError(mail_error::kBcc);
    if (!FitsInBrackets(message.reply_to)) NoteError(mail_error::kReplyTo);
}

// The one place where a failure of the server, the network or a file turns into a text in the error list.
bool SMTP::Attempt(const std::function<void()>& work) {
    const QScopedValueRollback working(busy_, true);
    try {
        work();
        return true;
    } catch (const FileError& error) {
        NoteError(FailureText(error));  // an attachment, named in the user's language
        return false;
    } catch (const std::exception& error) {
        NoteError(QString::fromUtf8(error.what()));
        return false;
    }
}

void SMTP::OpenConversation() {
    if (conversation_.IsReady()) return;
    if (SMTPHost().isEmpty()) settings_.smtp_host.value = MXQuery({});
    if (SMTPHost().isEmpty()) throw MailError(mail_error::kSmtpHost);

    const Credentials credentials{Username(), Password()};
    const QString sender = AsciiAddress(from());
    const QString own_domain = sender.sliced(sender.indexOf('@') + 1);
    try {
        if (UsePopAuthentication()) conversation_.LogInAtPop3(POP3Host(), credentials, CurrentPatience());
        conversation_.Open(SMTPHost(), SMTPPort(), own_domain,
                           UseAuthentication() ? std::optional(credentials) : std::nullopt,
                           CurrentPatience());
    } catch (const NetworkError& error) {
        RaiseStatus("Connect error: " + QString::fromUtf8(error.what()));
        throw;
    }
}

void SMTP::Transmit(const MailMessage& message) {
    const qint64 bytesTotal = EstimateMessageSize(message);
    OpenConversation();
    const QString own_name = GetHostNameFromIP(conversation_.LocalAddress());
    conversation_.BeginMessage(message.sender.address, AllRecipients(message), CurrentPatience());

    qint64 bytesSent = 0;
    int shown = 0;
    const auto send_lines = [&](const QByteArray& lines) {
        conversation_.SendData(lines);
        bytesSent += lines.size();
        const int percentage =
            std::min(100, Round(100.0 * static_cast<double>(bytesSent) / static_cast<double>(bytesTotal)));
        if (std::exchange(shown, percentage) != percentage) RaiseProgress(percentage);
    };
    WriteMessage(message, own_name.isEmpty() ? SMTPHost() : own_name, QDateTime::currentDateTime(),
                 {send_lines, [this](const QString& text) { RaiseStatus(text); }});
    conversation_.EndMessage();

    RaiseProgress(100);
    RaiseStatus("Transmission Complete...");
    if (!keepConnection) conversation_.Close();
}

Patience SMTP::CurrentPatience() const {
    return {ConnectRetry(), Seconds(ConnectTimeout()), Seconds(MessageTimeout())};
}

void SMTP::ReportFailure() {
    Attempt([&] { conversation_.Close(); });
    const QString explanation = std::exchange(errorList, {}).join("\r\n") + "\r\n";
    if (SendFailed) SendFailed(explanation);
}

void SMTP::RaiseStatus(const QString& text) const {
    if (Status) Status(text);
}

void SMTP::RaiseProgress(int percentage) const {
    if (Progress) Progress(percentage);
}

}  // namespace tavu
