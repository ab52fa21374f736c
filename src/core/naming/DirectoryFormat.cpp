// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/naming/DirectoryFormat.h"

#include "core/naming/TagPlaceholders.h"

namespace {

// Builds the default format from one-placeholder levels and counts a root as fixed when it differs
// from kCurrentFolderRoot, so that constant must mark every unfixed root.
FilenameFormat singleTagLevel(int code) {
    FilenameFormat level;
    level.m_tags.append(placeholderText(code));
    return level;
}

} // namespace

DirectoryFormat::DirectoryFormat()
    : m_levels{singleTagLevel(kTagArtist), singleTagLevel(kTagTitle)}, m_root(kCurrentFolderRoot) {}

bool DirectoryFormat::hasFixedRoot() const {
    return m_root != kCurrentFolderRoot;
}
