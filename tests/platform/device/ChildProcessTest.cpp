/*
 * Starts real programs through ChildProcess and checks how it reports exit codes, failed starts,
 * kills and moves. The programs are named without a folder, so true, false, printf and sleep must
 * be available on the machine that runs the tests.
 */
#include "platform/device/ChildProcess.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ChildProcessTest, ReportsExitCodes) {
    struct Case {
        const char* program;
        int exitCode;
    };
    for (const Case& c : {Case{"true", 0}, Case{"false", 1}}) {
        ChildProcess child = ChildProcess::Start({c.program});
        ASSERT_TRUE(child.Started()) << c.program;
        EXPECT_EQ(child.Wait(), c.exitCode) << c.program;
        EXPECT_FALSE(child.Running()) << c.program;
    }
}

TEST(ChildProcessTest, MissingProgramDoesNotStart) {
    ChildProcess child = ChildProcess::Start({"fajovia-no-such-program"});
    EXPECT_FALSE(child.Started());
    EXPECT_EQ(child.StartError(), ENOENT);
    EXPECT_FALSE(child.Running());
    // A child that never started has nothing to wait for, so Wait answers -1 at once.
    EXPECT_EQ(child.Wait(), -1);
}

TEST(ChildProcessTest, ArgumentsReachTheProgramUntouched) {
    // No shell in between: quotes, semicolons and dollars arrive as written.
    const std::string text = "a b; echo $HOME 'c' \"d\"";
    int error = 0;
    EXPECT_EQ(RunAndCaptureOutput({"printf", "%s", text}, error), text);
    EXPECT_EQ(error, 0);
}

TEST(ChildProcessTest, KillEndsARunningChild) {
    ChildProcess child = ChildProcess::Start({"sleep", "30"});
    ASSERT_TRUE(child.Started());
    EXPECT_TRUE(child.Running());
    child.Kill();
    EXPECT_FALSE(child.Running());
    // Death by a signal is reported the way shells do it, 128 plus the signal number: SIGKILL is
    // 9, giving 137.
    EXPECT_EQ(child.ExitCode(), 128 + 9);
}

TEST(ChildProcessTest, MovedFromChildIsEmpty) {
    ChildProcess first = ChildProcess::Start({"sleep", "30"});
    ChildProcess second = std::move(first);
    EXPECT_FALSE(first.Started());
    EXPECT_TRUE(second.Running());
    // Ends the sleeper now; it would otherwise have most of its 30 s left.
    second.Kill();
}

} // namespace
} // namespace platform
