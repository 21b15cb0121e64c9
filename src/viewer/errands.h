// The starts that do one thing and end, without the main window.
#pragma once

#include "services/app_state.h"
#include "viewer/launch.h"

namespace tavu {

// False when it was refused or failed; the user has then been told.
bool RunErrand(AppState& state, const Launch& launch);

void ShowAlreadyRunning();

}  // namespace tavu
