// The uninstaller's one question.
#pragma once

namespace tavu {

// Asks, removes Tavu and tells how that went. False when something stayed that should have gone, or the
// desktop's former programs for pictures could not be given back.
bool RunUninstaller();

}  // namespace tavu
