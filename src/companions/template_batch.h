// Runs the jobs that one worker of Template gets, and remembers what they must know of each other.
#pragma once

#include <QSet>

#include "companions/job_queue.h"
#include "saveas/save_template.h"
#include "services/installation.h"

namespace tavu {

class TemplateBatch {
public:
    TemplateBatch(const Installation& installation, const JobQueue& queue)
        : templates_(installation.InstallPath), queue_(queue) {}

    void Run(const QueuedJob& job);
    // The names of the files that were not written, for one message at the end.
    const QStringList& Failed() const { return failed_; }

private:
    std::optional<SaveTemplate> UsableTemplate(const QString& name);
    QString ClaimOutputName(const SaveTemplate& recipe, const QString& photo);

    Templates templates_;
    const JobQueue& queue_;
    QSet<QString> refused_templates_;
    QHash<QString, QString> photo_of_output_;  // both as paths
    QStringList failed_;
};

}  // namespace tavu
