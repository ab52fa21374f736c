// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/preview/PreviewDialog.h"

#include "gui/lists/FilterLine.h"

#include <QColor>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// From the palette, so that the marks read on a light and on a dark one.
QColor colourOf(PlanVerdict verdict, const QPalette& palette) {
    switch (verdict) {
    case PlanVerdict::Error:
    case PlanVerdict::Conflict:
        return errorTextColour(palette);
    case PlanVerdict::Unchanged: {
        // The text colour two thirds of the way from the base: muted, still readable.
        const QColor text = palette.color(QPalette::Text);
        const QColor base = palette.color(QPalette::Base);
        // Integer arithmetic per channel: black text (0) on a white base (255) gives 85, and white
        // text on a black base gives 170.
        auto mix = [](int t, int b) { return (2 * t + b) / 3; };
        return QColor(mix(text.red(), base.red()), mix(text.green(), base.green()),
                      mix(text.blue(), base.blue()));
    }
    // A row that simply changes gets no colour of its own: the invalid QColor returned below tells
    // the constructor to leave the item's default text colour.
    case PlanVerdict::Changes:
        break;
    }
    return {};
}
} // namespace

// Gives the word that opens the Problem column. A plain change has nothing to report, so its mark
// is empty. The switch has no default, so a compiler can warn when a new verdict is not handled;
// the last return covers values outside the enumeration.
QString PreviewDialog::markText(PlanVerdict verdict) {
    switch (verdict) {
    case PlanVerdict::Unchanged:
        return tr("unchanged");
    case PlanVerdict::Changes:
        return QString();
    case PlanVerdict::Error:
        return tr("error");
    case PlanVerdict::Conflict:
        return tr("conflict");
    }
    return {};
}

PreviewDialog::PreviewDialog(const QString& title, const QString& outcomeTitle,
                             const QList<PreviewRow>& rows, QWidget* parent)
    : QDialog(parent), m_table(new QTableWidget(int(rows.size()), ColumnCount)) {
    setObjectName(QStringLiteral("previewDialog"));
    setWindowTitle(title);
    m_table->setObjectName(QStringLiteral("previewTable"));
    m_table->setAccessibleName(tr("What %1 does to each file").arg(title));
    m_table->setHorizontalHeaderLabels({tr("File"), outcomeTitle, tr("Problem")});
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Counts the rows whose review is safe; both the summary and the state of the Apply button
    // come from this number.
    qsizetype safe = 0;
    for (int r = 0; r < rows.size(); ++r) {
        const PreviewRow& row = rows[r];
        // The reason follows the mark after a colon: an error with the reason "name too long"
        // reads "error: name too long", and one without a reason just "error".
        const QString mark = markText(row.review.verdict);
        const QString problem =
            row.review.reason.isEmpty() ? mark : mark + QStringLiteral(": ") + row.review.reason;
        // The order must match the header labels above, and there must be ColumnCount entries,
        // because the loop indexes the list by column.
        const QStringList cells = {row.oldName, row.outcome, problem};
        for (int c = 0; c < ColumnCount; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setToolTip(cells[c]);
            // Tests the colour before using it, since setting an invalid one would override the
            // default rather than keep it.
            if (const QColor colour = colourOf(row.review.verdict, m_table->palette());
                colour.isValid())
                item->setForeground(colour);
            m_table->setItem(r, c, item);
        }
        safe += row.review.isSafe() ? 1 : 0;
    }
    m_table->resizeColumnsToContents();

    // With 3 safe rows out of 5 this reads "3 of 5 files will change."; rows with other verdicts
    // are still listed and counted in the total.
    auto* summary = new QLabel(tr("%1 of %2 files will change.").arg(safe).arg(rows.size()));
    summary->setObjectName(QStringLiteral("previewSummary"));
    auto* buttons = new QDialogButtonBox;
    m_apply = buttons->addButton(tr("Apply"), QDialogButtonBox::AcceptRole);
    m_apply->setObjectName(QStringLiteral("applyButton"));
    // With no safe row there is nothing to apply, so only Cancel and Format Options remain usable.
    m_apply->setEnabled(safe > 0);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    m_formatOptions = buttons->addButton(tr("Format Options..."), QDialogButtonBox::ActionRole);
    m_formatOptions->setObjectName(QStringLiteral("formatOptionsButton"));
    connect(m_apply, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Closes the dialog with a result code of its own, so whoever ran it can tell this button from
    // Apply and Cancel. The ActionRole does not close a dialog by itself, hence the explicit
    // done().
    connect(m_formatOptions, &QPushButton::clicked, this, [this] { done(kFormatOptions); });

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_table, 1);
    column->addWidget(summary);
    column->addWidget(buttons);
    resize(720, 420);
}
