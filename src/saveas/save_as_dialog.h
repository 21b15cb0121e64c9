// The Save-As dialog, as the viewer opens it.
#pragma once

#include <QImage>

#include "services/app_state.h"

class QWidget;

namespace tavu {

// The dialog keeps its picture and previews in memory, so two dialogs never share anything.
struct SaveAsSubject {
    QImage picture;         // whole, as the decoder or AsPicture gives it
    QString CurrentFolder;  // the viewer's: the source of a whole-folder save, and where file dialogs start
    bool ScreenshotMode = false;
};

// Returns when the dialog has closed. The marker that tells other instances about it is the caller's.
void ShowSaveAsDialog(AppState& state, const SaveAsSubject& subject, QWidget* parent);

}  // namespace tavu
