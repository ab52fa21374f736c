// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/lists/FolderTreeModel.h"

#include "core/io/PathCodec.h"

#include <QLocale>

// Presents a FolderTree to Qt's views as two columns, with folder 0 as the single top row. Each
// index carries its folder's number as internal id, so folderAt needs no search, and index and
// parent walk the tree by number. The numbers hold only for the tree they were made from, which is
// why setTree resets the model and so invalidates the indexes views hold.
FolderTreeModel::FolderTreeModel(QObject* parent) : QAbstractItemModel(parent) {}

void FolderTreeModel::setTree(FolderTree tree) {
    beginResetModel();
    m_tree = std::move(tree);
    endResetModel();
}

void FolderTreeModel::setCountsWithSubfolders(bool withSubfolders) {
    // Spares the views a new layout when nothing changes.
    if (m_withSubfolders == withSubfolders)
        return;
    // The same folders in the same places, with other counts: views ask for them anew.
    Q_EMIT layoutAboutToBeChanged();
    m_withSubfolders = withSubfolders;
    Q_EMIT layoutChanged();
}

int FolderTreeModel::folderAt(const QModelIndex& index) const {
    return index.isValid() ? int(index.internalId()) : -1;
}

QModelIndex FolderTreeModel::indexOf(int folder) const {
    if (folder < 0 || folder >= m_tree.count())
        return {};
    // The row stored in the folder has to be its place in its parent's children, or this index
    // would differ from the one index() makes for the same folder.
    return createIndex(m_tree.folder(folder).row, 0, quintptr(folder));
}

QModelIndex FolderTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (column < 0 || column >= columnCount() || row < 0)
        return {};
    // An invalid parent stands for the root above the tree, which has one row, folder 0, or none
    // while the tree is empty.
    if (!parent.isValid())
        return row == 0 && !m_tree.isEmpty() ? createIndex(0, column, quintptr(0)) : QModelIndex();
    const FolderTree::Folder& folder = m_tree.folder(folderAt(parent));
    if (row >= folder.children.size())
        return {};
    // With children {4, 7}, row 1 gives an index with id 7; both columns of a row share the id.
    return createIndex(row, column, quintptr(folder.children[row]));
}

QModelIndex FolderTreeModel::parent(const QModelIndex& child) const {
    const int folder = folderAt(child);
    // Covers an invalid index (-1) and the top (0), neither of which has a parent to look up.
    if (folder <= 0)
        return {};
    return indexOf(m_tree.folder(folder).parent);
}

int FolderTreeModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return m_tree.isEmpty() ? 0 : 1;
    // Only the name column has children, as Qt's tree models do by convention; parent() likewise
    // returns indexes in column 0.
    if (parent.column() != 0)
        return 0;
    return int(m_tree.folder(folderAt(parent)).children.size());
}

int FolderTreeModel::columnCount(const QModelIndex&) const {
    return 2;
}

QVariant FolderTreeModel::data(const QModelIndex& index, int role) const {
    const int at = folderAt(index);
    if (at < 0 || at >= m_tree.count())
        return {};
    const FolderTree::Folder& folder = m_tree.folder(at);
    // The top is every file whatever the subfolder choice.
    const qsizetype files = m_withSubfolders || at == 0 ? folder.allFiles : folder.ownFiles;
    switch (role) {
    case Qt::DisplayRole:
        return index.column() == 0 ? folder.name : QLocale().toString(qlonglong(files));
    case Qt::ToolTipRole:
        // The files right in the folder go in as %n, which also picks the plural form. Path and
        // total are filled in by one arg() call, so a "%2" within a path stays as it is.
        return tr("%1: %n file(s) in it, %2 with its subfolders", nullptr, int(folder.ownFiles))
            .arg(displayPath(folder.path.isEmpty() ? QStringLiteral("/") : folder.path),
                 QLocale().toString(qlonglong(folder.allFiles)));
    case Qt::TextAlignmentRole:
        return index.column() == 1 ? QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter)
                                   : QVariant();
    default:
        return {};
    }
}

QVariant FolderTreeModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // Every section but 0 is titled as the count, which fits as long as columnCount stays at 2.
    return section == 0 ? tr("Folder") : tr("Files");
}
