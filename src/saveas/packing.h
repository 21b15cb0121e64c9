// Jobs that end in a collection file. The file appears whole, or an old one of that name stays as it was.
// In their outcome `written` holds the collection's name, if it was made.
#pragma once

#include "saveas/job_outcome.h"
#include "saveas/save_template.h"
#include "services/progress.h"

namespace tavu {

// The folder's pictures; one that cannot be read is left out. The cancel button stops it without a question.
JobOutcome PackFolder(const QString& folder, const QString& collection, Progress& progress);

// The same, with the pictures first written through the template into the work folder. That holds no
// pictures before or after.
JobOutcome PackThroughTemplate(const SaveTemplate& recipe, const QString& folder, const QString& work_folder,
                               const QString& collection, Progress& progress);

}  // namespace tavu
