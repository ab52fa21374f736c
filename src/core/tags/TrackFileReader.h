// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/base/ErrorStatus.h"
#include "core/tags/TrackRecords.h"

#include <QString>
#include <functional>

// What reading one file gives the store: one element for each of the five arrays.
struct TrackFileRecords {
    FileRecord path;
    Id3v1Record v1;
    Id3v2Record v2;
    MpegRecord mpeg;
    ErrorStatus status;
};

// The per-file step of a load. The loader calls it once per MP3 file it meets; tests and
// the fuzz target put their own in its place.
using TrackFileReader = std::function<TrackFileRecords(const QString& path, const QString& name)>;
