// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <sys/stat.h>
#include <sys/types.h>

// An advisory lock (flock) on a file for the whole of a read-modify-write, so that two
// writers of this program (two command-line runs, or the window and a command line) take
// turns on a file instead of one silently undoing the other's edit. Locks of one thread
// are counted per file: nested scopes of the same file share one lock. A write group that
// is open keeps the lock until its writes are on disk.
//
// When another process holds the lock, the thread's write group is committed first (so
// that a waiting writer holds no locks and two writers cannot wait on each other), then
// the lock is waited for; after a long wait the file fails with a locking violation.
class WriteLock {
public:
    // ReadWrite opens the file for writing as well where the user may write it, so that
    // the writer reads and writes the very file it locked, through the one open
    // (RawFile(path, lock)); a file the user may not write yet is opened for reading.
    enum class Access { Read, ReadWrite };

    explicit WriteLock(const QString& path, Access access = Access::Read);
    ~WriteLock();
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

    // The locked file, open for reading (and writing, when writable()), and its status
    // when it was opened. A lock this thread held already shares its first open.
    int descriptor() const { return m_fd; }
    bool writable() const;
    const struct stat& status() const { return m_status; }

private:
    int m_fd = -1;
    struct stat m_status {};
};

// Takes one more reference on a lock this thread holds; released by releaseWriteLock.
void retainWriteLock(dev_t device, ino_t inode);
void releaseWriteLock(dev_t device, ino_t inode);

// How long a writer waits for another's lock before it gives up on the file.
void setWriteLockTimeout(int milliseconds);
