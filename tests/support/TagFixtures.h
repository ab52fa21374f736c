// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// Tags appended behind the audio, built by the tests from the formats' layouts.
namespace fixtures {

// An APE tag (version 1000 or 2000) holding one text item, with the header only when
// asked (version 2000 alone knows one).
QByteArray apeTag(int version, const QByteArray& value, bool header);

// "LYRICSBEGIN", the lyrics text and "LYRICSEND".
QByteArray lyrics3v1Tag(const QByteArray& lyrics);
// "LYRICSBEGIN", an IND and a LYR field, the six-digit size and "LYRICS200".
QByteArray lyrics3v2Tag(const QByteArray& lyrics);

struct MusicMatchLayout {
    QByteArray version = "3.00"; // four characters
    bool header = false;
    int imageBytes = 0;    // 0: no image
    int metaSize = 7868;   // 7868 up to version 3.00; 7936, 8004 or 8132 after
    qint64 fileOffset = 0; // where the tag will stand, for its section offsets
};
QByteArray musicMatchTag(const MusicMatchLayout& shape);

} // namespace fixtures
