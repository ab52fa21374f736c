// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/controls/StatusDisplay.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>
#include <limits>

// Shows the progress of a run over files in a bar, a percent label and the group's own caption.
// begin() resets all three. After that apply() takes each report, fits the range to its total,
// changes the caption if it brings a status text, and then moves the bar and the percent. Counts
// arrive as qsizetype and pass through clampToInt(), because QProgressBar works with int.
StatusDisplay::StatusDisplay(QWidget* parent)
    : QGroupBox(tr("Status:"), parent), m_progress(new QProgressBar(this)),
      m_percent(new QLabel(QStringLiteral("0%"), this)) {
    setObjectName(QStringLiteral("statusGroup"));
    m_progress->setObjectName(QStringLiteral("progressBar"));
    m_progress->setTextVisible(false);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setMaximumHeight(14);
    m_percent->setObjectName(QStringLiteral("percentLabel"));
    m_percent->setMinimumWidth(m_percent->fontMetrics().horizontalAdvance(QStringLiteral("100%")));
    m_percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 2, 6, 4);
    row->addWidget(m_progress, 1);
    row->addWidget(m_percent);
}

// Keeps a count within 0 to the largest int: -5 becomes 0, and 3000000000 becomes 2147483647
// instead of wrapping to a negative number.
static int clampToInt(qsizetype n) {
    return int(std::clamp<qsizetype>(n, 0, std::numeric_limits<int>::max()));
}

void StatusDisplay::begin(qsizetype total) {
    // The maximum is at least 1, because QProgressBar shows a busy indicator when its range is 0
    // to 0.
    m_progress->setRange(0, std::max(1, clampToInt(total)));
    m_progress->setValue(0);
    setTitle(tr("Status:"));
    m_percent->setText(QStringLiteral("0%"));
}

void StatusDisplay::apply(const ProgressReport& report) {
    const int total = std::max(1, clampToInt(report.total));
    // The range comes before the value, since QProgressBar ignores a value outside its range.
    if (m_progress->maximum() != total)
        m_progress->setRange(0, total);
    if (!report.status.isEmpty())
        setTitle(report.status);
    // A report of 5 out of 5 ends here. A total of 0 does not count as finished and goes on to
    // show its percent.
    if (report.total > 0 && report.done >= report.total) {
        m_progress->setValue(0);
        m_percent->clear();
        return;
    }
    m_progress->setValue(clampToInt(report.done));
    m_percent->setText(QString::number(report.percent) + QLatin1Char('%'));
}

void StatusDisplay::setStatusLine(const QString& text) {
    setTitle(text);
}

QString StatusDisplay::percentText() const {
    return m_percent->text();
}

int StatusDisplay::progressValue() const {
    return m_progress->value();
}
