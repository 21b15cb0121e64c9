// The jobs of Template: small files in one folder. Any process adds to it, and one works it off.
#pragma once

#include <QHash>
#include <QList>

#include <optional>

#include "platform/file_list.h"
#include "platform/locks.h"

namespace tavu {

struct QueuedJob {
    QString template_name;
    QString photo;

    bool operator==(const QueuedJob&) const = default;
};

// No job is left without a worker: whoever adds one asks to become the worker afterwards, and a worker that
// gives up its place looks at the queue afterwards. One of the two sees what the other did.
class JobQueue {
public:
    explicit JobQueue(const QString& folder);

    // The job appears whole, under a name of its own. False when it could not be written.
    bool Add(const QueuedJob& job) const;
    // False when another process is the worker.
    bool BecomeWorker() { return worker_lock_.TryAcquire(); }

    // The rest is for the worker.

    // Takes the first job, in the order of the files' names, out of the queue for good.
    std::optional<QueuedJob> Take();
    // The jobs that the last Take left behind.
    QList<QueuedJob> Waiting() const { return waiting_.values(); }
    // False when a job came in at the last moment, and this process is the worker still.
    bool Retire();
    // Gives the place up without doing the work: the jobs that wait for this worker go, or a later start
    // would do them unasked.
    void Abandon();

private:
    void Refresh();
    void Remove(const QString& name);

    FileList File1{{".tmp"}};
    QHash<QString, QueuedJob> waiting_;  // by file name
    QStringList undeletable_;            // or they would be run again and again
    InstanceLock worker_lock_{"Template"};
};

}  // namespace tavu
