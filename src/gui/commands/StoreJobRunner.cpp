// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/StoreJobRunner.h"

#include "gui/commands/CommandContext.h"

#include <QThread>
#include <atomic>
#include <mutex>
#include <optional>

struct StoreJobRunner::Job {
    TrackStore store;
    HandBack handBack;
    // The newest progress report not yet shown, and whether the window has been asked to
    // show it. Reports come once per file; the window shows the newest when it gets to
    // it, so a fast load does not queue one event per file.
    std::mutex reportLock;
    std::optional<ProgressReport> newestReport;
    std::atomic<bool> reportPosted{false};
};

StoreJobRunner::StoreJobRunner(ICommandContext& context, QObject* parent)
    : QObject(parent), m_context(context) {
    qRegisterMetaType<ProgressReport>("ProgressReport");
}

StoreJobRunner::~StoreJobRunner() {
    if (m_thread) {
        m_cancel.cancel();
        m_thread->wait();
        delete m_thread;
    }
}

bool StoreJobRunner::start(StoreCopy copy, Work work, HandBack handBack) {
    if (m_thread)
        return false;
    m_cancel.reset();
    // Going busy saves what a page still holds (the Lyrics page's edits) through the shown
    // store, so the copy is taken after it.
    m_context.setBusy(true);
    auto job = std::make_shared<Job>();
    if (copy == StoreCopy::Shown)
        job->store = m_context.store();
    job->handBack = std::move(handBack);
    m_job = job;
    // The callback runs on the worker; a queued invocation carries the newest report over,
    // one at a time.
    ProgressCallback report = [this, job](const ProgressReport& r) {
        {
            const std::lock_guard lock(job->reportLock);
            job->newestReport = r;
        }
        if (job->reportPosted.exchange(true))
            return;
        QMetaObject::invokeMethod(
            this,
            [this, job] {
                job->reportPosted.store(false);
                std::optional<ProgressReport> newest;
                {
                    const std::lock_guard lock(job->reportLock);
                    newest.swap(job->newestReport);
                }
                if (newest)
                    Q_EMIT progress(*newest);
            },
            Qt::QueuedConnection);
    };
    m_thread = QThread::create(
        [work = std::move(work), report, job, this] { work(job->store, report, m_cancel); });
    connect(m_thread, &QThread::finished, this, &StoreJobRunner::onThreadFinished,
            Qt::QueuedConnection);
    m_thread->start();
    return true;
}

void StoreJobRunner::onThreadFinished() {
    if (!m_thread)
        return;
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    const std::shared_ptr<Job> job = std::move(m_job);
    m_context.setBusy(false);
    if (job->handBack)
        job->handBack(job->store);
    Q_EMIT finished();
}

void StoreJobRunner::waitForEnd() {
    if (m_thread)
        m_thread->wait();
}
