#pragma once

#include "core/base/BatchStatus.h"
#include "core/base/Progress.h"
#include "core/tags/TrackFileReader.h"
#include "core/tags/TrackStore.h"

#include <QString>

// What a load did.
struct LoadOutcome {
    qsizetype filesFound = 0;  // counted by the first pass
    qsizetype filesLoaded = 0; // stored; every array has this many elements
    bool aborted = false;      // stopped by the cancel flag
    bool folderRead = false;   // false when the folder itself could not be read
    QString status;            // the last status line
};

struct LoadOptions {
    bool recurse = false;               // include all subfolders
    ProgressCallback progress;          // called on the loading thread after each file
    const CancelFlag* cancel = nullptr; // checked before each folder entry
    TrackFileReader reader;             // the per-file step; empty means readOneFile
    // Threads that read files, the loading thread (which stores the records in walk order)
    // included; 0: one per core for readOneFile, the loading thread alone for another reader.
    // A reader run on several threads must be safe to call from them at once.
    int readerThreads = 0;
};

// The loading pass: appends every MP3 file of the folder (and its subfolders when asked)
// to the store's element arrays, one readOneFile per file, stepping the status counter.
// The arrays grow past the counted size when files were added since counting.
LoadOutcome loadFolder(TrackStore& store, const QString& folder, const LoadOptions& options,
                       BatchStatus& status);

// A whole load into the store: count, size the arrays, load, cut them to the number
// loaded, link the records and sort both lists by file name (A to Z).
// Runs on any thread; the store must not be read elsewhere until it returns (the window
// loads into a store of its own and takes it over when the load ends).
LoadOutcome loadTracks(TrackStore& store, const QString& folder, const LoadOptions& options = {});
