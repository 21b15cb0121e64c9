// Writes a message as the lines that follow DATA. Attachments are read block by block, never whole.
#pragma once

#include <QDateTime>

#include <functional>

#include "mail/client/mail_message.h"

namespace tavu {

struct MessageOutput {
    // Whole lines, their dots doubled.
    std::function<void(const QByteArray&)> lines;
    std::function<void(const QString&)> status;
};

// Both throw FileError for an attachment that cannot be read.
void WriteMessage(const MailMessage& message, const QString& own_host, const QDateTime& now,
                  const MessageOutput& output);
// About as many bytes as WriteMessage writes; good enough for a percentage.
qint64 EstimateMessageSize(const MailMessage& message);

}  // namespace tavu
