// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Interrupt.h"

#include <csignal>
#include <gtest/gtest.h>

namespace {

// Raises each stop signal once while an InterruptGuard is in scope and once after it has gone, so
// that the flag must take the first and the handler installed before must take the second.
volatile std::sig_atomic_t g_outerSignals = 0;
extern "C" void countSignal(int) {
    g_outerSignals = g_outerSignals + 1;
}

TEST(InterruptGuard, EachStopSignalSetsTheFlagAndThePreviousHandlerReturns) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        g_outerSignals = 0;
        struct sigaction outer {};
        outer.sa_handler = countSignal;
        sigemptyset(&outer.sa_mask);
        struct sigaction saved {};
        ASSERT_EQ(sigaction(signal, &outer, &saved), 0);

        CancelFlag flag;
        {
            InterruptGuard guard(flag);
            std::raise(signal);
            EXPECT_TRUE(flag.isCancelled());
            EXPECT_EQ(g_outerSignals, 0);
        }
        // The guard's scope has ended, so the count goes from 0 to 1 only if countSignal is
        // installed again.
        std::raise(signal);
        EXPECT_EQ(g_outerSignals, 1);
        sigaction(signal, &saved, nullptr);
    }
}

} // namespace
