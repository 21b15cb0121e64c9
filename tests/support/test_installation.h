// An installation as delivered, in the test's home, in a folder with a blank in its name.
#pragma once

#include "services/installation.h"

namespace tavu {

// Without the programs. The language is set, and in force in the test's own process.
Installation MakeInstallation(const QString& language = "English");

// With Tavu, Template and Mail, and for a user who has been greeted already.
Installation MakeInstallationWithPrograms(const QString& language = "English");

}  // namespace tavu
