// The full-screen slideshow, Form7.
#pragma once

#include "services/app_state.h"
#include "viewer/folder_position.h"
#include "viewer/selection.h"

class QWidget;

namespace tavu {

// Starts at the position and returns when the user closes the show, with the position where that had got to.
void RunSlideshow(const AppState& state, Selection& selection, FolderPosition& position, QWidget* parent);

}  // namespace tavu
