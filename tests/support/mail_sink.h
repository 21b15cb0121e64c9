// A real mail server (aiosmtpd) on loopback, and what Python's email package reads in its messages.
#pragma once

#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

#include "support/program.h"

namespace tavu {

struct ReceivedMail {
    struct Attachment {
        QString name;
        QString content_type;
        QString content_id;
        QByteArray bytes;
    };

    // The attachments' bytes by their names.
    QMap<QString, QByteArray> Files() const;

    QString sender;  // these two as in the envelope
    QStringList recipients;
    int client_port = 0;

    QByteArray raw;
    QMap<QString, QString> headers;  // decoded
    QString content_type;
    QString charset;
    QString text;
    QList<Attachment> attachments;
};

class MailSink {
public:
    // Given a user and a password, it takes mail only after AUTH with these.
    explicit MailSink(const QStringList& login = {});

    Program& Server() { return server_; }
    int Port() const { return port_; }
    int Count() const;
    // Counted from 1. Every defect that the parser finds fails the test.
    ReceivedMail Message(int number = 1) const;

private:
    QTemporaryDir folder_;
    Program server_;
    int port_;
};

// Makes the mail client of this home, in any process, use that port for 25.
void StoreSmtpPort(int port);

}  // namespace tavu
