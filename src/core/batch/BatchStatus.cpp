/*
 * Counts the finished files of a batch and derives the status line, percent label and bar position
 * from that count. BeginStatus has to run before the steps, since each step builds its text from
 * the operation and total stored there.
 */
#include "core/batch/BatchStatus.h"

#include "core/batch/StatusText.h"

void BatchStatus::BeginStatus(qsizetype total, const QString& operation) {
    m_nBatchTotal = total;
    m_strBatchOperation = operation;
    m_nBatchDone = 0;
    m_strStatus = beginStatusText();
}

void BatchStatus::StepStatus() {
    ++m_nBatchDone;
    m_strStatus = stepStatusText(m_strBatchOperation, m_nBatchDone, m_nBatchTotal);
}

static QString percentLabel(qsizetype done, qsizetype total) {
    // The done > 0 test keeps a label for a batch of 0 files, where 0 == 0 would pass for
    // finished; 10 of 10 gives the empty label.
    if (done > 0 && done == total)
        return QString();
    return QStringLiteral("%1%").arg(percentDone(done, total));
}

QString BatchStatus::percentText() const {
    return percentLabel(m_nBatchDone, m_nBatchTotal);
}

QString batchPercentText(const ProgressReport& report) {
    return percentLabel(report.done, report.total);
}

qsizetype BatchStatus::barPosition() const {
    return m_nBatchDone == m_nBatchTotal ? 0 : m_nBatchDone;
}

ProgressReport BatchStatus::report() const {
    ProgressReport r;
    r.done = m_nBatchDone;
    r.total = m_nBatchTotal;
    r.status = m_strStatus;
    r.percent = percentDone(m_nBatchDone, m_nBatchTotal);
    return r;
}
