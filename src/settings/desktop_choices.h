// The settings that reach beyond Tavu: file types, verbs, and the language that the verbs are written in.
#pragma once

#include <functional>

#include "services/context_menu.h"

namespace tavu {

// Stores the language and puts it in force, unless it is in force already. The pictures are left without
// verbs until UpdateDesktop writes them in the new language. False when it could not be stored.
bool SwitchLanguage(const Installation& installation, const QString& name);

// Takes these types over, gives the others back, and leaves each with these verbs and those of the templates.
// The user is told when the desktop could not be changed.
void UpdateDesktop(const Installation& installation, const std::set<PictureType>& types_to_open,
                   const std::set<Verb>& verbs);

// Makes the changes as one, and tells the user likewise.
void ChangeVerbs(const std::function<void()>& changes);

}  // namespace tavu
