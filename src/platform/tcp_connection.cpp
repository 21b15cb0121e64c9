#include "platform/tcp_connection.h"

#include <netinet/tcp.h>

#include <cerrno>
#include <cstring>

#include "platform/socket.h"

namespace tavu {
namespace {

// Left alone the system queues megabytes: progress would run ahead, and on a slow line the wait for the
// peer's answer would end before the peer had the data.
constexpr int kMostUnsentBytes = 64 * 1024;

void SetTcpOption(const Descriptor& socket, int option, int value) {
    setsockopt(socket.Number(), IPPROTO_TCP, option, &value, sizeof value);
}

bool WorthAnotherTry(int system_error) { return system_error == EAGAIN || system_error == EINTR; }

}  // namespace

bool TcpConnection::Connect(const QString& address, int port, QDeadlineTimer deadline) {
    Close();
    const auto peer = SocketAddress::Parse(address, port);
    if (!peer) Fail(EINVAL);
    socket_ = ConnectSocket(*peer, SOCK_STREAM);
    if (!socket_) Fail(errno);
    if (!WaitFor(socket_, Readiness::ToWrite, deadline)) {
        Close();
        return false;
    }
    int error = 0;
    socklen_t length = sizeof error;
    if (getsockopt(socket_.Number(), SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
    if (error != 0) Fail(error);
    SetTcpOption(socket_, TCP_NODELAY, 1);
    SetTcpOption(socket_, TCP_NOTSENT_LOWAT, kMostUnsentBytes);
    return true;
}

QString TcpConnection::LocalAddress() const {
    SocketAddress local;
    return getsockname(socket_.Number(), local.Data(), &local.length) == 0 ? local.Text() : QString();
}

bool TcpConnection::Send(QByteArrayView bytes, std::chrono::seconds stall_limit) {
    while (!bytes.empty()) {
        if (!WaitFor(socket_, Readiness::ToWrite, QDeadlineTimer(stall_limit))) return false;
        const ssize_t count = send(socket_.Number(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count < 0 && !WorthAnotherTry(errno)) Fail(errno);
        if (count > 0) bytes = bytes.sliced(count);
    }
    return true;
}

QByteArray TcpConnection::Receive(QDeadlineTimer deadline) {
    while (WaitFor(socket_, Readiness::ToRead, deadline)) {
        char block[4096];
        const ssize_t count = recv(socket_.Number(), block, sizeof block, 0);
        if (count > 0) return {block, count};
        if (count == 0) Fail(EPIPE);
        if (!WorthAnotherTry(errno)) Fail(errno);
    }
    return {};
}

void TcpConnection::Fail(int system_error) {
    Close();
    const bool closed = system_error == EPIPE || system_error == ECONNRESET || system_error == EBADF;
    throw NetworkError(closed ? "Socket not Open" : std::strerror(system_error));
}

}  // namespace tavu
