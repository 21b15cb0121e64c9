#include "mail/client/mx_lookup.h"

#include <QRandomGenerator>

#include "mail/client/dns_message.h"
#include "mail/client/mail_error.h"
#include "platform/datagrams.h"
#include "platform/network.h"
#include "platform/registry.h"

namespace tavu {
namespace {

constexpr int kDnsPort = 53;
constexpr qsizetype kShortestDomain = 5;
constexpr std::chrono::seconds kReplyLimit{5};

void AddRegistryParams(NetworkParams& params) {
    const RegistryTree registry = ReadRegistry();
    const auto add = [&](const QString& key, const char* servers, const char* domain) {
        params.dns_servers
            << registry.Value(key, servers).value_or("").replace(',', ' ').split(' ', Qt::SkipEmptyParts);
        if (const QString name = registry.Value(key, domain).value_or(""); !name.isEmpty())
            params.domain = name;
    };
    const QString services = R"(HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Services\)";
    const QString parameters = services + R"(Tcpip\Parameters)";
    const QString interfaces = parameters + R"(\Interfaces)";
    add(services + R"(VxD\MSTCP)", "NameServer", "Domain");
    add(parameters, "NameServer", "Domain");
    add(parameters, "DhcpNameServer", "DHCPDomain");
    for (const QString& name : registry.SubKeys(interfaces))
        add(interfaces + '\\' + name, "NameServer", "Domain");
}

QString WithoutFirstLabel(const QString& name) { return name.section('.', 1); }

// Empty when the server cannot be found.
QString ResolveDnsServer(const QString& server) { return AddressesOfHost(server).value(0); }

MxAnswer Ask(const QString& server_address, const QString& domain) {
    // An identifier that cannot be guessed makes a forged reply hard to pass off.
    const MxQuestion question{static_cast<quint16>(QRandomGenerator::system()->generate()),
                              domain.endsWith('.') ? domain.chopped(1) : domain};
    const auto query = BuildMxQuery(question);
    if (!query || domain.size() < kShortestDomain) throw MailError("No Valid Domain Specified");

    UdpSocket socket(server_address, kDnsPort);
    if (!socket.Send(*query)) throw MailError("Problem sending MX query");
    const QDeadlineTimer deadline(kReplyLimit);
    while (const auto datagram = socket.Receive(deadline)) {
        if (const auto answer = ParseMxReply(*datagram, question)) return *answer;
    }
    throw MailError("Problem receiving MX query");
}

}  // namespace

DnsInfo GetDNSInfo() {
    NetworkParams params = GetNetworkParams();
    if (params.dns_servers.isEmpty() || params.domain.isEmpty()) AddRegistryParams(params);

    QString known_name = params.domain;
    if (known_name.isEmpty() && !params.dns_servers.isEmpty()) {
        known_name = GetHostNameFromIP(params.dns_servers.first());
        params.domain = WithoutFirstLabel(known_name);
    }
    return {params.dns_servers, params.domain, known_name.section('.', -2)};
}

QString GetHostNameFromIP(const QString& address) { return NameOfAddress(address); }

QString LookupMX(const QString& domain) {
    const DnsInfo dns = GetDNSInfo();
    if (dns.servers.isEmpty()) throw MailError("No DNS entries found, MX Query cannot contine.");
    const QString server_address = ResolveDnsServer(dns.servers.first());
    if (server_address.isEmpty()) return {};

    // Within the machine's own organisation, mail for a subdomain may be handled further up.
    for (QString name = domain.isEmpty() ? dns.local_domain : domain;; name = WithoutFirstLabel(name)) {
        const MxAnswer answer = Ask(server_address, name);
        if (!answer.records.isEmpty()) return answer.records.first().exchange;
        if (answer.has_answers || dns.base_domain.isEmpty() ||
            !name.endsWith('.' + dns.base_domain, Qt::CaseInsensitive))
            return {};
    }
}

}  // namespace tavu
