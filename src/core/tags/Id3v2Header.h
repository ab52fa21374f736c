// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Where the ID3v2 tag at the very start of a file ends, as its 10-byte header says.
struct Id3v2Extent {
    enum class Kind {
        None,   // the file does not start with "ID3"
        Valid,  // a header of version 2.2, 2.3 or 2.4 with a well-formed size
        Broken, // starts with "ID3" but the header cannot be trusted
    };
    Kind kind = Kind::None;
    int majorVersion = 0;
    qint64 length = 0; // header, body and (2.4) footer; 0 unless Valid
};

inline constexpr int kId3v2HeaderSize = 10;
// The size field holds 28 bits; a tag cannot be longer than that plus its header.
inline constexpr qint64 kId3v2MaxLength = kId3v2HeaderSize + (qint64(1) << 28) - 1;

// Reads the header from the first bytes of a file (fewer than ten bytes give None,
// or Broken when they are a cut-off "ID3" header).
Id3v2Extent locateId3v2Tag(const QByteArray& head);

// The reason shown for a file whose tag header starts with "ID3" but is broken or
// announces a tag that passes the end of the file.
QString damagedId3v2Text();

// A tag header for a tag of `length` bytes in all (header included), no flags.
QByteArray id3v2Header(int majorVersion, qint64 length);

// The end of the frames in a tag body rendered without unsynchronisation or extended
// header: the offset (from the tag's start) of the first padding byte.
qint64 id3v2FramesEnd(const QByteArray& tag, int majorVersion);
