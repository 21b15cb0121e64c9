#include "support/keyboard.h"

#include <X11/extensions/XTest.h>

#include <stdexcept>

namespace tavu {

Keyboard::Keyboard() : display_(XOpenDisplay(nullptr), XCloseDisplay) {
    if (!display_) throw std::runtime_error("No X server");
}

void Keyboard::Press(const char* key) {
    const KeyCode code = XKeysymToKeycode(display_.get(), XStringToKeysym(key));
    for (const bool down : {true, false}) XTestFakeKeyEvent(display_.get(), code, down, CurrentTime);
    XFlush(display_.get());
}

}  // namespace tavu
