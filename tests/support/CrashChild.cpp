// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CrashChild.h"

#include <atomic>
#include <exception>
#include <sys/wait.h>
#include <unistd.h>

namespace fixtures {

namespace {

// Both tools install a hook with setIoFaultHook and count down the same g_stepsLeft. runUntilStep
// does so in the forked child, leaving the parent's copy alone, and reads the outcome from the
// exit code. InjectedFault works in the calling process on shared state, so keep one alive at a
// time.
constexpr int kCrashedCode = 86;

std::atomic<int> g_stepsLeft{0};
std::atomic<int> g_faultKind{0};
std::atomic<int> g_faultError{0};
std::atomic<bool> g_fired{false};

int crashAtStep(IoStep) {
    // fetch_sub returns the value before the subtraction: from 3, the calls see 3, 2 and 1, and
    // the third exits.
    if (g_stepsLeft.fetch_sub(1) == 1)
        ::_exit(kCrashedCode);
    return 0;
}

int failNth(IoStep step) {
    // The kind is tested first, so steps of other kinds do not use up the count.
    if (int(step) != g_faultKind.load() || g_stepsLeft.fetch_sub(1) != 1)
        return 0;
    g_fired = true;
    return g_faultError.load();
}

} // namespace

ChildEnd runUntilStep(int step, const std::function<void()>& work) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        g_stepsLeft = step;
        if (step > 0)
            setIoFaultHook(crashAtStep);
        // The child leaves through _exit, which skips the exit handlers and buffers inherited from
        // the parent.
        int code = 0;
        try {
            work();
        } catch (...) {
            code = 1;
        }
        ::_exit(code);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return ChildEnd::Failed;
    switch (WEXITSTATUS(status)) {
    case 0:
        return ChildEnd::Finished;
    case kCrashedCode:
        return ChildEnd::Crashed;
    default:
        return ChildEnd::Failed;
    }
}

InjectedFault::InjectedFault(IoStep kind, int n, int error) {
    g_faultKind = int(kind);
    g_faultError = error;
    g_stepsLeft = n;
    g_fired = false;
    setIoFaultHook(failNth);
}

InjectedFault::~InjectedFault() {
    setIoFaultHook(nullptr);
}

bool InjectedFault::fired() const {
    return g_fired.load();
}

} // namespace fixtures
