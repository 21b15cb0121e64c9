// The texts of Template and Mail.
#pragma once

#include "services/language.h"

namespace tavu {

// False when there is no language file at all; the user has then been told.
inline bool LoadCompanionLanguage(const Installation& installation) {
    if (LoadLanguage(installation)) return true;
    ShowNoLanguageMessage();
    return false;
}

}  // namespace tavu
