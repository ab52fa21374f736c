// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/filter/ParallelPieces.h"

#include <QMutex>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>
#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>

namespace {

constexpr int kMaxLanes = 8;

// The pieces handed out to the threads of one run.
struct PieceQueue {
    explicit PieceQueue(qsizetype n) : count(n) {}
    const qsizetype count;
    std::atomic<qsizetype> next{0};
    qsizetype done = 0;            // under mutex
    std::exception_ptr firstError; // under mutex
    QMutex mutex;
    QWaitCondition allDone;

    qsizetype take() { return next.fetch_add(1, std::memory_order_relaxed); }
    void finished(std::exception_ptr error = nullptr) {
        QMutexLocker lock(&mutex);
        if (error && !firstError)
            firstError = error;
        if (++done == count)
            allDone.wakeAll();
    }
    void waitForAll() {
        QMutexLocker lock(&mutex);
        while (done < count)
            allDone.wait(&mutex);
    }
};

} // namespace

int pieceLanes(qsizetype pieces) {
    return int(std::clamp<qsizetype>(std::min<qsizetype>(pieces, QThread::idealThreadCount()), 1,
                                     kMaxLanes));
}

void runInPieces(qsizetype pieces, const std::function<void(qsizetype piece, int lane)>& work) {
    const int lanes = pieceLanes(pieces);
    if (lanes <= 1) {
        for (qsizetype p = 0; p < pieces; ++p)
            work(p, 0);
        return;
    }
    auto queue = std::make_shared<PieceQueue>(pieces);
    const std::function<void(qsizetype, int)>* job = &work;
    // A piece that throws still counts as finished, so that every lane ends; the first
    // error is thrown again on the calling thread once all have.
    const auto lane = [queue, job](int number) {
        for (qsizetype piece = queue->take(); piece < queue->count; piece = queue->take()) {
            try {
                (*job)(piece, number);
                queue->finished();
            } catch (...) {
                queue->finished(std::current_exception());
            }
        }
    };
    for (int number = 1; number < lanes; ++number)
        QThreadPool::globalInstance()->start([lane, number] { lane(number); });
    lane(0);
    queue->waitForAll();
    if (queue->firstError)
        std::rethrow_exception(queue->firstError);
}
