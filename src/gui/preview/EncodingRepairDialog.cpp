// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/preview/EncodingRepairDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Lays out one table row per EncodingRepairRow and lets the user pick which fields to rewrite and
// in which code page. Table row r stands for entry r of m_rows, so the two must stay in the same
// order. Only a row that can be rewritten gets a tick and a code page chooser, and the later
// methods recognise such a row by its chooser. A new code page refreshes the repaired text through
// showCodePage(), and a changed item refreshes the Repair button. chosen() reads the ticks and
// choosers straight from the widgets, so no second record of the choices is kept.
QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setToolTip(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// Decides which rows get a tick and a chooser. A row with an error has no finding to write, an
// ID3v1 field is only shown, and without a frame id there is no frame to name. A finding with
// frame id "TIT2" and no error passes, but not if its id3v1 flag is set.
bool canBeWritten(const EncodingRepairRow& row) {
    return row.error.isEmpty() && !row.finding.id3v1 && !row.finding.frameId.isEmpty();
}

} // namespace

EncodingRepairDialog::EncodingRepairDialog(const QList<EncodingRepairRow>& rows, QWidget* parent)
    : QDialog(parent), m_rows(rows), m_table(new QTableWidget(int(rows.size()), ColumnCount)) {
    setObjectName(QStringLiteral("encodingRepairDialog"));
    setWindowTitle(tr("Repair Text Encodings"));
    m_table->setObjectName(QStringLiteral("encodingRepairTable"));
    m_table->setAccessibleName(tr("Fields to repair"));
    m_table->setHorizontalHeaderLabels(
        {tr("File"), tr("Field"), tr("Stored text"), tr("Repaired text"), tr("Code page")});
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    const QPalette muted = palette();
    for (int r = 0; r < int(m_rows.size()); ++r) {
        const EncodingRepairRow& row = m_rows[r];
        QTableWidgetItem* file = cell(QFileInfo(row.path).fileName());
        // Replaces the tooltip set by cell(), so that files of the same name in different folders
        // can be told apart.
        file->setToolTip(row.path);
        m_table->setItem(r, File, file);
        // The error takes the place of the stored text. The other columns still need an item each,
        // because the colouring loop dereferences the item of every column.
        if (!row.error.isEmpty()) {
            m_table->setItem(r, Field, cell(QString()));
            m_table->setItem(r, Stored, cell(row.error));
            m_table->setItem(r, Repaired, cell(QString()));
            m_table->setItem(r, CodePage, cell(QString()));
            for (int c = 0; c < ColumnCount; ++c)
                m_table->item(r, c)->setForeground(muted.color(QPalette::PlaceholderText));
            continue;
        }
        m_table->setItem(r, Field, cell(row.finding.field));
        m_table->setItem(r, Stored, cell(row.finding.stored));
        m_table->setItem(r, Repaired, cell(row.finding.repaired));
        if (!canBeWritten(row)) {
            // An ID3v1 field keeps its bytes: it reads right with the code page chosen in
            // the preferences.
            QTableWidgetItem* page = cell(row.finding.codePage);
            page->setToolTip(tr("ID3v1 tags are read in the code page of Program Preferences, "
                                "Miscellaneous; choose %1 there to read this one.")
                                 .arg(row.finding.codePage));
            m_table->setItem(r, CodePage, page);
            for (int c = 0; c < ColumnCount; ++c)
                m_table->item(r, c)->setForeground(muted.color(QPalette::PlaceholderText));
            continue;
        }
        // Only rows that get this far have a check state; an item without one reports
        // Qt::Unchecked, so the other rows never count as ticked.
        file->setFlags(file->flags() | Qt::ItemIsUserCheckable);
        file->setCheckState(Qt::Checked);
        // This item lies under the chooser and stays empty, so that no text shows behind the
        // widget.
        m_table->setItem(r, CodePage, cell(QString()));
        auto* chooser = new QComboBox;
        chooser->setObjectName(QStringLiteral("codePageChooser%1").arg(r));
        chooser->setAccessibleName(tr("Code page of %1, %2").arg(file->text(), row.finding.field));
        chooser->addItems(codePagesFor(row.finding));
        chooser->setCurrentText(row.finding.codePage);
        // Connected after the list is filled and the found code page selected, so setting up does
        // not trigger showCodePage(); the repaired cell already holds the finding's text. The row
        // number is captured by value, as r changes with the loop.
        connect(chooser, &QComboBox::currentTextChanged, this, [this, r] { showCodePage(r); });
        m_table->setCellWidget(r, CodePage, chooser);
    }
    // Connected only once the rows are filled: changing an item in the table, such as its tick or
    // colour, emits itemChanged, and updateRepairButton() needs m_repair, which is assigned
    // further down.
    connect(m_table, &QTableWidget::itemChanged, this, [this] { updateRepairButton(); });
    m_table->resizeColumnsToContents();

    auto* summary = new QLabel(tr("Tick the fields to rewrite as Unicode; choose another code "
                                  "page for a field that does not read right."));
    summary->setWordWrap(true);
    summary->setObjectName(QStringLiteral("encodingRepairSummary"));
    auto* buttons = new QDialogButtonBox;
    m_repair = buttons->addButton(tr("&Repair"), QDialogButtonBox::AcceptRole);
    m_repair->setObjectName(QStringLiteral("repairButton"));
    m_repair->setAccessibleName(tr("Repair the ticked fields"));
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(m_repair, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_table, 1);
    column->addWidget(summary);
    column->addWidget(buttons);
    resize(820, 420);
    // Sets the button's first state, since no signal has run the check yet; with no repairable row
    // it starts disabled.
    updateRepairButton();
}

QComboBox* EncodingRepairDialog::codePageChooser(int row) const {
    return qobject_cast<QComboBox*>(m_table->cellWidget(row, CodePage));
}

void EncodingRepairDialog::showCodePage(int row) {
    const QComboBox* chooser = codePageChooser(row);
    if (!chooser)
        return;
    // The text is worked out anew from the finding, not from the cell, so switching code pages
    // back and forth loses nothing. Without a result the cell becomes empty.
    const std::optional<QString> text = repairedIn(m_rows[row].finding, chooser->currentText());
    QTableWidgetItem* repaired = m_table->item(row, Repaired);
    repaired->setText(text.value_or(QString()));
    repaired->setToolTip(repaired->text());
}

// Enables Repair when at least one row has both a tick and a chooser; the loop stops at the first
// one found.
void EncodingRepairDialog::updateRepairButton() {
    bool any = false;
    for (int r = 0; r < m_table->rowCount() && !any; ++r)
        any = m_table->item(r, File) && m_table->item(r, File)->checkState() == Qt::Checked &&
              codePageChooser(r);
    m_repair->setEnabled(any);
}

// Groups the repairs by path: two ticked fields of one file give one key with two entries. Each
// entry pairs the finding as it was passed in with the code page now in the chooser.
ChosenRepairs EncodingRepairDialog::chosen() const {
    ChosenRepairs chosen;
    for (int r = 0; r < int(m_rows.size()); ++r) {
        const QComboBox* chooser = codePageChooser(r);
        // The chooser is tested first, which leaves out error rows and ID3v1 rows before their
        // tick is read.
        if (!chooser || m_table->item(r, File)->checkState() != Qt::Checked)
            continue;
        chosen[m_rows[r].path].append(ChosenRepair{m_rows[r].finding, chooser->currentText()});
    }
    return chosen;
}

// Walks all rows but adds each list row once. If a file at list row 4 has two ticked fields and
// one at list row 2 has one, the result is 2, 4. The sort is needed because m_rows need not follow
// the list's order.
QList<qsizetype> EncodingRepairDialog::chosenListRows() const {
    const ChosenRepairs files = chosen();
    QList<qsizetype> rows;
    for (const EncodingRepairRow& row : m_rows) {
        if (files.contains(row.path) && !rows.contains(row.listRow))
            rows.append(row.listRow);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}
