#include "support/peer.h"

#include <sys/prctl.h>

#include <csignal>
#include <stdexcept>

namespace tavu {

Peer::Peer(const QString& program, const QStringList& arguments) {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process_.start(program, arguments);
    if (!process_.waitForStarted()) throw std::runtime_error("Cannot start " + program.toStdString());
}

Peer::~Peer() {
    process_.terminate();
    process_.waitForFinished();
}

QString Peer::ReadLine() {
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead()) throw std::runtime_error("The peer printed nothing");
    }
    return QString::fromUtf8(process_.readLine()).trimmed();
}

}  // namespace tavu
