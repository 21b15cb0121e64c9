// The small window, Form6, that starts every job on a selection.
#pragma once

#include "mail/preparation.h"
#include "mail/selection_jobs.h"

namespace tavu {

// Nothing when the user cancels.
std::optional<JobOptions> AskJobOptions(AppState& state, const SelectionJob& job, QWidget* parent);

}  // namespace tavu
