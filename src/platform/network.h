// Host names and addresses. An address is its numeric text. Every wait keeps the windows alive.
#pragma once

#include <QStringList>

#include <stdexcept>

namespace tavu {

class NetworkError : public std::runtime_error {
public:
    explicit NetworkError(const QString& description) : std::runtime_error(description.toStdString()) {}
};

QString LocalHostName();

// IPv4 addresses come first. None when the name is unknown.
QStringList AddressesOfHost(const QString& name);
// Empty when the address has no name.
QString NameOfAddress(const QString& address);

struct NetworkParams {
    QStringList dns_servers;
    QString domain;
};

NetworkParams GetNetworkParams();

}  // namespace tavu
