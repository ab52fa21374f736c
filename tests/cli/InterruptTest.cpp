#include "cli/Interrupt.h"

#include <csignal>
#include <gtest/gtest.h>

namespace {

volatile std::sig_atomic_t g_outerSignals = 0;
extern "C" void countSignal(int) {
    g_outerSignals = g_outerSignals + 1;
}

TEST(InterruptGuard, CtrlCSetsTheFlagAndThePreviousHandlerReturns) {
    struct sigaction outer {};
    outer.sa_handler = countSignal;
    sigemptyset(&outer.sa_mask);
    struct sigaction saved {};
    ASSERT_EQ(sigaction(SIGINT, &outer, &saved), 0);

    CancelFlag flag;
    {
        InterruptGuard guard(flag);
        std::raise(SIGINT);
        EXPECT_TRUE(flag.isCancelled());
        EXPECT_EQ(g_outerSignals, 0);
    }
    std::raise(SIGINT);
    EXPECT_EQ(g_outerSignals, 1);
    sigaction(SIGINT, &saved, nullptr);
}

} // namespace
