// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/batch/EncodingRepair.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QPushButton;
class QTableWidget;

// One field of a selected file as the preview shows it; a file that could not be read
// is a row with its error and no finding.
struct EncodingRepairRow {
    QString path;
    qsizetype listRow = -1; // the file's row in the list the command ran on
    FieldRepair finding;
    QString error; // why the file could not be read; empty when it was
};

// Repair Text Encodings: each mis-encoded field of the selected files with its stored
// and its repaired text, the code page it was written in (a chooser per row) and a tick.
// ID3v2 rows start ticked; ID3v1 fields are shown without a tick, since they are read
// with the ID3v1 code page of the preferences rather than rewritten.
class EncodingRepairDialog : public QDialog {
    Q_OBJECT
public:
    enum Column { File, Field, Stored, Repaired, CodePage, ColumnCount };

    explicit EncodingRepairDialog(const QList<EncodingRepairRow>& rows, QWidget* parent = nullptr);

    // The ticked rows with the code page chosen for each, by file.
    ChosenRepairs chosen() const;
    // The list rows of the files that have a ticked row, in list order.
    QList<qsizetype> chosenListRows() const;

    QTableWidget* table() const { return m_table; }
    // The chooser of a row; null for a row without one.
    QComboBox* codePageChooser(int row) const;
    QPushButton* repairButton() const { return m_repair; }

private:
    void showCodePage(int row);
    void updateRepairButton();

    QList<EncodingRepairRow> m_rows;
    QTableWidget* m_table;
    QPushButton* m_repair;
};
