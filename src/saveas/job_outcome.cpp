#include "saveas/job_outcome.h"

#include "services/progress_window.h"

namespace tavu {

void ReportFailures(const JobOutcome& outcome) {
    ReportFiles(Text::FilesNotWritten, outcome.failed);
    ReportFiles(Text::EntriesLeftOut, outcome.left_out, Text::EntriesLeftOutTitle);
}

JobOutcome RunAndReport(QWidget* parent, const QString& caption, const QString& description,
                        const std::function<JobOutcome(Progress&)>& job) {
    JobOutcome outcome;
    RunWithProgress(parent, caption, description, [&](Progress& progress) { outcome = job(progress); });
    ReportFailures(outcome);
    return outcome;
}

}  // namespace tavu
