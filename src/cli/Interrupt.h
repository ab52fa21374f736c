#pragma once

#include "core/base/Progress.h"

#include <csignal>

// While alive, Ctrl-C (SIGINT) sets the cancel flag instead of ending the program, so long
// work stops after the current file and can still print what it did. The previous
// handler is put back on destruction.
class InterruptGuard {
public:
    explicit InterruptGuard(CancelFlag& flag);
    ~InterruptGuard();
    InterruptGuard(const InterruptGuard&) = delete;
    InterruptGuard& operator=(const InterruptGuard&) = delete;

private:
    struct sigaction m_previous {};
    CancelFlag* m_previousFlag;
};
