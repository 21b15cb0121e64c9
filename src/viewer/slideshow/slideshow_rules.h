// The slideshow's pace, and how a picture fills the screen.
#pragma once

#include <QSize>

namespace tavu {

// A landscape picture takes the screen's width and any other its height, even when that cuts it off.
QSize SlideSize(QSize picture, QSize screen);

class SlideshowPace {
public:
    // Without a time between the pictures the show can only be stepped by hand.
    SlideshowPace(double seconds, bool manual);

    bool IsAutomatic() const { return !paused_ && milliseconds_ > 0; }
    int Milliseconds() const { return milliseconds_; }

    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }
    void Slower();
    void Faster();

private:
    int milliseconds_;
    bool paused_;
};

}  // namespace tavu
