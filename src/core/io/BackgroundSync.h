// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

// Flushes files to disk (fsync) on threads of its own as they are handed over, so that
// the wait for the disk overlaps the work on the files that follow, and the flushes of
// several files overlap one another. Threads start as they are needed, up to a few.
class BackgroundSync {
public:
    BackgroundSync() = default;
    // Waits for the flushes that have begun; those not begun are dropped.
    ~BackgroundSync();
    BackgroundSync(const BackgroundSync&) = delete;
    BackgroundSync& operator=(const BackgroundSync&) = delete;

    // Starts flushing `fd`, which the caller keeps open until wait() has returned for the
    // ticket this gives.
    qint64 start(int fd);
    // Waits for the flush of that ticket: 0, or the errno that fsync failed with.
    int wait(qint64 ticket);

private:
    struct Job {
        qint64 ticket;
        int fd;
    };

    void run();

    std::mutex m_mutex;
    std::condition_variable m_queued;
    std::condition_variable m_done;
    std::deque<Job> m_jobs;
    std::unordered_map<qint64, int> m_results;
    std::vector<std::thread> m_threads;
    qint64 m_nextTicket = 0;
    int m_idle = 0;
    bool m_stopping = false;
};
