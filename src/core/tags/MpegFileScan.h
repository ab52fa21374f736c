// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/mpeg/MpegScanner.h"

#include <QString>

// Measures a file on its own, with one open and block reads: the audio is searched from
// the end of its leading ID3v2 tags. A path that does not end in ".mp3" in any letter case
// is not touched and gives the result of an empty file. A file that cannot be read gives
// no frame, or throws FileError when `errors` says so.
MpegScanner scanMpegFile(const QString& path, ReadErrors errors = ReadErrors::Ignore);
inline MpegRecord readMpegRecord(const QString& path) {
    return scanMpegFile(path).record();
}
