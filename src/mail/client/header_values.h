// The values of header lines. Whatever text goes in, what comes out cannot start another header.
#pragma once

#include <QByteArray>
#include <QDateTime>

#include "mail/client/mail_message.h"

namespace tavu {

// Line ends and other control characters become spaces.
QString OnOneLine(QString text);

QByteArray SubjectValue(const QString& subject);
QByteArray MailboxesValue(const QList<Mailbox>& mailboxes);
QByteArray BracketedValue(const QString& text);
QByteArray QuotedValue(const QString& text);
// name="value", or the form of RFC 2231 for a value that is not plain.
QByteArray Parameter(const QByteArray& name, const QString& value);

QByteArray DateValue(const QDateTime& time);
QByteArray MessageIdValue(const QDateTime& time, const QString& host);
QByteArray Boundary(const QDateTime& time);

}  // namespace tavu
