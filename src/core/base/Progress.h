// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <functional>

// Progress of long work (loading a folder, a batch command), reported after each file.
struct ProgressReport {
    qsizetype done = 0;  // files finished so far
    qsizetype total = 0; // files to do (0 while unknown)
    QString status;      // the status line, for example "Status: Reading 3 of 10 Files"
    int percent = 0;     // 0..100
};

using ProgressCallback = std::function<void(const ProgressReport&)>;

// Set from any thread (Esc, Ctrl-C, closing the window); long work checks it between
// files and stops after the current one.
class CancelFlag {
public:
    void cancel() { m_cancelled.store(true, std::memory_order_relaxed); }
    void reset() { m_cancelled.store(false, std::memory_order_relaxed); }
    bool isCancelled() const { return m_cancelled.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> m_cancelled{false};
};
