// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Told by the naming steps before they change the folder tree, so that a journal can
// record each change before it happens. One observer at a time per thread; the steps run
// unobserved when none is installed. A throwing observer stops the change.
class MoveObserver {
public:
    virtual ~MoveObserver() = default;
    virtual void aboutToCreateFolder(const QString& folder) = 0;
    virtual void aboutToMove(const QString& source, const QString& target) = 0;

    // The observer installed on this thread, or null.
    static MoveObserver* current();
};

// Installs an observer on this thread for its lifetime.
class ScopedMoveObserver {
public:
    explicit ScopedMoveObserver(MoveObserver* observer);
    ~ScopedMoveObserver();
    ScopedMoveObserver(const ScopedMoveObserver&) = delete;
    ScopedMoveObserver& operator=(const ScopedMoveObserver&) = delete;

private:
    MoveObserver* m_outer;
};
