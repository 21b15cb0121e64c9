// A benchmark ends with a failure status when a figure misses its bound.
#include "platform/application.h"
#include "support/figures.h"
#include "support/throw_away_home.h"

int main(int argc, char** argv) {
    const tavu::ThrowAwayHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    const tavu::Application application(argc, argv);
    tavu::RunBenchmark();
    return tavu::AllWithinBounds() ? 0 : 1;
}
