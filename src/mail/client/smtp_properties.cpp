// What the properties of the SMTP class check and store.
#include <algorithm>

#include "mail/client/address_checks.h"
#include "mail/client/mail_error.h"
#include "mail/client/smtp.h"
#include "platform/files.h"
#include "platform/numbers.h"

namespace tavu {
namespace {

constexpr int kMostConnectAttempts = 20;
constexpr int kLongestConnectTimeout = 120;
constexpr int kHighestPort = 65535;

QString Cleaned(QString entry) { return entry.remove('\r').remove('\n').remove('\t').trimmed(); }

int Magnitude(int number) { return Round(std::abs(static_cast<double>(number))); }

}  // namespace

void SMTP::SetSMTPHostValidation(int rule) {
    settings_.Set(settings_.host_validation, rule);
    if (!SMTPHost().isEmpty()) SetSMTPHost(SMTPHost());
}

void SMTP::SetMaxRecipients(int count) { settings_.Set(settings_.max_recipients, Magnitude(count)); }

void SMTP::SetSMTPHost(const QString& host) { SetHost(settings_.smtp_host, host, mail_error::kSmtpHost); }

void SMTP::SetPOP3Host(const QString& host) { SetHost(settings_.pop3_host, host, mail_error::kPop3Host); }

void SMTP::SetSMTPPort(int port) {
    const bool valid = port >= 1 && port <= kHighestPort;
    NoteError(mail_error::kPort, !valid);
    if (valid) settings_.Set(settings_.smtp_port, port);
}

void SMTP::SetConnectRetry(int attempts) {
    if (attempts >= 1 && attempts <= kMostConnectAttempts) settings_.Set(settings_.connect_retry, attempts);
}

void SMTP::SetConnectTimeout(int seconds) {
    if (seconds >= 1 && seconds <= kLongestConnectTimeout) settings_.Set(settings_.connect_timeout, seconds);
}

void SMTP::SetMessageTimeout(int seconds) { settings_.Set(settings_.message_timeout, Magnitude(seconds)); }

void SMTP::SetFrom(const QString& address) {
    settings_.Set(settings_.from, Cleaned(address));
    CheckAddresses(Entries(address), mail_error::kSender);
}

void SMTP::SetReplyToAddress(const QString& address) {
    draft_.reply_to = Cleaned(address);
    CheckAddresses({draft_.reply_to}, mail_error::kReplyTo);
}

void SMTP::SetRecipient(const QString& addresses) {
    to_.addresses = Entries(addresses);
    CheckAddresses(to_.addresses, mail_error::kRecipient);
}

void SMTP::SetCcRecipient(const QString& addresses) {
    cc_.addresses = Entries(addresses);
    CheckAddresses(cc_.addresses, mail_error::kCc);
}

void SMTP::SetBccRecipient(const QString& addresses) {
    bcc_.addresses = Entries(addresses);
    CheckAddresses(bcc_.addresses, mail_error::kBcc);
}

void SMTP::SetAttachmentList(const QStringList& paths) {
    draft_.attachments = paths;
    NoteError(mail_error::kAttachment, !std::ranges::all_of(paths, FileExists));
}

void SMTP::SetContentBase(QString base) {
    if (!base.isEmpty()) {
        base.replace('\\', '/');
        const bool has_scheme =
            base.contains("http://", Qt::CaseInsensitive) || base.startsWith("https://", Qt::CaseInsensitive);
        if (!has_scheme) base.prepend("http://");
        if (!base.endsWith('/')) base += '/';
    }
    draft_.content_base = base;
}

void SMTP::SetPriority(int priority) {
    draft_.priority = priority;
    if (priority == 1) draft_.priority_text = "High";
    if (priority == kNormalPriority) draft_.priority_text = "Normal";
    if (priority == 5) draft_.priority_text = "Low";
}

// An empty entry, as after a closing delimiter, is nobody.
QList<Mailbox> SMTP::Recipients::Mailboxes() const {
    QList<Mailbox> mailboxes;
    for (qsizetype i = 0; i < addresses.size(); ++i) {
        if (!addresses[i].isEmpty()) mailboxes.append({addresses[i], names.value(i)});
    }
    return mailboxes;
}

QStringList SMTP::Split(const QString& list) const {
    if (list.isEmpty()) return {};
    return delimiter_.isEmpty() ? QStringList{list} : list.split(delimiter_);
}

QStringList SMTP::Entries(const QString& list) const {
    QStringList entries = Split(list);
    for (QString& entry : entries) entry = Cleaned(entry);
    return entries;
}

void SMTP::CheckAddresses(const QStringList& addresses, const char* error) {
    const auto is_bad = [](const QString& address) { return !address.isEmpty() && !IsValidAddress(address); };
    NoteError(error, EmailAddressValidation() == kAddressSyntax && std::ranges::any_of(addresses, is_bad));
}

void SMTP::SetHost(StoredSetting<QString>& setting, QString host, const char* error) {
    host.remove(QChar::Null);
    const bool valid = host.isEmpty() || PassesHostCheck(host);
    NoteError(error, !valid);
    if (valid) settings_.Set(setting, host);
}

bool SMTP::PassesHostCheck(QString& host) const {
    QString round_trip;
    QString reply_size;
    bool data_intact = false;
    switch (SMTPHostValidation()) {
        case kHostSyntax: return IsValidDomain(host);
        case kHostAnswersPing: return Ping(host, round_trip, reply_size, data_intact);
        case kHostResolves: return !GetIPAddress(host).isEmpty();
        default: return true;
    }
}

void SMTP::NoteError(const QString& error, bool applies) {
    errorList.removeAll(error);
    if (applies) errorList << error;
}

}  // namespace tavu
