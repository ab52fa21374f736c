// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/filter/FolderTree.h"

#include <QAbstractItemModel>

// The folder tree of a load for a tree view: a folder's name and its number of files,
// those right in it or those in it and below. Texts come from the tree on request.
class FolderTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit FolderTreeModel(QObject* parent = nullptr);

    const FolderTree& tree() const { return m_tree; }
    void setTree(FolderTree tree);
    // Whether the counts are of the files in each folder and below, or right in it.
    void setCountsWithSubfolders(bool withSubfolders);

    // The folder an index shows (-1 for none), and the index of a folder.
    int folderAt(const QModelIndex& index) const;
    QModelIndex indexOf(int folder) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    FolderTree m_tree;
    bool m_withSubfolders = true;
};
