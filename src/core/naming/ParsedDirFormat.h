#pragma once

#include "core/naming/ParsedFormat.h"

#include <QList>

// A directory format taken apart: the root and the folder levels below it, top first.
class CParsedDirFormat {
public:
    // "<Artist>/<Title>" below the current folder until a parse result replaces it.
    CParsedDirFormat();

    // Each level is a literal folder name (m_strLiteral set, no tags) or a filename format.
    QList<CParsedFormat> m_lstLevels;
    // kCurrentFolderRoot, or an absolute folder path ending in "/".
    QString m_strRoot;

    bool hasFixedRoot() const;

    friend bool operator==(const CParsedDirFormat&, const CParsedDirFormat&) = default;
};
