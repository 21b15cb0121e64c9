#include "platform/socket.h"

#include <cerrno>
#include <cstring>

#include "platform/application.h"

namespace tavu {
namespace {

constexpr int kTurnMs = 10;

// Also a transfer that never has to wait must give the windows their turn.
void YieldWhenDue() {
    static QDeadlineTimer next_turn(0);
    if (!next_turn.hasExpired()) return;
    YieldToEventLoop();
    next_turn.setRemainingTime(kTurnMs, Qt::PreciseTimer);
}

}  // namespace

SocketAddress::SocketAddress(const addrinfo& entry) : length(entry.ai_addrlen) {
    std::memcpy(&storage, entry.ai_addr, length);
}

std::optional<SocketAddress> SocketAddress::Parse(const QString& address, int port) {
    const addrinfo hints{.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV};
    addrinfo* found = nullptr;
    if (getaddrinfo(address.toUtf8(), QByteArray::number(port), &hints, &found) != 0) return std::nullopt;
    const SocketAddress parsed(*found);
    freeaddrinfo(found);
    return parsed;
}

QString SocketAddress::Text(int flags) const {
    char text[NI_MAXHOST];
    if (getnameinfo(Data(), length, text, sizeof text, nullptr, 0, flags) != 0) return {};
    return QString::fromUtf8(text);
}

Descriptor ConnectSocket(const SocketAddress& peer, int type, int protocol) {
    Descriptor opened(socket(peer.storage.ss_family, type | SOCK_NONBLOCK | SOCK_CLOEXEC, protocol));
    if (!opened) return {};
    if (connect(opened.Number(), peer.Data(), peer.length) != 0 && errno != EINPROGRESS) return {};
    return opened;
}

bool WaitFor(const Descriptor& descriptor, Readiness readiness, QDeadlineTimer deadline) {
    do {
        YieldWhenDue();
        if (!descriptor) return true;
        pollfd watched{.fd = descriptor.Number(), .events = static_cast<short>(readiness)};
        if (poll(&watched, 1, deadline.hasExpired() ? 0 : kTurnMs) > 0) return true;
    } while (!deadline.hasExpired());
    return false;
}

}  // namespace tavu
