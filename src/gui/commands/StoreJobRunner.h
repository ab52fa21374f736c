// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/base/Progress.h"
#include "core/tags/TrackStore.h"

#include <QObject>
#include <functional>
#include <memory>

class ICommandContext;
class QThread;

// The one runner of the window's long work (a load, a batch, a delete, an export, an undo,
// a preview): it makes the window busy, hands the work a store of its own on a thread of
// its own, and once the work has returned makes the window idle and hands that store back
// on the window's thread. Progress reports and the end arrive as queued signals, so the
// window keeps painting and never pumps messages itself; the cancel flag stops the work
// after the current file. Each command family says only what the work does and what
// follows it.
class StoreJobRunner : public QObject {
    Q_OBJECT
public:
    // What the work gets: a copy of the shown store (which shares its arrays until the
    // work changes them), or an empty one that the work fills.
    enum class StoreCopy { Shown, Empty };
    using Work = std::function<void(TrackStore& store, const ProgressCallback& progress,
                                    const CancelFlag& cancel)>;
    // Runs on the window's thread with the store the work had, after the window is idle
    // again; it may take the store over.
    using HandBack = std::function<void(TrackStore& store)>;

    explicit StoreJobRunner(ICommandContext& context, QObject* parent = nullptr);
    ~StoreJobRunner() override;

    // False, and nothing starts, when work is already running.
    bool start(StoreCopy copy, Work work, HandBack handBack);
    bool isRunning() const { return m_thread != nullptr; }
    void cancel() { m_cancel.cancel(); }
    // Whether the last work was asked to stop; stays so until the next start.
    bool isCancelled() const { return m_cancel.isCancelled(); }
    // Blocks until the running work has ended (the window's last moments).
    void waitForEnd();

Q_SIGNALS:
    void progress(const ProgressReport& report);
    // The work has ended and its hand-back has run.
    void finished();

private:
    void onThreadFinished();

    ICommandContext& m_context;
    QThread* m_thread = nullptr;
    CancelFlag m_cancel;
    struct Job;
    std::shared_ptr<Job> m_job;
};
