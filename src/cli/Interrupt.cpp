// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Interrupt.h"

#include <atomic>

namespace {

// Signals set the cancel flag of the innermost guard; the flag is stored before the handlers are
// installed and put back after them, so nested guards unwind in order.
std::atomic<CancelFlag*> g_interruptFlag{nullptr};

// A handler may interrupt code that holds a lock; a lock-free atomic cannot deadlock there.
static_assert(std::atomic<CancelFlag*>::is_always_lock_free);

extern "C" void onInterrupt(int) {
    if (CancelFlag* flag = g_interruptFlag.load())
        flag->cancel();
}

} // namespace

InterruptGuard::InterruptGuard(CancelFlag& flag) : m_previousFlag(g_interruptFlag.exchange(&flag)) {
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets many interrupted system calls resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &action, &m_previous[i]);
}

InterruptGuard::~InterruptGuard() {
    for (size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &m_previous[i], nullptr);
    g_interruptFlag.store(m_previousFlag);
}
