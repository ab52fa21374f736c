// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/base/Progress.h"

#include <QString>

// The status line and percent label of a running batch or folder load: "Status: Copied Tags
// 3 of 10 Files" beside "30%". Only files that succeed are counted.
class BatchStatus {
public:
    BatchStatus();
    // Also reports every change (start, each step, a replaced status line) to `onChange`.
    explicit BatchStatus(ProgressCallback onChange);

    // Starts a batch of `total` files: "Status:" and "0%".
    void beginStatus(qsizetype total, const QString& operation);
    // Counts one finished file.
    void stepStatus();
    // Replaces the status line, keeping the counts (for "Status: 10 Files" after a load).
    void setStatusLine(const QString& text);

    qsizetype done() const { return m_batchDone; }
    qsizetype total() const { return m_batchTotal; }
    const QString& operation() const { return m_batchOperation; }

    QString statusText() const;
    // "%u%" of done * 100 / total, rounded down; empty once every file is done.
    QString percentText() const;
    // Where the progress bar stands: the files done, back to 0 after the last one.
    qsizetype barPosition() const;

    // The same state for a progress callback; batchPercentText(report) gives the label.
    ProgressReport report() const;

private:
    void emitReport() const;
    // A step's "Reading 3 of 10 Files" is built when someone reads it, not for every file.
    void settleStepText() const;

    ProgressCallback m_onChange;
    qsizetype m_batchTotal = 0;
    qsizetype m_batchDone = 0;
    QString m_batchOperation;
    mutable QString m_status;
    mutable bool m_stepTextDue = false;
};

// The percent label for a batch report: empty once every file is done.
QString batchPercentText(const ProgressReport& report);
