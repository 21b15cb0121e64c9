// One message, before anything is encoded.
#pragma once

#include <QList>
#include <QStringList>

namespace tavu {

struct Mailbox {
    QString address;
    QString name;  // may be empty
};

inline constexpr int kNormalPriority = 3;

struct MailMessage {
    Mailbox sender;
    QList<Mailbox> to;
    QList<Mailbox> cc;
    QList<Mailbox> bcc;
    QString reply_to;
    QString subject;
    QString text;
    QStringList attachments;  // paths
    bool mime = true;         // else the attachments are uuencoded
    bool html = false;
    QString content_base;
    int priority = kNormalPriority;
    QString priority_text = "Normal";
    bool receipt = false;
};

}  // namespace tavu
