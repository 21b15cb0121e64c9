// The work on the photos in the mail folder, without a window. What is made on the way lands in ToSend, which
// the caller empties.
#pragma once

#include "saveas/job_outcome.h"
#include "saveas/save_template.h"
#include "services/installation.h"
#include "services/progress.h"

namespace tavu {

struct JobOptions {
    // Nothing: the photos go as they are.
    std::optional<SaveTemplate> save_template;
    // The name of the one collection file to e-mail; empty for separate photos.
    QString MailAttachmentName;
};

// For options that ask for a template or a collection. The files written are in ToSend.
JobOutcome PrepareAttachments(const Installation& at, const JobOptions& options, Progress& progress);

JobOutcome CopySelection(const Installation& at, const JobOptions& options, const QString& folder,
                         Progress& progress);
JobOutcome BundleSelection(const Installation& at, const JobOptions& options, const QString& collection,
                           Progress& progress);

}  // namespace tavu
