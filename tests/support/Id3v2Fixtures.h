// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Mp3Builder.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Raw ID3v2 tags built byte by byte by the MP3 builder (Mp3Builder.h), so that tests do not
// only check that TagLib reads what TagLib wrote; and their frames read back without TagLib.
namespace fixtures {

using mp3::commentFrame;
using mp3::Enc;
using mp3::encodeText;
using mp3::lyricsFrame;
using mp3::pictureFrame;
using mp3::textFrame;
using RawFrame = mp3::Id3v2Frame;

// A whole tag of version 2.`major` (2, 3 or 4) with the frames and zero padding.
inline QByteArray id3v2Tag(int major, const QList<RawFrame>& frames, int padding = 0) {
    return mp3::id3v2(major, frames, padding);
}

// The frames of the tag at the start of `file` (v2.3 or v2.4, no unsynchronisation),
// parsed without TagLib; empty when there is no tag.
QList<RawFrame> tagFrames(const QByteArray& file);
QByteArray frameIds(const QByteArray& file); // the identifiers joined by spaces
// The text of a text, comment or lyrics frame body and its encoding byte.
QString frameText(const RawFrame& frame);
Enc frameEncoding(const RawFrame& frame);
// The complete size of the tag at the start of `file` by its header; 0 without one.
qint64 tagLength(const QByteArray& file);
// `file` with the header of its leading tag declaring `length` bytes in all (header
// included, no footer), whatever the tag holds: a size as broken taggers leave it.
QByteArray withDeclaredLength(QByteArray file, qint64 length);

// A JPEG and a PNG signature with a few bytes behind them; not decodable images.
QByteArray fakeJpeg();
QByteArray fakePng();

} // namespace fixtures
