#pragma once

#include "core/base/Progress.h"
#include "core/tags/TrackFileReader.h"

#include <QString>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Reads files on worker threads ahead of the thread that hands them in, which takes the
// records back in the order it handed the files in (and reads files itself rather than
// wait for them). A thread that sees the cancel flag starts no further file, so a cancel
// waits for at most one file per thread.
class ReadAhead {
public:
    // The reader must be safe to call from several threads at once.
    ReadAhead(TrackFileReader reader, int threads, const CancelFlag* cancel);
    // Stops the workers once their current file is read; records not taken are dropped.
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    void add(QString path, QString name);
    // Files handed in and not yet taken.
    qsizetype waiting();
    // Whether take() would return at once.
    bool frontReady();
    // The next file's records, reading or waiting for them; nothing when the load was
    // cancelled before the file was read. At least one file must be waiting.
    std::optional<TrackFileRecords> take();

private:
    struct Slot {
        QString path;
        QString name;
        std::optional<TrackFileRecords> records;
        bool skipped = false; // the load was cancelled before a worker read it
    };

    void work();
    // Reads the first file not taken up yet; the lock is released while it is read.
    void readNext(std::unique_lock<std::mutex>& lock);
    bool isFrontDone() const;

    TrackFileReader m_reader;
    const CancelFlag* m_cancel;
    std::mutex m_mutex;
    std::condition_variable m_work;  // a file to read, or stop
    std::condition_variable m_ready; // the front file was read
    std::deque<Slot> m_slots;        // files handed in and not yet taken, in order
    qsizetype m_claimed = 0;         // slots from the front that a worker has taken up
    int m_idleWorkers = 0;
    bool m_takerWaiting = false;
    bool m_stop = false;
    std::vector<std::thread> m_threads;
};
