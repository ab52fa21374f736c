// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/naming/MoveObserver.h"

namespace {
// Keeps one observer pointer per thread. Nested scopes must end in reverse order, since each
// restores the pointer it found.
thread_local MoveObserver* t_observer = nullptr;
}

MoveObserver* MoveObserver::current() {
    return t_observer;
}

ScopedMoveObserver::ScopedMoveObserver(MoveObserver* observer) : m_outer(t_observer) {
    t_observer = observer;
}

ScopedMoveObserver::~ScopedMoveObserver() {
    t_observer = m_outer;
}
