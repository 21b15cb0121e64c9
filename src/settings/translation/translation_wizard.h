// The wizard in which a user translates Tavu's texts, one at a time.
#pragma once

#include "services/installation.h"

class QWidget;

namespace tavu {

// Modal.
void ShowTranslationWizard(const Installation& installation, QWidget* parent);

}  // namespace tavu
