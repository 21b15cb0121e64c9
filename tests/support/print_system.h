// A print service of the test's own, on a socket in its home, with one queue that keeps each job in a file.
// While it lives, this process and the programs that it starts print there and nowhere else.
#pragma once

#include <QByteArrayList>

#include <memory>
#include <string>

#include "support/program.h"

namespace tavu {

class PrintSystem {
public:
    // Why this machine cannot run one; empty when it can.
    static QString Unavailable();

    PrintSystem();
    PrintSystem(const PrintSystem&) = delete;
    PrintSystem& operator=(const PrintSystem&) = delete;
    ~PrintSystem();

    // False where the machine cannot run one after all; the log says why.
    bool Started() const { return started_; }
    std::string Log() const;
    static QString QueueName() { return QStringLiteral("photos"); }
    // What reached the queue's device, in order.
    QByteArrayList Jobs() const;

    // As an administrator would, with the service's own tools.
    void RefuseJobs();
    void RemoveQueue();
    void Stop() { service_.reset(); }

private:
    void Administer(const QString& tool, const QStringList& arguments) const;
    void RestoreServer() const;

    QString folder_;
    QByteArray server_before_;
    std::unique_ptr<Program> service_;
    bool started_ = false;
    std::string said_at_start_;  // what it printed before it ended
};

}  // namespace tavu
