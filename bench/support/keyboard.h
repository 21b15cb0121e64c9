// Presses keys on the X server of DISPLAY from within this process, so that no tool's start is in a figure.
#pragma once

#include <memory>

struct _XDisplay;  // NOLINT(bugprone-reserved-identifier): Xlib's own header does not mix with Qt's

namespace tavu {

class Keyboard {
public:
    Keyboard();
    // By the key's X name, such as "Right".
    void Press(const char* key);

private:
    std::unique_ptr<_XDisplay, int (*)(_XDisplay*)> display_;
};

}  // namespace tavu
