// Writing photos again through a save template. These routines ask the overwrite and enlarge questions and
// refuse an unusable size with a message. Other failures are in the outcome, for the caller to report.
#pragma once

#include "saveas/job_outcome.h"
#include "saveas/save_template.h"
#include "services/progress.h"

namespace tavu {

// The file name that the template gives to a photo of this name.
QString OutputName(const SaveTemplate& recipe, const QString& name);

// Into the photo's own folder, under the template's output name unless another is given.
JobOutcome ApplyTemplateToPhoto(const SaveTemplate& recipe, const QString& photo,
                                const std::optional<QString>& output_name = {});
// True while that routine runs. It lets timers tick, and a timer must not start it again meanwhile.
bool TemplateBusy();

// Of two photos with one output name, the later takes a free name. Photos written before a stop stay.
JobOutcome ApplyTemplateToFolder(const SaveTemplate& recipe, const QString& source_folder,
                                 const QString& target_folder, Progress& progress);

}  // namespace tavu
