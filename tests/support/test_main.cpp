// Every test runs without a display, in a home of its own.
#include <gtest/gtest.h>

#include <optional>

#include "platform/application.h"
#include "support/throw_away_home.h"

namespace {

class HomePerTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override { home_.emplace(); }
    void OnTestEnd(const testing::TestInfo& /*test*/) override { home_.reset(); }

    std::optional<tavu::ThrowAwayHome> home_{std::in_place};  // also while Qt starts
};

}  // namespace

int main(int argc, char** argv) {
    const tavu::TestProgramFolder folder;
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new HomePerTest);
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TAVU_TESTS_DIR "support/offscreen.json");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    qputenv("LSAN_OPTIONS", "suppressions=" TAVU_TESTS_DIR "support/leaks.supp:print_suppressions=0");
    const tavu::Application application(argc, argv);
    return RUN_ALL_TESTS();
}

// Read by LeakSanitizer, where that is linked in.
extern "C" const char* __lsan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "suppressions=" TAVU_TESTS_DIR "support/leaks.supp:print_suppressions=0";
}
