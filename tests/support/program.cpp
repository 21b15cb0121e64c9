#include "support/program.h"

#include <sys/prctl.h>

#include <csignal>
#include <stdexcept>

namespace tavu {

Program::Program(const QString& path, const QStringList& arguments) {
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process_.start(path, arguments);
    if (!process_.waitForStarted(kPatienceMs)) throw std::runtime_error("Cannot start " + path.toStdString());
}

Program::~Program() {
    process_.terminate();
    process_.waitForFinished(5000);
}

bool Program::IsRunning() { return process_.state() == QProcess::Running && !process_.waitForFinished(0); }

int Program::ExitStatus() {
    process_.waitForFinished(kPatienceMs);
    return !IsRunning() && process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

QString Program::ReadLine() {
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead(kPatienceMs)) {
            throw std::runtime_error("No line from " + process_.program().toStdString() + ": " +
                                     process_.readAllStandardError().toStdString());
        }
    }
    return QString::fromUtf8(process_.readLine()).trimmed();
}

}  // namespace tavu
