#include "platform/datagrams.h"

#include <netinet/ip_icmp.h>

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#include "platform/socket.h"

namespace tavu {
namespace {

bool SendDatagram(const Descriptor& socket, QByteArrayView datagram) {
    return send(socket.Number(), datagram.data(), datagram.size(), 0) == datagram.size();
}

std::optional<QByteArray> ReceiveDatagram(const Descriptor& socket, QDeadlineTimer deadline) {
    while (!deadline.hasExpired() && WaitFor(socket, Readiness::ToRead, deadline)) {
        char datagram[2048];
        const ssize_t count = recv(socket.Number(), datagram, sizeof datagram, 0);
        if (count >= 0) return QByteArray(datagram, count);
        if (errno != EAGAIN) break;
    }
    return std::nullopt;
}

quint16 InternetChecksum(QByteArrayView bytes) {
    quint32 sum = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) sum += static_cast<uchar>(bytes[i]) << (i % 2 == 0 ? 8 : 0);
    while (sum > 0xFFFF) sum = (sum & 0xFFFF) + (sum >> 16);
    return htons(static_cast<quint16>(~sum));
}

QByteArray EchoRequest(quint16 sequence, const QByteArray& data) {
    icmphdr header{.type = ICMP_ECHO};
    header.un.echo.sequence = sequence;
    const auto packet = [&] { return QByteArray(reinterpret_cast<char*>(&header), sizeof header) + data; };
    header.checksum = InternetChecksum(packet());
    return packet();
}

std::optional<QByteArray> EchoedData(const QByteArray& packet, quint16 sequence) {
    icmphdr header{};
    if (std::cmp_less(packet.size(), sizeof header)) return std::nullopt;
    std::memcpy(&header, packet.constData(), sizeof header);
    if (header.type != ICMP_ECHOREPLY || header.un.echo.sequence != sequence) return std::nullopt;
    return packet.sliced(sizeof header);
}

QByteArray WithoutIpHeader(const QByteArray& packet) {
    return packet.isEmpty() ? packet : packet.mid((packet[0] & 0x0F) * 4);
}

}  // namespace

UdpSocket::UdpSocket(const QString& address, int port) {
    if (const auto peer = SocketAddress::Parse(address, port)) socket_ = ConnectSocket(*peer, SOCK_DGRAM);
}

bool UdpSocket::Send(QByteArrayView datagram) { return SendDatagram(socket_, datagram); }

std::optional<QByteArray> UdpSocket::Receive(QDeadlineTimer deadline) {
    return ReceiveDatagram(socket_, deadline);
}

std::optional<EchoReply> SendEcho(const QString& address, const QByteArray& data,
                                  std::chrono::milliseconds limit) {
    const auto peer = SocketAddress::Parse(address);
    if (!peer) return std::nullopt;
    // The first kind needs membership of net.ipv4.ping_group_range, the second CAP_NET_RAW.
    Descriptor socket = ConnectSocket(*peer, SOCK_DGRAM, IPPROTO_ICMP);
    const bool raw = !socket;
    if (raw) socket = ConnectSocket(*peer, SOCK_RAW, IPPROTO_ICMP);

    const auto sequence = static_cast<quint16>(QRandomGenerator::global()->generate());
    QElapsedTimer clock;
    clock.start();
    if (!SendDatagram(socket, EchoRequest(sequence, data))) return std::nullopt;
    const QDeadlineTimer deadline(limit);
    while (const auto packet = ReceiveDatagram(socket, deadline)) {
        if (const auto echoed = EchoedData(raw ? WithoutIpHeader(*packet) : *packet, sequence)) {
            return EchoReply{*echoed, std::chrono::milliseconds(clock.elapsed())};
        }
    }
    return std::nullopt;
}

}  // namespace tavu
