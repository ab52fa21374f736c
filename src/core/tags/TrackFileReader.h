#pragma once

#include "core/naming/ErrorStatus.h"
#include "core/tags/TrackRecords.h"

#include <QString>
#include <functional>

// What reading one file gives the store: one element for each of the five arrays.
struct TrackFileRecords {
    structFilePathData path;
    structID3v11 v1;
    structID3v2x v2;
    structszMpgHeader mpeg;
    CErrorStatus status;
};

// The per-file step of a load. The loader calls it once per MP3 file it meets; tests and
// the fuzz target put their own in its place.
using TrackFileReader = std::function<TrackFileRecords(const QString& path, const QString& name)>;
