// How a job over several files ended. A job goes on after a failure; its caller tells the user, once.
#pragma once

#include <QStringList>

#include "services/messages.h"

namespace tavu {

struct JobOutcome {
    // File names. A file that the user chose to skip is in neither list.
    QStringList written;
    QStringList failed;
    // Not every failure was an unreadable source: the disk may be full.
    bool write_failed = false;
    // By the user, or before it began.
    bool stopped = false;
};

inline void ReportFailures(const JobOutcome& outcome) { ReportFiles(Text::FilesNotWritten, outcome.failed); }

}  // namespace tavu
