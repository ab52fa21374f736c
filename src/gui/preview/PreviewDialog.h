// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/batch/PlanReview.h"

#include <QDialog>
#include <QList>

class QPushButton;
class QTableWidget;

// One selected file as the preview shows it.
struct PreviewRow {
    QString oldName;
    QString outcome; // the new name, or the tag values a format will write
    PlanReview review;
};

// Lists every selected file with what the command would do to it, marks the rows that stay
// as they are, that fail and that conflict, and offers to apply the rows without problems.
class PreviewDialog : public QDialog {
    Q_OBJECT
public:
    // The dialog's result when the user asks for Format Options.
    static constexpr int kFormatOptions = 2;

    // `outcomeTitle` heads the column of new names or values.
    PreviewDialog(const QString& title, const QString& outcomeTitle, const QList<PreviewRow>& rows,
                  QWidget* parent = nullptr);

    QTableWidget* table() const { return m_table; }
    QPushButton* applyButton() const { return m_apply; }
    QPushButton* formatOptionsButton() const { return m_formatOptions; }

    // The column titles and the mark each verdict shows.
    enum Column { OldName, Outcome, Mark, ColumnCount };
    static QString markText(PlanVerdict verdict);

private:
    QTableWidget* m_table;
    QPushButton* m_apply;
    QPushButton* m_formatOptions;
};
