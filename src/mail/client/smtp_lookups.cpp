// The methods of the SMTP class that need no mail server.
#include <QRandomGenerator>

#include "mail/client/address_checks.h"
#include "mail/client/mail_error.h"
#include "mail/client/mx_lookup.h"
#include "mail/client/smtp.h"
#include "mail/client/transfer_encoding.h"
#include "platform/content_type.h"
#include "platform/datagrams.h"

namespace tavu {
namespace {

constexpr qsizetype kEchoSize = 32;
constexpr std::chrono::milliseconds kEchoLimit{255};

QByteArray RandomEchoData() {
    QByteArray data(kEchoSize, Qt::Uninitialized);
    for (char& byte : data) byte = static_cast<char>(QRandomGenerator::global()->bounded(1, 255));
    return data;
}

}  // namespace

QString SMTP::GetContentType(const QString& file_name, const QString& default_type) {
    return ContentTypeOfName(file_name, default_type);
}

QString SMTP::GetIPAddress(QString& host) {
    host = (host.isEmpty() ? GetIPHost() : host).trimmed();
    const QString address = AddressesOfHost(host).value(0);
    const bool is_ipv6 = address.contains(':');
    return is_ipv6 ? QString() : address;
}

QString SMTP::GetIPHost() { return LocalHostName(); }

bool SMTP::IsValidEmailAddress(const QString& address) { return IsValidAddress(address); }

QString SMTP::MXQuery(const QString& domain) {
    const QString name = domain.trimmed();
    RaiseStatus(name.isEmpty() ? "Performing MX Query" : "Performing MX Query, Domain: " + name);
    try {
        const QString ascii = AsciiDomain(name);
        return LookupMX(ascii.isEmpty() ? name : ascii);
    } catch (const MailError& error) {
        RaiseStatus(error.what());
        return {};
    }
}

bool SMTP::Ping(QString& host, QString& round_trip, QString& reply_size, bool& data_intact) {
    const QString address = GetIPAddress(host);
    const QByteArray data = RandomEchoData();
    const auto reply = SendEcho(address, data, kEchoLimit);
    if (reply) host = address;
    round_trip = QString::number(reply ? reply->round_trip.count() : 0);
    reply_size = QString::number(reply ? reply->data.size() : 0) + " bytes";
    data_intact = reply && reply->data == data;
    return reply.has_value();
}

QString SMTP::DecodeBase64String(const QString& text) {
    return QString::fromLatin1(DecodeBase64(text.toLatin1()));
}

}  // namespace tavu
