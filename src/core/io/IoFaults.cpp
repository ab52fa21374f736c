// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/IoFaults.h"

namespace {

std::atomic<IoFaultHook> g_hook{nullptr};

} // namespace

void setIoFaultHook(IoFaultHook hook) {
    g_hook.store(hook);
}

int ioFault(IoStep step) {
    // Loaded once into a local, so a hook cleared by another thread between the test and the call
    // cannot leave a null pointer to call.
    const IoFaultHook hook = g_hook.load(std::memory_order_relaxed);
    return hook ? hook(step) : 0;
}

bool ioFaultHookSet() {
    return g_hook.load(std::memory_order_relaxed) != nullptr;
}
