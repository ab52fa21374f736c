#include "core/batch/BatchStatus.h"

void BatchStatus::BeginStatus(qsizetype total, const QString& operation) {
    m_nBatchTotal = total;
    m_strBatchOperation = operation;
    m_nBatchDone = 0;
    m_strStatus = QStringLiteral("Status:");
}

void BatchStatus::StepStatus() {
    ++m_nBatchDone;
    m_strStatus = QStringLiteral("Status: %1 %2 of %3 Files")
                      .arg(m_strBatchOperation)
                      .arg(m_nBatchDone)
                      .arg(m_nBatchTotal);
}

static int percentOf(qsizetype done, qsizetype total) {
    if (total <= 0)
        return 0;
    return int(quint64(done) * 100u / quint64(total));
}

static QString percentLabel(qsizetype done, qsizetype total) {
    if (done > 0 && done == total)
        return QString();
    return QStringLiteral("%1%").arg(percentOf(done, total));
}

QString BatchStatus::percentText() const { return percentLabel(m_nBatchDone, m_nBatchTotal); }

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
    r.percent = percentOf(m_nBatchDone, m_nBatchTotal);
    return r;
}
