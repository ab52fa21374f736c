#pragma once

#include "core/batch/Progress.h"
#include "core/batch/StatusText.h"
#include "core/tags/TrackFileReader.h"
#include "core/tags/TrackStore.h"

#include <QString>

// What a load did.
struct LoadOutcome {
    qsizetype nFilesFound = 0;  // counted by the first pass
    qsizetype nFilesLoaded = 0; // stored; every array has this many elements
    bool bAborted = false;      // stopped by the cancel flag
    bool bFolderRead = false;   // false when the folder itself could not be read
    QString strStatus;          // the last status line
};

struct LoadOptions {
    bool bRecurse = false;               // include all subfolders
    ProgressCallback progress;           // called on the loading thread after each file
    const CancelFlag* pCancel = nullptr; // checked before each folder entry
    TrackFileReader reader;              // the per-file step; empty means ReadOneFile
};

// The loading pass: appends every MP3 file of the folder (and its subfolders when asked)
// to the store's element arrays, one ReadOneFile per file, stepping the status counter.
// The arrays grow past the counted size when files were added since counting.
LoadOutcome LoadFolder(TrackStore& store, const QString& folder, const LoadOptions& options,
                       StatusCounter& status);

// A whole load into the store: count, size the arrays, load, cut them to the number
// loaded, link the records and sort both lists by file name (A to Z).
// Runs on any thread; the store must not be read elsewhere until it returns (the window
// loads into a store of its own and takes it over when the load ends).
LoadOutcome LoadTracks(TrackStore& store, const QString& folder, const LoadOptions& options = {});
