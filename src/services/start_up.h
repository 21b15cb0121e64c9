// What the viewer makes sure of at every start.
#pragma once

#include "services/installation.h"

namespace tavu {

// The file types, the work folders and the mail account. Needs the language table. Once all of them are
// there, it writes nothing and starts no program.
void InitialiseSystem(const Installation& installation);

}  // namespace tavu
