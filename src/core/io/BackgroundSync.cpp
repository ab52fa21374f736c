// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/BackgroundSync.h"

#include <cerrno>
#include <system_error>
#include <unistd.h>

namespace {

// Enough flushes in flight to keep the disk busy; each thread mostly waits for it.
constexpr size_t kMaxThreads = 16;

int syncNow(int fd) {
    return ::fsync(fd) == 0 ? 0 : errno;
}

} // namespace

BackgroundSync::~BackgroundSync() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_jobs.clear();
    }
    m_queued.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

qint64 BackgroundSync::start(int fd) {
    std::unique_lock lock(m_mutex);
    const qint64 ticket = m_nextTicket++;
    m_jobs.push_back({ticket, fd});
    if (m_idle == 0 && m_threads.size() < kMaxThreads) {
        try {
            m_threads.emplace_back([this] { run(); });
        } catch (const std::system_error&) {
            // The threads there are (or wait(), when there are none) flush it.
        }
    }
    lock.unlock();
    m_queued.notify_one();
    return ticket;
}

int BackgroundSync::wait(qint64 ticket) {
    std::unique_lock lock(m_mutex);
    for (auto job = m_jobs.begin(); job != m_jobs.end(); ++job) {
        if (job->ticket == ticket) {
            // Not begun yet: flushed here rather than waited for.
            const int fd = job->fd;
            m_jobs.erase(job);
            lock.unlock();
            return syncNow(fd);
        }
    }
    m_done.wait(lock, [&] { return m_results.contains(ticket); });
    const int result = m_results[ticket];
    m_results.erase(ticket);
    return result;
}

void BackgroundSync::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        ++m_idle;
        m_queued.wait(lock, [&] { return m_stopping || !m_jobs.empty(); });
        --m_idle;
        if (m_jobs.empty())
            return;
        const Job job = m_jobs.front();
        m_jobs.pop_front();
        lock.unlock();
        const int result = syncNow(job.fd);
        lock.lock();
        m_results[job.ticket] = result;
        m_done.notify_all();
    }
}
