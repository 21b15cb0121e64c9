// A TCP client whose waits keep the windows alive. A time-out is a result; other failures throw NetworkError.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>

#include "platform/descriptor.h"
#include "platform/network.h"

namespace tavu {

class TcpConnection {
public:
    // False when the peer did not answer in time.
    [[nodiscard]] bool Connect(const QString& address, int port, QDeadlineTimer deadline);
    // May be called from an event handler during a wait, which then fails.
    void Close() { socket_ = {}; }
    bool IsOpen() const { return static_cast<bool>(socket_); }
    QString LocalAddress() const;

    // False when the peer took nothing for that long.
    [[nodiscard]] bool Send(QByteArrayView bytes, std::chrono::seconds stall_limit);
    // What has arrived; empty when nothing did in time. The end of the stream is a failure.
    QByteArray Receive(QDeadlineTimer deadline);

private:
    [[noreturn]] void Fail(int system_error);

    Descriptor socket_;
};

}  // namespace tavu
