// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/naming/FilenameFormat.h"

#include <QList>

// A directory format taken apart: the root and the folder levels below it, top first.
class DirectoryFormat {
public:
    // "<Artist>/<Title>" below the current folder until a parse result replaces it.
    DirectoryFormat();

    // Each level is a literal folder name (m_literal set, no tags) or a filename format.
    QList<FilenameFormat> m_levels;
    // kCurrentFolderRoot, or an absolute folder path ending in "/".
    QString m_root;

    bool hasFixedRoot() const;

    friend bool operator==(const DirectoryFormat&, const DirectoryFormat&) = default;
};
