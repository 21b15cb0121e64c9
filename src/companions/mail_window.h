// The window of Mail: which photos are to be e-mailed?
#pragma once

#include "companions/mail_folder.h"

namespace tavu {

// For the process that holds the folder. Returns when the viewer has taken it over, or the user has
// cancelled.
void ShowMailWindow(MailFolder& folder);

void ShowPhotoNotAdded(const QString& photo);

}  // namespace tavu
