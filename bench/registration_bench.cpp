// What registering with the desktop adds to the viewer's first start, and to every later one.
#include "services/start_up.h"
#include "support/figures.h"
#include "support/test_installation.h"
#include "support/throw_away_home.h"

namespace tavu {

void RunBenchmark() {
    constexpr int kRuns = 9;
    std::vector<double> first;
    std::vector<double> later;
    for (int run = 0; run < kRuns; ++run) {
        const ThrowAwayHome home;
        const Installation installation = MakeInstallation();
        first.push_back(Seconds([&] { InitialiseSystem(installation); }));
        later.push_back(Seconds([&] { InitialiseSystem(installation); }));
    }
    PrintHeading("Registration with the desktop");
    PrintAtMost("first start", 1000 * Median(first), 50, "ms");
    PrintAtMost("later start", 1000 * Median(later), 2, "ms");
}

}  // namespace tavu
