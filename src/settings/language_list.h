// The installed languages as a list to choose from.
#pragma once

#include <QComboBox>

#include "platform/widgets.h"
#include "services/language.h"

namespace tavu {

// The language in force is chosen, or else the first.
inline void FillLanguageList(const Installation& installation, QComboBox& list) {
    AddNames(list, ListLanguages(installation.LanguageFolder));
    list.setCurrentIndex(std::max(FindName(list, LanguageTable().name), 0));
}

}  // namespace tavu
