#pragma once

#include "core/base/Progress.h"

#include <QObject>
#include <functional>
#include <memory>

class QThread;

// Runs one piece of long work on a thread of its own. Its progress reports and its end
// reach the window as queued signals, so the window keeps painting and never pumps
// messages itself; the cancel flag stops the work after the current file.
class BackgroundRun : public QObject {
    Q_OBJECT
public:
    using Work = std::function<void(const ProgressCallback& progress, const CancelFlag& cancel)>;

    explicit BackgroundRun(QObject* parent = nullptr);
    ~BackgroundRun() override;

    // False when work is already running.
    bool start(Work work);
    bool isRunning() const { return m_thread != nullptr; }
    void cancel() { m_cancel.cancel(); }
    bool isCancelled() const { return m_cancel.isCancelled(); }
    // Blocks until the running work has ended (the window's last moments).
    void waitForEnd();

Q_SIGNALS:
    void progress(const ProgressReport& report);
    // The work has returned; whatever it produced may be taken now.
    void finished();

private:
    void onThreadFinished();

    QThread* m_thread = nullptr;
    CancelFlag m_cancel;
};
