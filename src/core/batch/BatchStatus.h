#pragma once

#include "core/batch/Progress.h"

#include <QString>

// The status line and percent label of a running batch: "Status: Copied Tags 3 of 10 Files"
// beside "30%". Only files that succeed are counted.
class BatchStatus {
public:
    BatchStatus() { BeginStatus(0, QString()); }
    // Starts a batch of `total` files: "Status:" and "0%".
    void BeginStatus(qsizetype total, const QString& operation);
    // Counts one finished file.
    void StepStatus();

    qsizetype done() const { return m_nBatchDone; }
    qsizetype total() const { return m_nBatchTotal; }
    const QString& operation() const { return m_strBatchOperation; }

    QString statusText() const { return m_strStatus; }
    // "%u%" of done * 100 / total, rounded down; empty once every file is done.
    QString percentText() const;
    // Where the progress bar stands: the files done, back to 0 after the last one.
    qsizetype barPosition() const;

    // The same state for a progress callback; batchPercentText(report) gives the label.
    ProgressReport report() const;

private:
    qsizetype m_nBatchTotal = 0;
    qsizetype m_nBatchDone = 0;
    QString m_strBatchOperation;
    QString m_strStatus;
};

// The percent label for a batch report: empty once every file is done.
QString batchPercentText(const ProgressReport& report);
