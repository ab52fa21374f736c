// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TagFixtures.h"

namespace fixtures {

namespace {

// Puts together APE, Lyrics3 and MusicMatch tags as raw bytes. Sizes and offsets are computed from
// the parts actually written, so a change to a part carries over to the fields that describe it.
// The APE and MusicMatch numbers are little-endian, the Lyrics3 ones decimal digits.
QByteArray littleEndian32(quint32 value) {
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(value >> (8 * i));
    return bytes;
}

// Comes to 32 bytes: 8 for the marker, four numbers of 4, and 8 zeros. The item count is fixed at
// 1.
QByteArray apeHeaderOrFooter(int version, quint32 size, quint32 flags) {
    return "APETAGEX" + littleEndian32(version) + littleEndian32(size) + littleEndian32(1) +
           littleEndian32(flags) + QByteArray(8, '\0');
}

QByteArray musicMatchVersionSection(const QByteArray& version) {
    QByteArray section = QByteArray("18273645") + QByteArray(2, '\0') + "1.010000" +
                         QByteArray(2, '\0') + version + "0000" + QByteArray(2, '\0');
    // Blanks fill the section to 256 bytes, a length the offsets in musicMatchTag rely on.
    return section + QByteArray(256 - section.size(), ' ');
}

} // namespace

QByteArray apeTag(int version, const QByteArray& value, bool header) {
    const QByteArray item =
        littleEndian32(value.size()) + littleEndian32(0) + "Title" + QByteArray(1, '\0') + value;
    // The size covers the item and the 32-byte footer but not the header: a 5-byte value makes an
    // item of 19 and a size of 51.
    const quint32 size = quint32(item.size() + 32);
    // Bit 31 says in both places that a header exists; bit 29 marks the header itself, so the
    // footer goes without it.
    const quint32 hasHeader = header ? 1u << 31 : 0;
    QByteArray tag;
    if (header)
        tag += apeHeaderOrFooter(version, size, hasHeader | 1u << 29);
    return tag + item + apeHeaderOrFooter(version, size, hasHeader);
}

QByteArray lyrics3v1Tag(const QByteArray& lyrics) {
    return "LYRICSBEGIN" + lyrics + "LYRICSEND";
}

QByteArray lyrics3v2Tag(const QByteArray& lyrics) {
    const QByteArray fields = "IND0000210" + QByteArray("LYR") +
                              QByteArray::number(lyrics.size()).rightJustified(5, '0') + lyrics;
    const QByteArray body = "LYRICSBEGIN" + fields;
    // The size counts from LYRICSBEGIN through the fields, leaving out itself and the end marker.
    // Five bytes of lyrics give 11 + 10 + 8 + 5 = 34, written as 000034.
    return body + QByteArray::number(body.size()).rightJustified(6, '0') + "LYRICS200";
}

QByteArray musicMatchTag(const MusicMatchLayout& shape) {
    QByteArray tag;
    if (shape.header)
        tag += musicMatchVersionSection(shape.version);
    // Offsets are positions in the whole file, so fileOffset must be where the tag will be placed.
    // At 1000 with a header this is 1000 + 256 + 1 = 1257.
    const qint64 sectionsAt = shape.fileOffset + tag.size() + 1; // the format counts from 1
    // Without an image its size field remains, as four zeros.
    const QByteArray image = shape.imageBytes == 0 ? QByteArray(4, '\0')
                                                   : littleEndian32(shape.imageBytes) +
                                                         QByteArray(shape.imageBytes, 'i');
    const QByteArray imageExtension = shape.imageBytes == 0 ? QByteArray("    ") : "jpg ";
    tag += imageExtension + image + QByteArray(4, '\0') + musicMatchVersionSection(shape.version);
    // metaSize has to be at least 16, the zeros included.
    const QByteArray meta = QByteArray(16, '\0') + QByteArray(shape.metaSize - 16, '-');
    tag += meta;
    // Each offset adds the length of the part before it. From 1257 without an image they are 1261,
    // 1265, 1269 and, for the metadata, 1525.
    const qint64 imageBinaryAt = sectionsAt + 4;
    const qint64 unusedAt = imageBinaryAt + image.size();
    const qint64 versionAt = unusedAt + 4;
    tag += littleEndian32(quint32(sectionsAt)) + littleEndian32(quint32(imageBinaryAt)) +
           littleEndian32(quint32(unusedAt)) + littleEndian32(quint32(versionAt)) +
           littleEndian32(quint32(versionAt + 256));
    // The name is filled up to 32 characters; a version of four makes this closing part 48 bytes.
    tag += "Brava Software Inc." + QByteArray(13, ' ') + shape.version + QByteArray(12, ' ');
    return tag;
}

} // namespace fixtures
