#pragma once

#include "core/batch/Progress.h"

#include <QString>

// The status line and percentage shared by the folder load and the batch commands.

// "Status:", shown when a run starts.
QString beginStatusText();
// "Status: Reading 3 of 10 Files" for the operation "Reading".
QString stepStatusText(const QString& operation, qsizetype done, qsizetype total);
// "Status: 10 Files", shown after a load.
QString filesStatusText(qsizetype files);
// done * 100 / total rounded down, kept within 0..100 (files added while a load runs can
// make done exceed total); 0 while total is 0.
int percentDone(qsizetype done, qsizetype total);

// Counts finished files and reports each step through a progress callback, the way the
// status line and progress bar follow a run.
class StatusCounter {
public:
    explicit StatusCounter(ProgressCallback callback) : m_callback(std::move(callback)) {}

    void BeginStatus(qsizetype total, const QString& operation);
    void StepStatus();
    // Replaces the status line, keeping the counts (for "Status: %d Files").
    void setStatusLine(const QString& text);

    const ProgressReport& report() const { return m_report; }

private:
    void emitReport();

    ProgressCallback m_callback;
    ProgressReport m_report;
    QString m_operation;
};
