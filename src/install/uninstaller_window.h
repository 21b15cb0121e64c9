// The uninstaller's one question.
#pragma once

namespace tavu {

// Asks, removes Tavu and tells how that went. False when something stayed that should have gone.
bool RunUninstaller();

}  // namespace tavu
