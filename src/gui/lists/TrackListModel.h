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
    // Permutes the row order. A column's sort keys are made on its first sort and kept
    // until the records change.
    void sortBy(int column, bool ascending);

    QString cell(qsizetype row, int column) const;
    // The first row from `start` on (wrapping) whose file name begins with `text`,
    // ignoring case; -1 when none does.
    qsizetype findNamePrefix(const QString& text, qsizetype start) const;

private:
    QVariant toolTip(qsizetype row, int column) const;

    TrackStore& m_store;
    TrackList m_list;
    RowColours m_colours;
    std::vector<ColumnSortKeys> m_sortKeys; // by column; empty until a sort needs them
};
