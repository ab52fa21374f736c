// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/base/Progress.h"

#include <QtGlobal>
#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

// Reads the items 0 .. count-1 on `reads` threads at once (the calling thread among them)
// and hands each result to `take` on the calling thread, in item order. Threads run at
// most a window of items ahead of `take`, so memory stays bounded however many items
// there are. No lock is taken per item: a thread claims its next item with one atomic
// step and publishes the result in the item's slot, and sleeps (and is woken) only when
// it has to wait. A thread that sees the cancel flag starts no further item, so a cancel
// waits for at most the one item each thread is reading; the items read ahead of the
// first one skipped are dropped. `read` must be safe to call from several threads at
// once. Returns false when the cancel flag stopped the reads.
template <typename Result, typename Read, typename Take>
bool readInOrder(qsizetype count, int reads, const CancelFlag* cancel, const Read& read,
                 const Take& take) {
    const auto cancelled = [cancel] { return cancel && cancel->isCancelled(); };
    if (reads <= 1 || count <= 1) {
        for (qsizetype i = 0; i < count; ++i) {
            if (cancelled())
                return false;
            take(read(i));
        }
        return true;
    }

    enum : int { kEmpty, kReady, kSkipped };
    const qsizetype window = std::max<qsizetype>(64, 4 * qsizetype(reads));
    std::vector<std::optional<Result>> results(static_cast<size_t>(window));
    // Item i uses slot i % window in round i / window. A slot's round moves on once
    // `take` has handed on its item, and each thread waits on the one slot it needs, so a
    // wake-up reaches only the thread it is for.
    const std::unique_ptr<std::atomic<int>[]> states(new std::atomic<int>[size_t(window)]);
    const std::unique_ptr<std::atomic<int>[]> rounds(new std::atomic<int>[size_t(window)]);
    for (qsizetype i = 0; i < window; ++i) {
        states[i].store(kEmpty, std::memory_order_relaxed);
        rounds[i].store(0, std::memory_order_relaxed);
    }
    std::atomic<qsizetype> next{0}; // the first item nobody has claimed
    std::atomic<bool> stop{false};

    // Reads item i into its slot, or marks it skipped once the load is cancelled.
    const auto readItem = [&](qsizetype i) {
        const size_t slot = size_t(i % window);
        if (cancelled()) {
            states[slot].store(kSkipped, std::memory_order_release);
        } else {
            results[slot].emplace(read(i));
            states[slot].store(kReady, std::memory_order_release);
        }
        states[slot].notify_one();
    };
    const auto work = [&] {
        for (;;) {
            const qsizetype i = next.fetch_add(1, std::memory_order_relaxed);
            if (i >= count)
                return;
            // Wait until the item's slot is free: `take` has handed on the item a window
            // before it.
            const size_t slot = size_t(i % window);
            const int round = int(i / window);
            for (int r = rounds[slot].load(std::memory_order_acquire); r != round;
                 r = rounds[slot].load(std::memory_order_acquire)) {
                if (stop.load(std::memory_order_acquire))
                    return;
                rounds[slot].wait(r, std::memory_order_acquire);
            }
            if (stop.load(std::memory_order_acquire))
                return;
            readItem(i);
        }
    };

    std::vector<std::thread> threads;
    // However the reads end (also when `take` throws), the threads are stopped and joined.
    const auto finish = [&] {
        stop.store(true, std::memory_order_release);
        // Wakes the threads that wait for a slot; they see the stop and end.
        for (qsizetype i = 0; i < window; ++i) {
            rounds[i].fetch_add(1, std::memory_order_release);
            rounds[i].notify_all();
        }
        for (std::thread& thread : threads)
            thread.join();
    };
    struct Finish {
        const decltype(finish)& run;
        ~Finish() { run(); }
    } finishing{finish};
    threads.reserve(size_t(reads - 1));
    for (int t = 1; t < reads; ++t)
        threads.emplace_back(work);

    bool whole = true;
    for (qsizetype t = 0; t < count; ++t) {
        const size_t slot = size_t(t % window);
        // Rather than wait for item t, read the next unclaimed item that fits the window.
        while (states[slot].load(std::memory_order_acquire) == kEmpty) {
            qsizetype i = next.load(std::memory_order_relaxed);
            if (i < count && i < t + window &&
                next.compare_exchange_weak(i, i + 1, std::memory_order_relaxed))
                readItem(i);
            else if (i >= count || i >= t + window)
                states[slot].wait(kEmpty, std::memory_order_acquire);
        }
        if (states[slot].load(std::memory_order_acquire) == kSkipped) {
            whole = false;
            break;
        }
        Result result = std::move(*results[slot]);
        results[slot].reset();
        states[slot].store(kEmpty, std::memory_order_relaxed);
        rounds[slot].fetch_add(1, std::memory_order_release);
        rounds[slot].notify_one();
        take(std::move(result));
    }
    return whole;
}
