// The About box, Form8.
#pragma once

class QWidget;

namespace tavu {

void ShowAboutBox(QWidget* parent);

}  // namespace tavu
