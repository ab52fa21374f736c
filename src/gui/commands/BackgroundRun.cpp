/*
 * Runs one work function at a time on its own thread. A non-null m_thread marks a run from start
 * until onThreadFinished has cleaned up on the object's thread.
 */
#include "gui/commands/BackgroundRun.h"

#include <QThread>

BackgroundRun::BackgroundRun(QObject* parent) : QObject(parent) {
    qRegisterMetaType<ProgressReport>("ProgressReport");
}

BackgroundRun::~BackgroundRun() {
    if (m_thread) {
        m_cancel.cancel();
        m_thread->wait();
        delete m_thread;
    }
}

bool BackgroundRun::start(Work work) {
    if (m_thread)
        return false;
    // Clears a cancel left over from the previous run, which would otherwise stop this one.
    m_cancel.reset();
    // The callback runs on the worker; a queued invocation carries each report over.
    ProgressCallback report = [this](const ProgressReport& r) {
        QMetaObject::invokeMethod(
            this, [this, r] { Q_EMIT progress(r); }, Qt::QueuedConnection);
    };
    m_thread = QThread::create([work = std::move(work), report, this] { work(report, m_cancel); });
    connect(m_thread, &QThread::finished, this, &BackgroundRun::onThreadFinished,
            Qt::QueuedConnection);
    m_thread->start();
    return true;
}

void BackgroundRun::onThreadFinished() {
    if (!m_thread)
        return;
    m_thread->wait();
    delete m_thread;
    // Cleared before the signal, so a slot connected to finished can start the next work.
    m_thread = nullptr;
    Q_EMIT finished();
}

void BackgroundRun::waitForEnd() {
    // Neither cancels the work nor clears m_thread: isRunning stays true until the queued end is
    // handled.
    if (m_thread)
        m_thread->wait();
}
