// What the TCP, UDP and ICMP code share. Not for use outside this folder.
#pragma once

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <QDeadlineTimer>
#include <QString>

#include <optional>

#include "platform/descriptor.h"

namespace tavu {

struct SocketAddress {
    SocketAddress() = default;
    explicit SocketAddress(const addrinfo& entry);
    // Numeric text only: no name is looked up.
    static std::optional<SocketAddress> Parse(const QString& address, int port = 0);

    // The flags are those of getnameinfo. Empty on failure.
    QString Text(int flags = NI_NUMERICHOST) const;
    sockaddr* Data() { return reinterpret_cast<sockaddr*>(&storage); }
    const sockaddr* Data() const { return reinterpret_cast<const sockaddr*>(&storage); }

    sockaddr_storage storage{};
    socklen_t length = sizeof storage;
};

// A non-blocking socket that is connected to the peer, or on its way there. On failure errno says why.
Descriptor ConnectSocket(const SocketAddress& peer, int type, int protocol = 0);

enum class Readiness : short { ToRead = POLLIN, ToWrite = POLLOUT };

// Serves the windows meanwhile. False when the time is up; true also when the descriptor failed or was
// closed.
bool WaitFor(const Descriptor& descriptor, Readiness readiness, QDeadlineTimer deadline);

}  // namespace tavu
