/*
 * A queue of slots under one mutex feeds the workers, and m_claimed splits it into files taken up
 * and files still to read. Workers and take() both claim through readNext(), which reads with the
 * mutex released, so slots may finish out of order while take() hands out only the front one.
 */
#include "core/tags/ReadAhead.h"

ReadAhead::ReadAhead(TrackFileReader reader, int threads, const CancelFlag* cancel)
    : m_reader(std::move(reader)), m_cancel(cancel) {
    // m_threads is declared last, so the mutex and counters exist before a worker runs. With no
    // threads, take() reads every file itself.
    for (int i = 0; i < threads; ++i)
        m_threads.emplace_back([this] { work(); });
}

ReadAhead::~ReadAhead() {
    {
        // Set under the lock, or a worker between its check and its sleep would miss the wake-up.
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_work.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

void ReadAhead::add(QString path, QString name) {
    bool wake = false;
    {
        const std::lock_guard lock(m_mutex);
        m_slots.push_back({std::move(path), std::move(name), std::nullopt, false});
        // A busy worker looks at the queue again before it sleeps, so it needs no wake-up.
        wake = m_idleWorkers > 0;
    }
    // Waking a thread costs as much as reading a small file: only an idle one is woken.
    if (wake)
        m_work.notify_one();
}

qsizetype ReadAhead::waiting() {
    const std::lock_guard lock(m_mutex);
    return qsizetype(m_slots.size());
}

bool ReadAhead::isFrontDone() const {
    return !m_slots.empty() && (m_slots.front().records || m_slots.front().skipped);
}

bool ReadAhead::frontReady() {
    const std::lock_guard lock(m_mutex);
    return isFrontDone();
}

std::optional<TrackFileRecords> ReadAhead::take() {
    std::unique_lock lock(m_mutex);
    // Rather than wait, the taking thread reads the next file nobody has taken up.
    while (!isFrontDone() && m_claimed < qsizetype(m_slots.size()))
        readNext(lock);
    if (!isFrontDone()) {
        m_takerWaiting = true;
        m_ready.wait(lock, [this] { return isFrontDone(); });
        m_takerWaiting = false;
    }
    std::optional<TrackFileRecords> records = std::move(m_slots.front().records);
    m_slots.pop_front();
    // The count runs from the front, so it moves with it: 5 slots with 3 claimed become 4 with 2,
    // and m_slots[2] is the next unread file.
    --m_claimed;
    return records;
}

void ReadAhead::readNext(std::unique_lock<std::mutex>& lock) {
    // Deque references stay valid while other slots are added and the front ones taken.
    Slot& slot = m_slots[size_t(m_claimed++)];
    if (m_cancel && m_cancel->isCancelled()) {
        slot.skipped = true;
        return;
    }
    const QString path = slot.path;
    const QString name = slot.name;
    lock.unlock();
    TrackFileRecords records = m_reader(path, name);
    lock.lock();
    slot.records = std::move(records);
}

void ReadAhead::work() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        ++m_idleWorkers;
        m_work.wait(lock, [this] { return m_stop || m_claimed < qsizetype(m_slots.size()); });
        --m_idleWorkers;
        if (m_stop)
            return;
        while (!m_stop && m_claimed < qsizetype(m_slots.size())) {
            readNext(lock);
            if (m_takerWaiting && isFrontDone())
                m_ready.notify_one();
        }
    }
}
