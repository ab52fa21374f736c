// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/base/Progress.h"

#include <QGroupBox>

class QLabel;
class QProgressBar;

// The "Status:" group: its caption is the status line, with the progress bar and the
// percent label inside. Long work reports to it after each file.
class StatusDisplay : public QGroupBox {
    Q_OBJECT
public:
    explicit StatusDisplay(QWidget* parent = nullptr);

    // A new run over `total` files: "Status:", the bar at 0 and "0%".
    void begin(qsizetype total);
    // One report after a file; when the last file is done the bar returns to 0 and the
    // percent label empties, while the status line keeps its text.
    void apply(const ProgressReport& report);
    void setStatusLine(const QString& text);

    QString statusLine() const { return title(); }
    QString percentText() const;
    int progressValue() const;

private:
    QProgressBar* m_progress;
    QLabel* m_percent;
};
