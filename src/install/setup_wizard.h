// Setup's windows: language, folder, installation, shortcuts.
#pragma once

#include <QString>

namespace tavu {

// Installs the delivery in this folder, given with its slash. False when something failed; the user has then
// been told. Cancelling is no failure.
bool RunSetup(const QString& source_folder);

}  // namespace tavu
