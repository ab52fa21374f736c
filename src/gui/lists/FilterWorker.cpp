// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/lists/FilterWorker.h"

#include <QThread>

std::shared_ptr<const FilterTextIndex> FilterTextCache::index(const TrackStore& store) {
    // The other list's worker, or the request after a newer key, waits here while the
    // first one folds the texts. The folding is not cancelled with the request that began
    // it: the next request needs the texts as much.
    const std::lock_guard lock(m_mutex);
    if (!m_index || !m_index->covers(store.elementCount()))
        m_index = std::make_shared<const FilterTextIndex>(store);
    return m_index;
}

struct FilterWorker::Job {
    std::shared_ptr<FilterTextCache> texts;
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
                         const CheckedArray<qsizetype>& rows, const TrackFilter& filter,
                         std::shared_ptr<FilterTextCache> texts) {
    cancel();
    auto job = std::make_shared<Job>();
    job->texts = std::move(texts);
    job->store = store;
    job->store.rowOrder(list) = rows;
    job->list = list;
    job->filter = filter;
    job->id = ++m_lastId;
    m_current = job->id;
    QThread* thread = QThread::create([job] {
        const TrackStore& copy = job->store;
        std::shared_ptr<const FilterTextIndex> index;
        if (job->texts && job->filter.looksForWords() && copy.elementCount() > 0)
            index = job->texts->index(copy);
        std::vector<bool> shown(size_t(copy.elementCount()), false);
        for (qsizetype row : job->filter.shownRows(copy, job->list, &job->cancel, index.get()))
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
