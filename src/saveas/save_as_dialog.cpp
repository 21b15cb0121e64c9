#include "saveas/save_as_dialog.h"

#include "saveas/dialog/save_as_form.h"

namespace tavu {

void ShowSaveAsDialog(AppState& state, const SaveAsSubject& subject, QWidget* parent) {
    Form2(state, subject, parent).exec();
}

}  // namespace tavu
