// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tags/ColumnSortKeys.h"
#include "core/tags/TrackStore.h"
#include "gui/lists/RowColours.h"

#include <QAbstractTableModel>
#include <vector>

// One list over the loaded files: row r is the record that element r of the list's row
// order names. Every text is produced on request from the records; nothing is copied.
class TrackListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    TrackListModel(TrackStore& store, TrackList list, QObject* parent = nullptr);

    TrackList list() const { return m_list; }
    TrackStore& store() { return m_store; }
    const TrackStore& store() const { return m_store; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The file name can be edited in place; the rename itself is the caller's (the list
    // shows the new name once the file has it).
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void setColours(const RowColours& colours);
    const RowColours& colours() const { return m_colours; }

    // The store changed as a whole (a load), or one row's records were re-read.
    void beginStoreReset() { beginResetModel(); }
    void endStoreReset();
    void rowChanged(qsizetype row);
    // Every row's records may have changed; the rows and their order have not.
    void allRowsChanged();
    // Permutes the row order; persistent indexes (a view's selection and current index)
    // move with their files. A column's sort keys are made on its first sort and kept
    // until the records change.
    void sortBy(int column, bool ascending);

    // A filter's rows. The store's row order then keeps only the files shown (the element
    // indexes whose flag is set) in the order they had, so that every row of the model,
    // and everything that walks the rows (Select All, the batches), is a shown file. The
    // whole order is kept here and sorted along, so that a wider filter or none brings the
    // hidden rows back in their places; a row dropped meanwhile (a file moved to the
    // trash) stays away. Flags for another number of files than the store's are ignored.
    void showOnly(const std::vector<bool>& shownElements);
    void showAll();
    bool isFiltered() const { return m_filtered; }
    // Forgets the filter and the kept order without a reset (a load empties the store).
    void dropFilter();
    // Every row of the list, the hidden ones too, in list order.
    CheckedArray<qsizetype> allRows();

    QString cell(qsizetype row, int column) const;
    // The first row from `start` on (wrapping) whose file name begins with `text`,
    // ignoring case; -1 when none does.
    qsizetype findNamePrefix(const QString& text, qsizetype start) const;

private:
    QVariant toolTip(qsizetype row, int column) const;
    // Takes out of the kept order the rows that are neither shown nor hidden any more.
    void pruneAllRows();

    TrackStore& m_store;
    TrackList m_list;
    RowColours m_colours;
    std::vector<ColumnSortKeys> m_sortKeys; // by column; empty until a sort needs them
    bool m_filtered = false;
    CheckedArray<qsizetype> m_allRows; // while filtered: every row, in list order
    std::vector<bool> m_hidden;        // while filtered: by element, hidden by the filter
};
