// Finds the mail exchanger of a domain by asking this machine's first DNS server.
#pragma once

#include <QStringList>

namespace tavu {

struct DnsInfo {
    QStringList servers;
    QString local_domain;
    QString base_domain;  // the last two labels
};

DnsInfo GetDNSInfo();
// Empty when the address has no name.
QString GetHostNameFromIP(const QString& address);

// The exchanger with the lowest preference; empty when there is none. An empty domain stands for the
// machine's own. Throws MailError when the question cannot be asked or gets no reply.
QString LookupMX(const QString& domain);

}  // namespace tavu
