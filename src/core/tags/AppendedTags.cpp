// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/AppendedTags.h"

#include "core/io/FileBytes.h"
#include "core/tags/AppendedTagFormats.h"

#include <algorithm>

namespace {

// Formats with long signatures are tried first, so that "TAG" inside another tag's
// text is not taken for an ID3v1 tag.
std::optional<AppendedTag> tagEndingAt(FileBytes& bytes, qint64 end, bool beforeId3v1) {
    if (auto tag = apeTagEndingAt(bytes, end))
        return tag;
    if (auto tag = lyrics3v2TagEndingAt(bytes, end))
        return tag;
    if (auto tag = id3v2TagEndingAt(bytes, end))
        return tag;
    if (beforeId3v1) {
        if (auto tag = lyrics3v1TagEndingAt(bytes, end))
            return tag;
    }
    if (auto tag = musicMatchTagEndingAt(bytes, end))
        return tag;
    return id3v1TagEndingAt(bytes, end);
}

} // namespace

AppendedTags findAppendedTags(FileBytes& bytes) {
    AppendedTags found;
    qint64 end = bytes.fileSize();
    bool beforeId3v1 = false;
    while (found.tags.size() < kMaxAppendedTags) {
        const std::optional<AppendedTag> tag = tagEndingAt(bytes, end, beforeId3v1);
        // A recogniser that lacked bytes may have missed its tag: nothing below is sure.
        if (bytes.missingFrom() >= 0) {
            found.needFrom = bytes.missingFrom();
            break;
        }
        if (!tag)
            break;
        found.tags.append(*tag);
        end = tag->offset;
        beforeId3v1 = tag->kind == AppendedTagKind::ID3v1;
    }
    std::reverse(found.tags.begin(), found.tags.end());
    found.bytes = bytes.fileSize() - end;
    return found;
}

AppendedTags findAppendedTags(const QByteArray& tail, qint64 fileSize) {
    const QByteArray last =
        tail.size() > fileSize ? tail.last(std::max<qint64>(fileSize, 0)) : tail;
    FileBytes bytes(fileSize, last, fileSize - last.size());
    return findAppendedTags(bytes);
}
