// The window, Form5, in which the user addresses the prepared photos and sends them.
#pragma once

#include "services/app_state.h"

class QWidget;

namespace tavu {

struct Attachments {
    QString MailAttachmentFolder;
    QStringList names;
    bool is_collection = false;
};

// Throws FileError when one of the files cannot be read.
void ShowComposeWindow(AppState& state, const Attachments& attachments, QWidget* parent);

}  // namespace tavu
