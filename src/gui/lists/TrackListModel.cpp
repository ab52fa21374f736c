// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/lists/TrackListModel.h"

#include "core/tags/ListColumns.h"
#include "gui/lists/ColumnTitles.h"

#include <QBrush>

// Presents one list of the store as a table, reading each text from the records when a view asks
// for it. Row r stands for the element at place r of the store's row order, so sorting and
// filtering rewrite that order. Under a filter the store's order holds only the shown rows, while
// m_allRows keeps the whole order and m_hidden flags the filtered elements. Sort keys are cached
// by column and have to be dropped whenever records change.
TrackListModel::TrackListModel(TrackStore& store, TrackList list, QObject* parent)
    : QAbstractTableModel(parent), m_store(store), m_list(list) {}

int TrackListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and the cells of a table have no children.
    return parent.isValid() ? 0 : int(m_store.rowCount(m_list));
}

int TrackListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ::columnCount(m_list);
}

QString TrackListModel::cell(qsizetype row, int column) const {
    if (row < 0 || row >= m_store.rowCount(m_list))
        return {};
    return cellText(m_store, m_list, row, column);
}

QVariant TrackListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cell(index.row(), index.column());
    case Qt::ToolTipRole:
        return toolTip(index.row(), index.column());
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
        // Untagged rows stand out whatever their place; even rows are tinted.
        QColor background = m_colours.plainBackground, text = m_colours.plainText;
        if (index.row() % 2 == 0) {
            background = m_colours.evenBackground;
            text = m_colours.evenText;
        }
        const qsizetype element = m_store.elementAtRow(m_list, index.row());
        if (m_list == TrackList::Id3v1 ? m_store.id3v1(element).noTag
                                       : m_store.id3v2(element).noTag) {
            background = m_colours.noTagBackground;
            text = m_colours.noTagText;
        }
        return QBrush(role == Qt::BackgroundRole ? background : text);
    }
    default:
        return {};
    }
}

QVariant TrackListModel::toolTip(qsizetype row, int column) const {
    // A status too long for its column is read whole here; a file name tells its folder,
    // which sets apart files of the same name from different subfolders.
    if (column == columnCount() - 1)
        return cell(row, column);
    if (column == kColFileName)
        return m_store.file(m_store.elementAtRow(m_list, row)).filePath;
    return {};
}

QVariant TrackListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return shownColumnTitle(m_list, section);
    // The filter knows the columns by their English names.
    if (orientation == Qt::Horizontal && role == Qt::ToolTipRole)
        return tr("In the filter: %1").arg(columnTitle(m_list, section).toLower());
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    // Everything else is left to Qt, which numbers the rows of a vertical header from 1.
    return QAbstractTableModel::headerData(section, orientation, role);
}

void TrackListModel::setColours(const RowColours& colours) {
    m_colours = colours;
    // An empty list has no valid corner indexes to name. Naming the two roles tells the views that
    // the texts are unchanged.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                           {Qt::BackgroundRole, Qt::ForegroundRole});
}

// Closes the reset that beginStoreReset() opened. The filter state is left alone; dropFilter() is
// a separate call.
void TrackListModel::endStoreReset() {
    m_sortKeys.clear();
    endResetModel();
}

void TrackListModel::rowChanged(qsizetype row) {
    // Cleared before the row is checked, so the keys go even when the changed record has no row in
    // the list.
    m_sortKeys.clear();
    if (row < 0 || row >= rowCount())
        return;
    Q_EMIT dataChanged(index(int(row), 0), index(int(row), columnCount() - 1));
}

void TrackListModel::allRowsChanged() {
    m_sortKeys.clear();
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void TrackListModel::sortBy(int column, bool ascending) {
    // This comes before the persistent indexes are read because a selection model stores its
    // selection as persistent indexes on this signal, and those have to move too.
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // What the views keep (the selection, the current index) follows its files: each
    // persistent index is moved to the row its file has after the sort.
    const QModelIndexList before = persistentIndexList();
    std::vector<qsizetype> elements;
    elements.reserve(size_t(before.size()));
    for (const QModelIndex& index : before)
        elements.push_back(index.row() < rowCount() ? m_store.elementAtRow(m_list, index.row())
                                                    : -1);
    // With no rows or an unknown column the order stays as it is, but both layout signals are
    // still sent as a pair.
    if (m_store.rowCount(m_list) > 0 && column >= 0 && column < columnCount()) {
        if (m_sortKeys.empty())
            m_sortKeys.resize(size_t(columnCount()));
        ColumnSortKeys& keys = m_sortKeys[size_t(column)];
        // Only the first sort of a column builds its keys; turning the order round reuses them.
        if (!keys.sortable())
            keys = ColumnSortKeys(m_store, m_list, column);
        keys.sort(m_store.rowOrder(m_list), ascending);
        // The hidden rows take their places too, for when they are shown again.
        if (m_filtered) {
            // Files dropped since the filter was set leave the kept order first, so the keys are
            // not asked to place elements beyond the store's count.
            pruneAllRows();
            keys.sort(m_allRows, ascending);
        }
    }
    if (!before.isEmpty()) {
        // The row order read backwards: element to row, with -1 for an element that has no row. If
        // a selected row 2 held element 7 and the sort put 7 first, its index moves to row 0.
        std::vector<int> rowOfElement(size_t(m_store.elementCount()), -1);
        const CheckedArray<qsizetype>& order = m_store.rowOrder(m_list);
        for (qsizetype row = 0; row < order.size(); ++row)
            rowOfElement[size_t(order[row])] = int(row);
        QModelIndexList after;
        after.reserve(before.size());
        for (qsizetype i = 0; i < before.size(); ++i) {
            const int row =
                elements[size_t(i)] < 0 ? -1 : rowOfElement[size_t(elements[size_t(i)])];
            after.append(row < 0 ? QModelIndex() : index(row, before[i].column()));
        }
        changePersistentIndexList(before, after);
    }
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// An element stays if it has a row now or the filter hid it. With a kept order of 2, 0, 1, where 1
// is hidden and 0 has since left the store's order, 2 and 1 remain.
void TrackListModel::pruneAllRows() {
    std::vector<bool> shown(size_t(m_store.elementCount()), false);
    for (qsizetype element : m_store.rowOrder(m_list))
        shown[size_t(element)] = true;
    CheckedArray<qsizetype> kept;
    kept.reserve(m_allRows.size());
    for (qsizetype element : m_allRows) {
        if (element < m_store.elementCount() &&
            (shown[size_t(element)] ||
             (size_t(element) < m_hidden.size() && m_hidden[size_t(element)])))
            kept.append(element);
    }
    m_allRows = std::move(kept);
}

CheckedArray<qsizetype> TrackListModel::allRows() {
    if (!m_filtered)
        return m_store.rowOrder(m_list);
    pruneAllRows();
    return m_allRows;
}

void TrackListModel::showOnly(const std::vector<bool>& shownElements) {
    if (qsizetype(shownElements.size()) != m_store.elementCount())
        return;
    // Taken before m_hidden is overwritten, since pruning needs the old flags to tell a hidden
    // file from a dropped one. Starting from the whole order lets a new filter show what the last
    // one hid.
    CheckedArray<qsizetype> all = allRows();
    beginResetModel();
    m_hidden.assign(shownElements.size(), false);
    CheckedArray<qsizetype> shown;
    for (qsizetype element : all) {
        if (shownElements[size_t(element)])
            shown.append(element);
        else
            m_hidden[size_t(element)] = true;
    }
    m_store.rowOrder(m_list) = std::move(shown);
    m_allRows = std::move(all);
    m_filtered = true;
    endResetModel();
}

void TrackListModel::showAll() {
    if (!m_filtered)
        return;
    // The whole order has to be copied out before dropFilter() clears it.
    CheckedArray<qsizetype> all = allRows();
    beginResetModel();
    m_store.rowOrder(m_list) = std::move(all);
    dropFilter();
    endResetModel();
}

// The store's row order is not touched, so called alone this leaves the hidden rows out of the
// list for good.
void TrackListModel::dropFilter() {
    m_filtered = false;
    m_allRows.clear();
    m_hidden.clear();
}

qsizetype TrackListModel::findNamePrefix(const QString& text, qsizetype start) const {
    const qsizetype n = m_store.rowCount(m_list);
    if (n == 0 || text.isEmpty())
        return -1;
    start = (start < 0 || start >= n) ? 0 : start;
    for (qsizetype k = 0; k < n; ++k) {
        // With 5 rows and a start of 3 the rows are tried as 3, 4, 0, 1, 2, each once.
        const qsizetype row = (start + k) % n;
        const auto& name = m_store.file(m_store.elementAtRow(m_list, row)).fileName;
        if (name.startsWith(text, Qt::CaseInsensitive))
            return row;
    }
    return -1;
}

Qt::ItemFlags TrackListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // This is the model's column number, so the column stays editable wherever the header has
    // moved it.
    if (index.isValid() && index.column() == 0)
        flags |= Qt::ItemIsEditable;
    return flags;
}
