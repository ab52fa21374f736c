// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/PendingWrites.h"

namespace {

thread_local PendingWrites* t_current = nullptr;

} // namespace

PendingWrites* PendingWrites::current() {
    return t_current;
}

void PendingWrites::registerOnThread() {
    m_outer = t_current;
    t_current = this;
}

// Registrations nest like a stack: the last one made must be undone first.
void PendingWrites::unregister() {
    t_current = m_outer;
}

// Asks the innermost group only. With none registered the answer is false, and openRegularFile
// keeps its descriptor.
bool settlePendingWrite(dev_t device, ino_t inode) {
    PendingWrites* group = PendingWrites::current();
    return group && group->settle(device, inode);
}
