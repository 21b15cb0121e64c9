#include "viewer/slideshow/slideshow_rules.h"

#include "platform/numbers.h"

namespace tavu {
namespace {

constexpr int kPaceStep = 250;
constexpr int kSlowestToChange = 9000;

}  // namespace

QSize SlideSize(QSize picture, QSize screen) {
    const double scale = picture.width() > picture.height() ? 1.0 * screen.width() / picture.width()
                                                            : 1.0 * screen.height() / picture.height();
    return QSize(Round(scale * picture.width()), Round(scale * picture.height())).expandedTo({1, 1});
}

SlideshowPace::SlideshowPace(double seconds, bool manual)
    : milliseconds_(Round(seconds * 1000)), paused_(manual) {}

void SlideshowPace::Slower() {
    if (milliseconds_ <= kSlowestToChange) milliseconds_ += kPaceStep;
}

void SlideshowPace::Faster() {
    if (milliseconds_ >= 2 * kPaceStep) milliseconds_ -= kPaceStep;
}

}  // namespace tavu
