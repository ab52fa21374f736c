// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/Id3v2Header.h"

#include <QCoreApplication>

namespace {

// Measures, builds and walks ID3v2 tags at byte level. One direction checks the ten header bytes
// and turns their size field into a total length; the other composes a header from such a length,
// so both count header and body together. The byte helpers do no bounds checks: their callers
// compare sizes first.
constexpr int kFooterSize = 10;

quint8 byteAt(const QByteArray& bytes, qint64 i) {
    return quint8(bytes[i]);
}

bool isSyncsafe(const QByteArray& bytes, qint64 pos) {
    for (int i = 0; i < 4; ++i) {
        if (byteAt(bytes, pos + i) & 0x80)
            return false;
    }
    return true;
}

// Joins four groups of seven bits, highest first: 00 00 02 01 gives 2 * 128 + 1 = 257.
qint64 syncsafeAt(const QByteArray& bytes, qint64 pos) {
    qint64 value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 7) | (byteAt(bytes, pos + i) & 0x7F);
    return value;
}

qint64 bigEndianAt(const QByteArray& bytes, qint64 pos) {
    qint64 value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | byteAt(bytes, pos + i);
    return value;
}

} // namespace

Id3v2Extent locateId3v2Tag(const QByteArray& head) {
    Id3v2Extent extent;
    const qsizetype prefix = qMin<qsizetype>(head.size(), 3);
    // Only the bytes present are compared, so a head of just "ID" goes on to Broken, while an
    // empty one stays None.
    if (prefix == 0 || QByteArrayView(head).first(prefix) != QByteArrayView("ID3").first(prefix))
        return extent;
    extent.kind = Id3v2Extent::Kind::Broken;
    if (head.size() < kId3v2HeaderSize)
        return extent;
    const int major = byteAt(head, 3);
    if (major < 2 || major > 4 || byteAt(head, 4) == 0xFF || !isSyncsafe(head, 6))
        return extent;
    const bool footer = major == 4 && (byteAt(head, 5) & 0x10);
    extent.kind = Id3v2Extent::Kind::Valid;
    extent.majorVersion = major;
    // The stored size leaves out header and footer: 257 means 267 bytes in all, or 277 with a
    // footer.
    extent.length = kId3v2HeaderSize + syncsafeAt(head, 6) + (footer ? kFooterSize : 0);
    return extent;
}

QString damagedId3v2Text() {
    return QCoreApplication::translate(
        "Id3v2", "The ID3v2 tag is damaged (its header is broken or passes the end of the file).");
}

QByteArray id3v2Header(int majorVersion, qint64 length) {
    // Clamped because only 28 bits are written below: a length under ten gives size 0, one past
    // the maximum gives the largest size.
    const qint64 body =
        qBound<qint64>(0, length - kId3v2HeaderSize, kId3v2MaxLength - kId3v2HeaderSize);
    QByteArray header("ID3", 3);
    header += char(majorVersion);
    header += char(0);
    header += char(0);
    for (int shift = 21; shift >= 0; shift -= 7)
        header += char((body >> shift) & 0x7F);
    return header;
}

qint64 id3v2FramesEnd(const QByteArray& tag, int majorVersion) {
    qint64 pos = kId3v2HeaderSize;
    // A frame of size 0 still moves on ten bytes, so the walk ends. A frame passing the end stops
    // it at that frame's start, so the result need not be at padding; renderFrames checks that the
    // rest is zero.
    while (pos + kId3v2HeaderSize <= tag.size() && byteAt(tag, pos) != 0) {
        const qint64 size =
            majorVersion >= 4 ? syncsafeAt(tag, pos + 4) : bigEndianAt(tag, pos + 4);
        const qint64 next = pos + kId3v2HeaderSize + size;
        if (next > tag.size())
            break;
        pos = next;
    }
    return pos;
}
