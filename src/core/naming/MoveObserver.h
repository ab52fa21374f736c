// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Told by the naming steps and createFileNoReplace before they change the folder tree, so that a
// journal can record each change before it happens. One observer at a time per thread; the steps
// run unobserved when none is installed. A throwing observer stops the change.
class MoveObserver {
public:
    virtual ~MoveObserver() = default;
    virtual void aboutToCreateFolder(const QString& folder) = 0;
    virtual void aboutToMove(const QString& source, const QString& target) = 0;
    // A new file about to be created with these bytes; then, only when the name turned out
    // to be taken, that nothing was created.
    virtual void aboutToCreateFile(const QString& path, const QByteArray& bytes) = 0;
    virtual void fileNotCreated(const QString& path) = 0;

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
