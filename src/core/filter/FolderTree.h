// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tags/TrackStore.h"

#include <QList>
#include <QString>
#include <vector>

// The folders of the loaded files as a tree, with how many files each holds: the top is
// the folder loaded (or, when a file lies outside it, the folder every file lies below),
// and below it every folder that holds files or lies on the way to one. It is built once per load
// from the files' paths; choosing a folder then costs one pass over a number per file, no text.
//
// Folders are numbered in tree order (the top is 0, each folder comes before its
// subfolders, sorted by name), so a folder with all its subfolders is one run of numbers.
class FolderTree {
public:
    struct Folder {
        QString path;           // as the files' paths spell it; the top's may be empty ("/")
        QString name;           // as people read it: the last part, the top's whole path
        int parent = -1;        // -1 for the top
        int row = 0;            // its place among its parent's subfolders
        int last = 0;           // the last folder of its subtree
        QList<int> children;    // by name
        qsizetype ownFiles = 0; // files right in it
        qsizetype allFiles = 0; // files in it and below
    };

    FolderTree() = default;
    // The tree of these files (element indexes of the store), loaded from `loaded`.
    FolderTree(const TrackStore& store, const CheckedArray<qsizetype>& elements,
               const QString& loaded = {});

    bool isEmpty() const { return m_folders.isEmpty(); }
    int count() const { return int(m_folders.size()); }
    const Folder& folder(int index) const { return m_folders[index]; }
    // The folder with this path, or -1.
    int find(const QString& path) const;

    // By element of the store: whether the file lies in the folder (or below it, with its
    // subfolders). Empty for the top with its subfolders: every file is shown.
    std::vector<bool> shownElements(int folder, bool withSubfolders) const;

private:
    QList<Folder> m_folders;
    std::vector<qint32> m_folderOf; // by element; -1 for a file not in the tree
};
