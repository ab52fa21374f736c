// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tags/TrackStore.h"

#include <QList>
#include <QString>
#include <QStringList>

// The filter language's cases, one table for the core's test, the command line's
// --filter and the window's filter line: five files, each filter text with the files it
// shows (or the reason it is refused).
namespace filtercases {

struct Sample {
    const char* folder; // below the music folder
    const char* fileName;
    const char* title;
    const char* artist;
    const char* album;
    const char* year;
    int track; // 0: none
    bool hasV1 = true;
    bool hasV2 = true;
    bool picture = false;
    bool lyrics = false;
    bool failed = false;      // the row shows an error
    const char* bitrate = ""; // the Bitrate column's text
};

struct Case {
    const char* filter;
    // The indexes of the samples shown, ascending; ignored when `error` is set.
    QList<int> shown;
    // A part of the reason a malformed filter gives; empty for a valid one.
    const char* error = "";
    // False when the case needs what only a store made in memory has (pictures, lyrics,
    // errors, bitrates), so that files on disk cannot give it.
    bool onDisk = true;
};

const QList<Sample>& samples();
const QList<Case>& cases();

// A store of the samples as a load of `musicFolder` would give it, unsorted.
TrackStore sampleStore(const QString& musicFolder = QStringLiteral("/music"));
// The full path of sample i below the music folder.
QString samplePath(const QString& musicFolder, int sample);
// The file names of the samples at these indexes, in the given order.
QStringList sampleNames(const QList<int>& indexes);

} // namespace filtercases
