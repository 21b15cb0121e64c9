// The installed languages as a list to choose from.
#pragma once

#include <QComboBox>

#include "services/language.h"

namespace tavu {

// The language in force is chosen, or else the first.
inline void FillLanguageList(const Installation& installation, QComboBox& list) {
    list.addItems(ListLanguages(installation.LanguageFolder));
    list.setCurrentIndex(std::max(list.findText(LanguageTable().name, Qt::MatchFixedString), 0));
}

}  // namespace tavu
