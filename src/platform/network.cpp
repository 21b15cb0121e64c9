#include "platform/network.h"

#include <fcntl.h>
#include <netdb.h>
#include <sys/wait.h>

#include <QUrl>

#include <climits>
#include <csignal>
#include <functional>

#include "platform/files.h"
#include "platform/socket.h"

namespace tavu {
namespace {

constexpr std::chrono::seconds kAddressTimeLimit{30};
constexpr std::chrono::seconds kNameTimeLimit{3};  // nothing depends on having a name

// The system's resolver cannot be asked without blocking, so a child process asks it.
QString AskResolver(const std::function<QString()>& question, std::chrono::seconds limit) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return {};
    const Descriptor answer_end(ends[0]);
    const pid_t child = fork();
    if (child == 0) {
        const QByteArray answer = question().toUtf8();
        std::_Exit(answer.size() <= PIPE_BUF && write(ends[1], answer, answer.size()) >= 0 ? 0 : 1);
    }
    close(ends[1]);
    if (child < 0) return {};

    char answer[PIPE_BUF];
    const bool answered = WaitFor(answer_end, Readiness::ToRead, QDeadlineTimer(limit));
    const ssize_t length = answered ? read(answer_end.Number(), answer, sizeof answer) : 0;
    kill(child, SIGKILL);
    TEMP_FAILURE_RETRY(waitpid(child, nullptr, 0));
    return length > 0 ? QString::fromUtf8(answer, length) : QString();
}

QStringList LookUpAddresses(const QString& name) {
    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    // The resolver knows a name of letters of any script only by its ASCII form.
    const QByteArray ascii = QUrl::toAce(name);
    if (getaddrinfo(ascii.isEmpty() ? name.toUtf8() : ascii, nullptr, &hints, &found) != 0) return {};
    QStringList ipv4;
    QStringList others;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        (entry->ai_family == AF_INET ? ipv4 : others) << SocketAddress(*entry).Text();
    }
    freeaddrinfo(found);
    return ipv4 + others;
}

}  // namespace

QString LocalHostName() {
    char name[HOST_NAME_MAX + 1] = {};
    gethostname(name, HOST_NAME_MAX);
    return QString::fromUtf8(name);
}

QStringList AddressesOfHost(const QString& name) {
    if (const auto numeric = SocketAddress::Parse(name)) return {numeric->Text()};
    return AskResolver([&] { return LookUpAddresses(name).join(' '); }, kAddressTimeLimit)
        .split(' ', Qt::SkipEmptyParts);
}

QString NameOfAddress(const QString& address) {
    const auto parsed = SocketAddress::Parse(address);
    if (!parsed) return {};
    return AskResolver([&] { return parsed->Text(NI_NAMEREQD); }, kNameTimeLimit);
}

NetworkParams GetNetworkParams() {
    QString text;
    try {
        text = QString::fromUtf8(ReadFile("/etc/resolv.conf"));
    } catch (const FileError&) {
        return {};
    }
    NetworkParams params;
    for (const QString& line : text.split('\n')) {
        const QStringList words = line.simplified().split(' ');
        if (words.size() < 2) continue;
        if (words[0] == "nameserver") params.dns_servers << words[1];
        if ((words[0] == "domain" || words[0] == "search") && words[1] != ".") params.domain = words[1];
    }
    return params;
}

}  // namespace tavu
