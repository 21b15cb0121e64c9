// The settings dialog.
#pragma once

#include "services/app_state.h"

class QWidget;

namespace tavu {

// With ContactsOnly just the e-mail tab can be used, and only its settings are stored.
enum class SettingsMode { Full, ContactsOnly };

// Modal. Afterwards another language may be in force and the state's editors may have changed, also when the
// user cancelled: the caller brings its own captions and menu items up to date.
void ShowSettingsDialog(AppState& state, SettingsMode mode, QWidget* parent);

}  // namespace tavu
