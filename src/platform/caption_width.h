// Every window of the program is at least as wide as its caption needs, in whatever language it is shown.
#pragma once

class QObject;
class QWidget;

namespace tavu {

// The width that the window's title bar needs to show its caption whole, with the icon and the buttons
// beside it.
int CaptionWidth(const QWidget& window);

// From now on each top-level window is widened, where needed, just before it is first shown.
void KeepCaptionsWhole(QObject& application);

}  // namespace tavu
