// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

class FileBytes;

// How many frames must follow one another for bytes to count as the start of MPEG audio.
inline constexpr int kAudioRunFrames = 3;

// Whether MPEG audio starts at `pos`: kAudioRunFrames valid frame headers of one stream
// (the same version, layer and sampling frequency), each where the frame before it ends.
// A stray header, or a few bytes inside a picture that happen to look like one, are no
// such run. Bytes that cannot be had count as no header.
bool mpegAudioStartsAt(FileBytes& bytes, qint64 pos);
