/*
 * Computes an ID3v2 tag's size from its header and adds up such sizes from the file's start until
 * no further header follows.
 */
#include "core/tags/LeadingTags.h"

#include "core/io/FileBytes.h"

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

LeadingTags measureLeadingTags(FileBytes& bytes) {
    LeadingTags tags;
    for (;;) {
        const QByteArrayView header = bytes.from(tags.bytes, kId3v2HeaderSize);
        const qint64 size = id3v2TagSize(header);
        // A recognised tag is never shorter than its header, so each further pass moves forward.
        if (size == 0)
            return tags;
        tags.bytes += size;
        ++tags.count;
    }
}
