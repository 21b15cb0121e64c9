// The help page, written afresh in the language in force each time it is asked for.
#pragma once

#include "services/installation.h"

namespace tavu {

QString HelpPagePath(const Installation& installation);

// Throws FileError.
void WriteHelpPage(const Installation& installation);

}  // namespace tavu
