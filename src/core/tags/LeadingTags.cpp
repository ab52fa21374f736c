// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/LeadingTags.h"

#include "core/io/FileBytes.h"
#include "core/tags/Id3v2SizeCheck.h"

qint64 id3v2TagSize(QByteArrayView header) {
    if (header.size() < kId3v2HeaderSize || !header.startsWith("ID3"))
        return 0;
    const auto byte = [&header](int i) { return quint8(header[i]); };
    const quint8 major = byte(3);
    if (major == 0xFF || byte(4) == 0xFF)
        return 0;
    qint64 body = 0;
    for (int i = 6; i < 10; ++i) {
        if (byte(i) & 0x80)
            return 0;
        // Seven bits per byte: 00 00 02 01 gives 2 << 7 | 1 = 257.
        body = body << 7 | byte(i);
    }
    // The footer flag exists from version 4 on; the bit means nothing in older tags.
    const bool footer = major >= 4 && (byte(5) & 0x10);
    return kId3v2HeaderSize + body + (footer ? kId3v2HeaderSize : 0);
}

namespace {

// The chain of tags by their declared sizes, each size checked against the file when
// `check` says so.
LeadingTags chainOfTags(FileBytes& bytes, bool check) {
    LeadingTags tags;
    for (;;) {
        const qint64 size = id3v2TagSize(bytes.from(tags.bytes, kId3v2HeaderSize));
        if (size == 0)
            return tags;
        const Id3v2SizeCheck own = check ? checkId3v2Size(bytes, tags.bytes) : Id3v2SizeCheck();
        ++tags.count;
        if (own.verdict == Id3v2SizeCheck::Verdict::Unclear)
            tags.sizeRunsOn = true;
        if (own.verdict == Id3v2SizeCheck::Verdict::RunsOn) {
            tags.bytes += own.ownLength;
            tags.sizeRunsOn = true;
            return tags;
        }
        tags.bytes += size;
    }
}

} // namespace

LeadingTags measureLeadingTags(FileBytes& bytes) {
    const LeadingTags declared = chainOfTags(bytes, false);
    // The caller reads more and asks again.
    if (declared.count == 0 || bytes.missingFrom() >= 0)
        return declared;
    return chainOfTags(bytes, true);
}
