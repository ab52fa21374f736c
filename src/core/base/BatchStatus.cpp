// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/base/BatchStatus.h"

#include "core/base/StatusText.h"

// Keeps the counts and status line of a batch and passes a fresh report to the callback, if there
// is one, after each change. beginStatus() resets the state, and stepStatus() then only counts and
// marks the text as due. The text is built in settleStepText(), which statusText() and report()
// call before they read m_status.
BatchStatus::BatchStatus() : m_status(beginStatusText()) {}

BatchStatus::BatchStatus(ProgressCallback onChange)
    : m_onChange(std::move(onChange)), m_status(beginStatusText()) {}

void BatchStatus::beginStatus(qsizetype total, const QString& operation) {
    m_batchTotal = total;
    m_batchOperation = operation;
    m_batchDone = 0;
    m_status = beginStatusText();
    m_stepTextDue = false;
    emitReport();
}

void BatchStatus::stepStatus() {
    ++m_batchDone;
    m_stepTextDue = true;
    emitReport();
}

// Dropping the due mark keeps a pending step text from overwriting the new line at the next read.
void BatchStatus::setStatusLine(const QString& text) {
    m_status = text;
    m_stepTextDue = false;
    emitReport();
}

QString BatchStatus::statusText() const {
    settleStepText();
    return m_status;
}

void BatchStatus::settleStepText() const {
    if (!m_stepTextDue)
        return;
    m_status = stepStatusText(m_batchOperation, m_batchDone, m_batchTotal);
    m_stepTextDue = false;
}

void BatchStatus::emitReport() const {
    if (m_onChange)
        m_onChange(report());
}

static QString percentLabel(qsizetype done, qsizetype total) {
    // The check for done > 0 keeps a label for an empty batch, where 0 equals 0.
    if (done > 0 && done == total)
        return QString();
    return QStringLiteral("%1%").arg(percentDone(done, total));
}

QString BatchStatus::percentText() const {
    return percentLabel(m_batchDone, m_batchTotal);
}

QString batchPercentText(const ProgressReport& report) {
    return percentLabel(report.done, report.total);
}

qsizetype BatchStatus::barPosition() const {
    return m_batchDone == m_batchTotal ? 0 : m_batchDone;
}

ProgressReport BatchStatus::report() const {
    ProgressReport r;
    r.done = m_batchDone;
    r.total = m_batchTotal;
    settleStepText();
    r.status = m_status;
    r.percent = percentDone(m_batchDone, m_batchTotal);
    return r;
}
