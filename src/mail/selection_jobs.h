// What can be done with the photos in the mail folder: the viewer's selection, or those that Mail handed
// over.
#pragma once

#include "services/app_state.h"

class QWidget;

namespace tavu {

struct SelectionJob {
    enum class Kind {
        Email,
        // Afterwards the photos and Mail.dat are gone, whatever the outcome; the caller ends the program.
        EmailHandedOver,
        Copy,
        Bundle,
    };

    bool IsEmail() const { return kind == Kind::Email || kind == Kind::EmailHandedOver; }

    Kind kind;
    // The folder to copy into, or the collection file to make or replace.
    QString target;
};

// Asks for the options, does the work, and returns when the last window has closed.
void RunSelectionJob(AppState& state, const SelectionJob& job, QWidget* parent);

}  // namespace tavu
