// The mail client: fill in its properties, call send(), and follow it through its events.
// Nothing here throws. A property that is given a bad value makes the next send() fail with the reason.
#pragma once

#include <QStringList>

#include <functional>

#include "mail/client/mail_message.h"
#include "mail/client/smtp_conversation.h"
#include "mail/client/smtp_settings.h"

namespace tavu {

class SMTP {
public:
    SMTP();
    SMTP(const SMTP&) = delete;
    SMTP& operator=(const SMTP&) = delete;
    ~SMTP();

    // Every send() raises exactly one of the first two, as the last thing it does.
    std::function<void()> SendSuccesful;
    std::function<void(const QString& explanation)> SendFailed;
    std::function<void(const QString& text)> Status;
    std::function<void(int percentage)> Progress;

    // These three return when they are done, and keep the windows alive meanwhile.
    void send();
    // Opens a connection that serves every send() until Disconnect().
    bool Connect();
    void Disconnect();
    void shutdown() {}

    static QString GetContentType(const QString& file_name, const QString& default_type);
    // Leaves the name that it looked up in the argument: trimmed, and this machine's for an empty one.
    static QString GetIPAddress(QString& host);
    static QString GetIPHost();
    static bool IsValidEmailAddress(const QString& address);
    QString MXQuery(const QString& domain);
    // Leaves the address that replied in the first argument.
    static bool Ping(QString& host, QString& round_trip, QString& reply_size, bool& data_intact);
    static QString DecodeBase64String(const QString& text);

    // How values are judged and split. Set these before the values.
    QString Delimiter() const { return delimiter_; }
    void SetDelimiter(const QString& delimiter) { delimiter_ = delimiter.left(1); }
    int EmailAddressValidation() const { return settings_.address_validation.value; }
    void SetEmailAddressValidation(int rule) { settings_.Set(settings_.address_validation, rule); }
    int SMTPHostValidation() const { return settings_.host_validation.value; }
    void SetSMTPHostValidation(int rule);
    int MaxRecipients() const { return settings_.max_recipients.value; }
    void SetMaxRecipients(int count);
    bool PersistentSettings() const { return settings_.persistent.value; }
    void SetPersistentSettings(bool on) { settings_.Set(settings_.persistent, on); }

    // The servers. Without an SMTP host, the mail exchanger of this machine's domain is taken.
    QString SMTPHost() const { return settings_.smtp_host.value; }
    void SetSMTPHost(const QString& host);
    int SMTPPort() const { return settings_.smtp_port.value; }
    void SetSMTPPort(int port);
    QString POP3Host() const { return settings_.pop3_host.value; }
    void SetPOP3Host(const QString& host);
    int ConnectRetry() const { return settings_.connect_retry.value; }
    void SetConnectRetry(int attempts);
    int ConnectTimeout() const { return settings_.connect_timeout.value; }
    void SetConnectTimeout(int seconds);
    int MessageTimeout() const { return settings_.message_timeout.value; }
    void SetMessageTimeout(int seconds);

    // Logging in.
    bool UseAuthentication() const { return settings_.use_authentication.value; }
    void SetUseAuthentication(bool on) { settings_.Set(settings_.use_authentication, on); }
    bool UsePopAuthentication() const { return settings_.use_pop_authentication.value; }
    void SetUsePopAuthentication(bool on) { settings_.Set(settings_.use_pop_authentication, on); }
    QString Username() const { return settings_.username.value; }
    void SetUsername(const QString& name) { settings_.Set(settings_.username, name); }
    QString Password() const { return password_; }
    void SetPassword(const QString& password) { password_ = password; }

    // Sender and recipients. Lists are joined by the delimiter; name i belongs to address i.
    QString from() const { return settings_.from.value; }
    void SetFrom(const QString& address);
    QString FromDisplayName() const { return settings_.from_name.value; }
    void SetFromDisplayName(const QString& name) { settings_.Set(settings_.from_name, name.trimmed()); }
    QString ReplyToAddress() const { return draft_.reply_to; }
    void SetReplyToAddress(const QString& address);
    QString Recipient() const { return to_.addresses.join(delimiter_); }
    void SetRecipient(const QString& addresses);
    QString RecipientDisplayName() const { return to_.names.join(delimiter_); }
    void SetRecipientDisplayName(const QString& names) { to_.names = Entries(names); }
    QString CcRecipient() const { return cc_.addresses.join(delimiter_); }
    void SetCcRecipient(const QString& addresses);
    QString CcDisplayName() const { return cc_.names.join(delimiter_); }
    void SetCcDisplayName(const QString& names) { cc_.names = Entries(names); }
    QString BccRecipient() const { return bcc_.addresses.join(delimiter_); }
    void SetBccRecipient(const QString& addresses);

    // The content.
    QString Subject() const { return draft_.subject; }
    void SetSubject(const QString& subject) { draft_.subject = subject; }
    QString Message() const { return draft_.text; }
    void SetMessage(const QString& text) { draft_.text = text; }
    QString Attachment() const { return draft_.attachments.join(delimiter_); }
    void SetAttachment(const QString& paths) { SetAttachmentList(Split(paths)); }
    // For paths that may hold the delimiter.
    void SetAttachmentList(const QStringList& paths);
    bool AsHTML() const { return draft_.html; }
    void SetAsHTML(bool on) { draft_.html = on; }
    QString ContentBase() const { return draft_.content_base; }
    void SetContentBase(QString base);
    int EncodeType() const { return settings_.encode_type.value; }
    void SetEncodeType(int encoding) { settings_.Set(settings_.encode_type, encoding); }
    int Priority() const { return draft_.priority; }
    void SetPriority(int priority);
    bool Receipt() const { return draft_.receipt; }
    void SetReceipt(bool on) { draft_.receipt = on; }

private:
    struct Recipients {
        QList<Mailbox> Mailboxes() const;

        QStringList addresses;
        QStringList names;
    };

    QStringList Split(const QString& list) const;
    QStringList Entries(const QString& list) const;
    void CheckAddresses(const QStringList& addresses, const char* error);
    void SetHost(StoredSetting<QString>& setting, QString host, const char* error);
    bool PassesHostCheck(QString& host) const;
    // Puts the text in the error list, or takes it out.
    void NoteError(const QString& error, bool applies = true);

    MailMessage ComposeMessage() const;
    void CheckMessage(const MailMessage& message);
    bool Attempt(const std::function<void()>& work);
    void OpenConversation();
    void Transmit(const MailMessage& message);
    Patience CurrentPatience() const;
    void ReportFailure();
    void RaiseStatus(const QString& text) const;
    void RaiseProgress(int percentage) const;

    SmtpSettings settings_ = SmtpSettings::Load();
    MailMessage draft_;  // less what the settings and the three lists hold
    Recipients to_;
    Recipients cc_;
    Recipients bcc_;
    QString delimiter_ = ";";
    QString password_;

    SmtpConversation conversation_;
    QStringList errorList;
    bool keepConnection = false;
    bool busy_ = false;
};

}  // namespace tavu
