// The programs that tests start: ours, and the servers that they talk to.
#pragma once

#include <QProcess>

namespace tavu {

// How long a test waits for another process, on a machine that may be very busy.
inline constexpr int kPatienceMs = 60'000;

// The one that Debian's python3-* packages are installed for.
inline const QString kPython = QStringLiteral("/usr/bin/python3");

// A process that does not outlive the test. Throws when it cannot be started.
class Program {
public:
    Program(const QString& path, const QStringList& arguments);
    ~Program();

    bool IsRunning();
    // Waits for the end: the exit status, or -1 after a crash or when it goes on running.
    int ExitStatus();
    // Waits for the next line that it prints. Throws when none comes.
    QString ReadLine();
    QProcess& Process() { return process_; }

private:
    QProcess process_;
};

}  // namespace tavu
