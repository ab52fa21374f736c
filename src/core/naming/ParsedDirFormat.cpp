/*
 * Builds the default directory format, an artist level above a title level, and tells a fixed root
 * from the current-folder root by comparing texts.
 */
#include "core/naming/ParsedDirFormat.h"

#include "core/naming/TagPlaceholders.h"

namespace {

CParsedFormat singleTagLevel(int code) {
    CParsedFormat level;
    level.m_lstTags.append(placeholderText(code));
    return level;
}

} // namespace

CParsedDirFormat::CParsedDirFormat()
    : m_lstLevels{singleTagLevel(kTagArtist), singleTagLevel(kTagTitle)},
      m_strRoot(kCurrentFolderRoot) {}

bool CParsedDirFormat::hasFixedRoot() const {
    return m_strRoot != kCurrentFolderRoot;
}
