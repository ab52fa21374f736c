// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/filter/TrackFilter.h"
#include "core/tags/TrackStore.h"

#include <QHash>
#include <QObject>
#include <memory>
#include <mutex>
#include <vector>

class QThread;

// The folded texts of the window's store for plain words, made by the first filtering
// that needs them and shared by both lists' workers until the records change (the owner
// then starts a new one).
class FilterTextCache {
public:
    // The index of this store, made now when it is not there yet.
    std::shared_ptr<const FilterTextIndex> index(const TrackStore& store);

private:
    std::mutex m_mutex;
    std::shared_ptr<const FilterTextIndex> m_index;
};

// Filters one list off the window's thread. Each request runs on a thread of its own over
// a copy of the store (which shares its arrays with the window's until either changes
// them), so no record is read while the window changes it. A newer request cancels the
// one before, which stops at its next row; only the newest result is delivered.
class FilterWorker : public QObject {
    Q_OBJECT
public:
    explicit FilterWorker(QObject* parent = nullptr);
    // Cancels every request and waits for its thread.
    ~FilterWorker() override;

    // Filters these rows (element indexes, in list order) of the store's list, with the
    // folded texts of `texts` when the filter has plain words.
    void start(const TrackStore& store, TrackList list, const CheckedArray<qsizetype>& rows,
               const TrackFilter& filter, std::shared_ptr<FilterTextCache> texts = {});
    // Drops the running request, if any: it delivers nothing.
    void cancel();
    bool isBusy() const { return m_current != 0; }

Q_SIGNALS:
    // By element index: whether the filter shows the file.
    void finished(const std::vector<bool>& shownElements);

private:
    struct Job;
    QHash<QThread*, std::shared_ptr<Job>> m_jobs;
    quint64 m_current = 0; // the request whose result counts; 0 for none
    quint64 m_lastId = 0;
};
