// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/OldBytesKeeper.h"

namespace {

thread_local OldBytesKeeper* t_current = nullptr;

} // namespace

OldBytesKeeper* OldBytesKeeper::current() {
    return t_current;
}

void OldBytesKeeper::registerOnThread() {
    m_outer = t_current;
    t_current = this;
}

// Puts back the keeper that was current before this one, so nested registrations must end in
// reverse order.
void OldBytesKeeper::unregister() {
    t_current = m_outer;
}
