// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/StoreJobRunner.h"

#include "gui/commands/CommandContext.h"

#include <QThread>

struct StoreJobRunner::Job {
    TrackStore store;
    HandBack handBack;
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
    // The callback runs on the worker; a queued invocation carries each report over.
    ProgressCallback report = [this](const ProgressReport& r) {
        QMetaObject::invokeMethod(
            this, [this, r] { Q_EMIT progress(r); }, Qt::QueuedConnection);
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
