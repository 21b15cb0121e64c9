#include "saveas/job_outcome.h"

#include "services/progress_window.h"

namespace tavu {

void ReportFailures(const JobOutcome& outcome) {
    // A collection was written without the photos whose names it cannot hold: alone, that is no failure.
    if (outcome.unreadable.isEmpty() && outcome.failed.isEmpty()) {
        WarnOfFiles(Text::NamesNotStorable, outcome.unstorable, Text::CollectionNameTitle);
    } else {
        ReportFiles({{Text::PhotosNotRead, outcome.unreadable},
                     {Text::NamesNotStorable, outcome.unstorable},
                     {Text::FilesNotWritten, outcome.failed}});
    }
    ReportFiles(Text::EntriesLeftOut, outcome.left_out, Text::EntriesLeftOutTitle);
}

JobOutcome& operator+=(JobOutcome& outcome, const JobOutcome& more) {
    outcome.written += more.written;
    outcome.failed += more.failed;
    outcome.unreadable += more.unreadable;
    outcome.left_out += more.left_out;
    outcome.unstorable += more.unstorable;
    outcome.write_failed = outcome.write_failed || more.write_failed;
    outcome.stopped = outcome.stopped || more.stopped;
    return outcome;
}

JobOutcome RunAndReport(QWidget* parent, const QString& caption, const QString& description,
                        const std::function<JobOutcome(Progress&)>& job) {
    JobOutcome outcome;
    RunWithProgress(parent, caption, description, [&](Progress& progress) { outcome = job(progress); });
    ReportFailures(outcome);
    return outcome;
}

}  // namespace tavu
