// Runs the jobs that one worker of Template gets, and remembers what they must know of each other.
#pragma once

#include <QSet>

#include "companions/job_queue.h"
#include "saveas/job_outcome.h"
#include "saveas/save_template.h"
#include "services/installation.h"

namespace tavu {

class TemplateBatch {
public:
    TemplateBatch(const Installation& installation, const JobQueue& queue)
        : templates_(installation.InstallPath), queue_(queue) {}

    void Run(const QueuedJob& job);
    // What was not written, and why, for one message at the end.
    const JobOutcome& Outcome() const { return outcome_; }

private:
    std::optional<SaveTemplate> UsableTemplate(const QString& name);
    QString ClaimOutputName(const SaveTemplate& recipe, const QString& photo);

    Templates templates_;
    const JobQueue& queue_;
    QSet<QString> refused_templates_;
    QHash<QString, QString> photo_of_output_;  // both as paths
    JobOutcome outcome_;
};

}  // namespace tavu
