// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/filter/FolderTree.h"

#include <QWidget>
#include <vector>

class FolderTreeModel;
class QCheckBox;
class QTreeView;

// The folder pane beside the lists: the tree of the loaded folder's subfolders with their
// numbers of files. Choosing a folder shows only its files, with the box ticked those of
// its subfolders too; the top shows every file. It is a view only: what it hides is
// hidden as a filter hides it, and every command works on the rows shown.
class FolderPane : public QWidget {
    Q_OBJECT
public:
    explicit FolderPane(QWidget* parent = nullptr);

    QTreeView* treeView() const { return m_view; }
    QCheckBox* subfoldersBox() const { return m_subfolders; }
    const FolderTree& tree() const;

    // A new load's folders; the top is chosen.
    void setTree(FolderTree tree);
    // The same load's folders again (after files moved): the chosen folder stays chosen
    // while it is there. Announces nothing.
    void updateTree(FolderTree tree);
    // Chooses a folder of the tree as a click on it does.
    void chooseFolder(int folder);
    int chosenFolder() const { return m_chosen; }

    // By element: the files the chosen folder shows; empty for every file.
    std::vector<bool> shownElements() const;

Q_SIGNALS:
    // Another folder was chosen, or the box changed.
    void scopeChanged();

private:
    void onCurrentChanged();
    void selectChosen();

    FolderTreeModel* m_model;
    QTreeView* m_view;
    QCheckBox* m_subfolders;
    int m_chosen = 0;
};
