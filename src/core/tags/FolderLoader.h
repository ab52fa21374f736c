// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/base/BatchStatus.h"
#include "core/base/Progress.h"
#include "core/tags/TrackFileReader.h"
#include "core/tags/TrackStore.h"

#include <QByteArray>
#include <QString>
#include <functional>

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
    const CancelFlag* cancel = nullptr; // checked before each file is read
    TrackFileReader reader;             // the per-file step; empty means readOneFile
    // Reads in flight: threads that read files at once, the loading thread (which takes
    // the records in list order) included. 0: defaultReadsInFlight() for readOneFile, the
    // loading thread alone for another reader. A reader run on several threads must be
    // safe to call from them at once. Storage that answers each read late (a network
    // share) lists faster with more reads in flight than it has cores.
    int readerThreads = 0;
};

// A whole load into the store: a counting pass lists the MP3 files of the folder (and its
// subfolders when asked), the arrays are sized, the loading pass reads each listed file
// (readOneFile) and steps the status counter, then the arrays are cut to the number
// loaded, the records linked and both lists sorted by file name (A to Z). Files added
// after the counting pass wait for the next load.
// Runs on any thread; the store must not be read elsewhere until it returns (the window
// loads into a store of its own and takes it over when the load ends).
LoadOutcome loadTracks(TrackStore& store, const QString& folder, const LoadOptions& options = {});

// What a streamed row becomes on a reading thread: its text, and for a file that could
// not be read what the caller says about it (empty when the file was read).
struct RenderedRow {
    QByteArray text;
    QByteArray failure;
};
// Turns a store of one file into its row. Runs on the reading threads, several at once.
using RowRenderer = std::function<RenderedRow(const TrackStore& one)>;

// A load that keeps nothing: the files are read in the order a load's lists first show
// them (by file name, as loadTracks sorts them); each is handed to `render` as a store of
// that one file on the thread that read it, and its row to `take` on the loading thread,
// in list order. Memory stays flat however large the folder: the walk keeps each name's
// bytes once, and only a window of rows waits for `take`. For callers that only print or
// count the rows. Status, progress, cancel and the outcome are as loadTracks gives them.
LoadOutcome streamTracks(const QString& folder, const LoadOptions& options,
                         const RowRenderer& render, const std::function<void(RenderedRow)>& take);

// The reads in flight of a load that is not told otherwise: one per core, and at least
// 16, so that storage that answers each read late is read 16 files at a time.
int defaultReadsInFlight();
