/*
 * Words the status line and drives it through a run: BeginStatus resets the counts, each
 * StepStatus adds one finished file, and every change is sent whole to the callback.
 */
#include "core/batch/StatusText.h"

QString beginStatusText() {
    return QStringLiteral("Status:");
}

QString stepStatusText(const QString& operation, qsizetype done, qsizetype total) {
    return QStringLiteral("Status: %1 %2 of %3 Files").arg(operation).arg(done).arg(total);
}

QString filesStatusText(qsizetype files) {
    return QStringLiteral("Status: %1 Files").arg(files);
}

int percentDone(qsizetype done, qsizetype total) {
    if (total <= 0 || done <= 0)
        return 0;
    if (done >= total)
        return 100;
    // Integer division rounds down: 2 of 3 gives 66. The checks above leave done between 1 and
    // total - 1 here.
    return int(done * 100 / total);
}

void StatusCounter::BeginStatus(qsizetype total, const QString& operation) {
    m_operation = operation;
    m_report = ProgressReport{0, total, beginStatusText(), 0};
    emitReport();
}

void StatusCounter::StepStatus() {
    ++m_report.done;
    m_report.status = stepStatusText(m_operation, m_report.done, m_report.total);
    m_report.percent = percentDone(m_report.done, m_report.total);
    emitReport();
}

// The text lasts until the next StepStatus, which words the line anew.
void StatusCounter::setStatusLine(const QString& text) {
    m_report.status = text;
    emitReport();
}

void StatusCounter::emitReport() {
    // An empty callback is allowed; the counts are still kept for report().
    if (m_callback)
        m_callback(m_report);
}
