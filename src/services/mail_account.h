// Finds the user's outgoing mail server in the settings of other mail programs.
#pragma once

#include "services/settings.h"

namespace tavu {

// Does nothing when the settings name a server, and never replaces the user's own address.
void FindMailAccount(Settings& settings);

}  // namespace tavu
