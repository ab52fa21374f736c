// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/lists/FilterWorker.h"

#include <QThread>

struct FilterWorker::Job {
    TrackStore store;
    TrackList list = TrackList::Id3v1;
    TrackFilter filter;
    CancelFlag cancel;
    std::vector<bool> shown;
    quint64 id = 0;
};

FilterWorker::FilterWorker(QObject* parent) : QObject(parent) {}

FilterWorker::~FilterWorker() {
    for (auto it = m_jobs.begin(); it != m_jobs.end(); ++it)
        it.value()->cancel.cancel();
    for (auto it = m_jobs.begin(); it != m_jobs.end(); ++it) {
        it.key()->wait();
        delete it.key();
    }
}

void FilterWorker::cancel() {
    for (auto it = m_jobs.begin(); it != m_jobs.end(); ++it)
        it.value()->cancel.cancel();
    m_current = 0;
}

void FilterWorker::start(const TrackStore& store, TrackList list,
                         const CheckedArray<qsizetype>& rows, const TrackFilter& filter) {
    cancel();
    auto job = std::make_shared<Job>();
    job->store = store;
    job->store.rowOrder(list) = rows;
    job->list = list;
    job->filter = filter;
    job->id = ++m_lastId;
    m_current = job->id;
    QThread* thread = QThread::create([job] {
        const TrackStore& copy = job->store;
        std::vector<bool> shown(size_t(copy.elementCount()), false);
        for (qsizetype row : job->filter.shownRows(copy, job->list, &job->cancel))
            shown[size_t(copy.elementAtRow(job->list, row))] = true;
        job->shown = std::move(shown);
    });
    m_jobs.insert(thread, job);
    // Queued: the thread's end arrives on the window's thread.
    connect(thread, &QThread::finished, this, [this, thread] {
        const std::shared_ptr<Job> done = m_jobs.take(thread);
        thread->wait();
        thread->deleteLater();
        if (!done || done->id != m_current || done->cancel.isCancelled())
            return;
        m_current = 0;
        Q_EMIT finished(done->shown);
    });
    thread->start();
}
