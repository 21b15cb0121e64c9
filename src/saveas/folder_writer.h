// Puts files into a folder of the user's, one by one: nothing there is replaced without a Yes.
#pragma once

#include "saveas/job_outcome.h"

namespace tavu {

class FolderWriter {
public:
    // The question is the one that follows a press of the cancel button.
    FolderWriter(const QString& folder, Progress& progress, Text stop_question);

    // Has `write` make the file, unless the user skips it. A FileError counts as a failed file. False when
    // the user has stopped the job.
    bool Put(const QString& name, const std::function<void(const QString& target)>& write);
    const JobOutcome& Outcome() const { return outcome_; }

private:
    Answer MayWrite(const QString& target);

    QString folder_;
    Progress& progress_;
    Text stop_question_;
    RepeatedQuestion overwrite_;
    JobOutcome outcome_;
};

}  // namespace tavu
