#include "platform/process.h"

#include "platform/files.h"
#include "platform/locks.h"
#include "platform/safe_file.h"
#include "support/testing.h"

namespace tavu {
namespace {

TEST(Process, ArgumentsArriveExactlyAndFailureIsTold) {
    const QString argument = "a \"b\" $HOME;\n*";
    EXPECT_EQ(RunProgram("printf", {"%s", argument}), argument);
    EXPECT_EQ(RunProgram("false"), std::nullopt);
    EXPECT_FALSE(StartProgram(InHome("missing")));
    ASSERT_TRUE(StartProgram("touch", {InHome(argument)}));
    EXPECT_TRUE(WaitUntil([&] { return FileExists(InHome(argument)); }));
}

TEST(InstanceLock, DiesWithItsProcess) {
    ChildProcess first([] {
        InstanceLock lock("Tavu");
        if (lock.TryAcquire()) WriteLine(InHome("running"), "");
        pause();
    });
    ASSERT_TRUE(WaitUntil([] { return FileExists(InHome("running")); }));
    InstanceLock second("Tavu");
    EXPECT_FALSE(second.TryAcquire());
    EXPECT_TRUE(second.HeldByAnother());
    first.Kill();
    EXPECT_TRUE(second.TryAcquire());

    InstanceLock third("Tavu");
    second.Share();
    third.Share();
    EXPECT_FALSE(second.TryAcquire());
    third.Release();
    EXPECT_FALSE(second.HeldByAnother());
}

}  // namespace
}  // namespace tavu
