// Single questions and answers: UDP and the ICMP echo. Waits keep the windows alive; nothing throws.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

#include <optional>

#include "platform/descriptor.h"

namespace tavu {

// Talks to one peer. What anyone else sends is dropped by the system.
class UdpSocket {
public:
    UdpSocket(const QString& address, int port);

    [[nodiscard]] bool Send(QByteArrayView datagram);
    // At most 2048 bytes. Nothing when the time is up or the peer cannot be reached.
    std::optional<QByteArray> Receive(QDeadlineTimer deadline);

private:
    Descriptor socket_;
};

struct EchoReply {
    QByteArray data;
    std::chrono::milliseconds round_trip;
};

// Pings an IPv4 address. Nothing without a reply from it, or where the system does not let this user ping.
std::optional<EchoReply> SendEcho(const QString& address, const QByteArray& data,
                                  std::chrono::milliseconds limit);

}  // namespace tavu
