#include "saveas/job_outcome.h"

#include "services/progress_window.h"

namespace tavu {

namespace {

// "name: why", where the reason is known.
QStringList WithCauses(const JobOutcome& outcome) {
    QStringList lines;
    for (const QString& name : outcome.failed) {
        const auto cause = outcome.failure_causes.constFind(name);
        lines << (cause == outcome.failure_causes.cend() ? name : name + ": " + ReasonText(*cause));
    }
    return lines;
}

}  // namespace

void ReportFailures(const JobOutcome& outcome) {
    // A collection was written without the photos whose names it cannot hold: alone, that is no failure.
    if (outcome.unreadable.isEmpty() && outcome.failed.isEmpty()) {
        WarnOfFiles(Text::NamesNotStorable, outcome.unstorable, Text::CollectionNameTitle);
    } else {
        ReportFiles({{Text::PhotosNotRead, outcome.unreadable},
                     {Text::NamesNotStorable, outcome.unstorable},
                     {Text::FilesNotWritten, WithCauses(outcome)}});
    }
    ReportFiles(Text::EntriesLeftOut, outcome.left_out, Text::EntriesLeftOutTitle);
}

JobOutcome& operator+=(JobOutcome& outcome, const JobOutcome& more) {
    outcome.written += more.written;
    outcome.failed += more.failed;
    outcome.failure_causes.insert(more.failure_causes);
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
