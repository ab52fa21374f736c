// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/io/IoFaults.h"

#include <functional>

// Runs work in a forked child process and reports how it ended, to stand for a crash or a
// failure at a chosen step of reading and writing files (IoFaults).
namespace fixtures {

enum class ChildEnd { Finished, Failed, Crashed };

// The child ends at once (as a kill would end it) before its `step`-th read, write, sync
// or rename, counting from 1; with step 0 it runs to the end. `work` throwing is Failed.
ChildEnd runUntilStep(int step, const std::function<void()>& work);

// While it lives, the `n`-th step of the given kind (counting from 1) fails with `error`
// in this process; fired() tells whether it did.
class InjectedFault {
public:
    InjectedFault(IoStep kind, int n, int error);
    ~InjectedFault();
    InjectedFault(const InjectedFault&) = delete;
    InjectedFault& operator=(const InjectedFault&) = delete;

    bool fired() const;
};

} // namespace fixtures
