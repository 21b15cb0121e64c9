// Why a message did not go out. The texts are those that the user of the SMTP class gets.
#pragma once

#include <QString>

#include <stdexcept>

namespace tavu {

class MailError : public std::runtime_error {
public:
    explicit MailError(const QString& description) : std::runtime_error(description.toStdString()) {}
};

namespace mail_error {
inline constexpr char kAttachment[] = "The file you tried to attach does not exist";
inline constexpr char kBcc[] = "Invalid Bcc: Recipient E-mail Address";
inline constexpr char kBusy[] = "The connection is in use";
inline constexpr char kCc[] = "Invalid Cc: Recipient E-mail Address";
inline constexpr char kHostNotFound[] = "Host not found";
inline constexpr char kHtmlNeedsMime[] = "Sending HTML requires MIME encoding";
inline constexpr char kNoRecipient[] = "No Recipient E-mail Address Specified";
inline constexpr char kPop3Host[] = "Invalid or Missing POP3 Host Name";
inline constexpr char kPort[] = "Invalid Remote Port";
inline constexpr char kRecipient[] = "Missing or Invalid Recipient E-mail Address";
inline constexpr char kReplyTo[] = "Invalid Reply-To E-mail Address";
inline constexpr char kReplyTooLong[] = "The reply of the server is too long";
inline constexpr char kSender[] = "Missing or Invalid Sender E-mail Address";
inline constexpr char kSmtpHost[] = "Invalid or Missing SMTP Host Name";
inline constexpr char kTimeout[] = "Timeout occurred: The SMTP Host did not respond to the request";
inline constexpr char kTooManyRecipients[] = "Too many recipients";
}  // namespace mail_error

}  // namespace tavu
