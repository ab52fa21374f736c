// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/io/BackgroundSync.h"

#include <QtGlobal>
#include <future>
#include <sys/types.h>
#include <vector>

// Makes many written files durable together. On a file system that syncs as a whole with
// dependable error reports (ext4, XFS, Btrfs, F2FS on Linux 5.8 and later), one syncfs
// covers every file written before it began: one journal commit for a whole group instead
// of one per file, which also leaves the files still being written undisturbed. A sync
// starts in the background each time enough new data has come, and waiting for a file
// runs a last one only when none covers it yet. Elsewhere (FUSE and network mounts among
// them, where syncfs may do nothing) each file gets its own fsync in the background.
//
// All calls come from one thread; the background syncs work on copies of descriptors.
class GroupFlush {
public:
    // Syncs the file system `fd` lies on: 0 or an errno.
    using WholeSync = int (*)(int fd);

    // `wholeSync`, when given, stands for syncfs on every file system (a test seam).
    explicit GroupFlush(WholeSync wholeSync = nullptr);
    // Waits for the background syncs that have begun.
    ~GroupFlush();
    GroupFlush(const GroupFlush&) = delete;
    GroupFlush& operator=(const GroupFlush&) = delete;

    // Hands over `fd`, just written with `bytes` of new data; the caller keeps it open
    // until wait() has returned for the ticket this gives.
    qint64 start(int fd, qint64 bytes);
    // Waits until the file is on disk: 0, or the errno that kept it off. A failed whole
    // sync is not the file's own failure: the file is then synced alone.
    int wait(qint64 ticket);

private:
    struct Device {
        dev_t id = 0;
        bool whole = false;
        bool wholeFailed = false; // then each file of it is synced alone
        qint64 added = 0;         // files handed over, numbered from 0
        qint64 covered = 0;       // files numbered below this are on disk
        qint64 bytesSinceStart = 0;
        std::future<int> running; // a background whole sync
        qint64 runningCovers = 0; // the files it covers: those numbered below this
    };
    struct Entry {
        int fd;
        qsizetype device; // -1: synced alone through m_files
        qint64 number;    // its number on the device, or its ticket in m_files
    };

    qsizetype deviceOf(int fd);
    void startBackground(Device& device, int fd);
    // Takes the running background sync's result, waiting for it when `block`.
    void collect(Device& device, bool block);
    int syncWhole(int fd) const;

    WholeSync m_wholeSync;
    std::vector<Device> m_devices;
    // The entries since nothing was outstanding; ticket m_base is the first.
    std::vector<Entry> m_entries;
    qint64 m_base = 0;
    qint64 m_outstanding = 0;
    BackgroundSync m_files;
};
