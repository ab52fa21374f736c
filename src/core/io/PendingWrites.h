// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <sys/types.h>

class InPlaceWrite;

// What the lowest file steps (opening a file, its write lock, a write in place) need of
// the write group open on this thread, without knowing the group: it is registered here
// while it is open, so that nothing below it has to include it.
class PendingWrites {
public:
    virtual ~PendingWrites() = default;

    // The group registered on this thread, or null.
    static PendingWrites* current();

    // Takes a write in place over, to be carried out when the group commits.
    virtual void add(std::unique_ptr<InPlaceWrite> write) = 0;
    // Holds one more reference on a write lock of this thread until the next commit.
    virtual void keepLock(dev_t device, ino_t inode) = 0;
    // Commits at once the pending write of the file with this identity; true when there
    // was one.
    virtual bool settle(dev_t device, ino_t inode) = 0;
    // Commits every pending write now, keeping the results for the group's next report.
    virtual void commitEarly() = 0;

protected:
    // Registers this group on the thread, in front of any registered already, until
    // unregister() puts the one before back.
    void registerOnThread();
    void unregister();

private:
    PendingWrites* m_outer = nullptr;
};

// Commits the pending write of the file just opened with this identity; true when there
// was one, and the path then names the new file, to be opened again.
bool settlePendingWrite(dev_t device, ino_t inode);
