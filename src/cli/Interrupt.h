// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/base/Progress.h"

#include <csignal>
#include <iterator>

// While alive, Ctrl-C (SIGINT), SIGTERM and SIGHUP set the cancel flag instead of ending the
// program, so long work stops after the current file, puts its pending writes in place
// (no temporary file is left behind) and can still print what it did. The previous
// handlers are put back on destruction.
class InterruptGuard {
public:
    explicit InterruptGuard(CancelFlag& flag);
    ~InterruptGuard();
    InterruptGuard(const InterruptGuard&) = delete;
    InterruptGuard& operator=(const InterruptGuard&) = delete;

private:
    static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
    struct sigaction m_previous[std::size(kSignals)]{};
    CancelFlag* m_previousFlag;
};
