// How a job over several files ended. A job goes on after a failure; its caller tells the user, once.
#pragma once

#include <QHash>
#include <QStringList>

#include "platform/files.h"
#include "services/messages.h"
#include "services/progress.h"

namespace tavu {

struct JobOutcome {
    // File names. A file that the user chose to skip is in none of the lists.
    QStringList written;
    QStringList failed;
    // Why a failed file could not be written, where that is known.
    QHash<QString, FileError::Cause> failure_causes;
    // The photos that could not be read, by their own names; nothing was written for them.
    QStringList unreadable;
    // Entries that were not the job's to write, such as the files of a collection that are no photos.
    QStringList left_out;
    // Photos whose names a collection cannot hold.
    QStringList unstorable;
    // Not every failure was an unreadable source: the disk may be full.
    bool write_failed = false;
    // By the user, or before it began.
    bool stopped = false;
};

void ReportFailures(const JobOutcome& outcome);
// Gathers the files of another job of the same run.
JobOutcome& operator+=(JobOutcome& outcome, const JobOutcome& more);
// Runs the job in the progress window and reports its failures once that has closed.
JobOutcome RunAndReport(QWidget* parent, const QString& caption, const QString& description,
                        const std::function<JobOutcome(Progress&)>& job);

}  // namespace tavu
