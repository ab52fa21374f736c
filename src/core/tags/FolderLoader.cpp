// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/FolderLoader.h"

#include "core/base/StatusText.h"
#include "core/tags/ColumnSortKeys.h"
#include "core/tags/FolderScan.h"
#include "core/tags/FoundFiles.h"
#include "core/tags/ListColumns.h"
#include "core/tags/ReadInOrder.h"
#include "core/tags/ReadOneFile.h"
#include "core/tags/RepeatedTexts.h"

#include <QThread>
#include <algorithm>

namespace {

// The reader must not let a failure escape into the load; should it throw anyway, the
// file is still listed, with the cause in its error entry.
TrackFileRecords readGuarded(const TrackFileReader& reader, const QString& path,
                             const QString& name) {
    try {
        return reader(path, name);
    } catch (...) {
        TrackFileRecords records = noTagRecords(path, name);
        records.status = ErrorStatus::fromException(std::current_exception());
        return records;
    }
}

void reserveAll(TrackStore& store, qsizetype n) {
    store.reserve(n);
}

void squeezeAll(TrackStore& store) {
    store.squeeze();
}

int readerThreads(const LoadOptions& options) {
    // As many as the command line takes (--reads): a settings file that asks for more must
    // not start thousands of threads.
    constexpr int kMostReadsInFlight = 256;
    if (options.readerThreads > 0)
        return std::min(options.readerThreads, kMostReadsInFlight);
    return options.reader ? 1 : defaultReadsInFlight();
}

// The counting pass: the folder's MP3 files in walk order, kept so that the loading pass
// reads them without walking the folders again.
FoundFiles listFiles(FolderWalk& walk, const QString& folder, bool& folderRead) {
    FoundFiles files;
    folderRead = walk.runRaw(folder, [&files](const QString& prefix, QByteArrayView rawName) {
        files.add(prefix, rawName);
    });
    return files;
}

// The loading pass over the listed files: each file is read (and turned into what the
// caller keeps of it) on the reading threads and handed to `take` in list order. Returns
// false when it was cancelled.
template <typename Result, typename Make, typename Take>
bool loadFiles(const FoundFiles& files, const LoadOptions& options, const Make& make,
               const Take& take) {
    const TrackFileReader& reader = options.reader ? options.reader : TrackFileReader(readOneFile);
    return readInOrder<Result>(
        files.size(), readerThreads(options), options.cancel,
        [&](qsizetype i) { return make(readGuarded(reader, files.path(i), files.name(i))); }, take);
}

// The counting pass, with the clean-up of interrupted writes that comes before any read. It
// runs to its end, so that a stopped load can say how far it came.
FoundFiles countFiles(const QString& folder, const LoadOptions& options, LoadOutcome& outcome) {
    FolderWalk walk(options.recurse);
    walk.removeLeftoverWrites();
    FoundFiles files = listFiles(walk, withoutTrailingSlash(folder), outcome.folderRead);
    outcome.filesFound = files.size();
    return files;
}

// The loading pass with its status line: "Reading" while it runs, the file count after.
template <typename Result, typename Make, typename Take>
void readFiles(const FoundFiles& files, const LoadOptions& options, LoadOutcome& outcome,
               const Make& make, const Take& take) {
    BatchStatus status(options.progress);
    status.beginStatus(outcome.filesFound, QStringLiteral("Reading"));
    const auto step = [&](Result result) {
        ++outcome.filesLoaded;
        take(std::move(result));
        status.stepStatus();
    };
    outcome.aborted = !loadFiles<Result>(files, options, make, step);
    // A folder that cannot be read leaves the status line as it was.
    if (outcome.folderRead)
        status.setStatusLine(filesStatusText(outcome.filesLoaded));
    outcome.status = status.report().status;
}

// Makes a reading thread's one-file store hold just this file, reusing its arrays.
void holdOnly(TrackStore& one, TrackFileRecords rec) {
    if (one.elementCount() != 1) {
        one.clear();
        one.appendFile(std::move(rec.path), std::move(rec.v1), std::move(rec.v2),
                       std::move(rec.mpeg), rec.status);
        one.linkRecords();
        return;
    }
    one.file(0) = std::move(rec.path);
    one.id3v1(0) = std::move(rec.v1);
    one.id3v2(0) = std::move(rec.v2);
    one.setMpeg(0, std::move(rec.mpeg));
    one.status(0) = rec.status;
    one.id3v1(0).file = 0;
    one.id3v2(0).file = 0;
}

} // namespace

LoadOutcome loadTracks(TrackStore& store, const QString& folder, const LoadOptions& options) {
    store.clear();
    LoadOutcome outcome;
    const FoundFiles files = countFiles(folder, options, outcome);
    store.m_filesFound = outcome.filesFound;
    reserveAll(store, store.m_filesFound);
    RepeatedTexts texts;
    readFiles<TrackFileRecords>(
        files, options, outcome, [](TrackFileRecords rec) { return rec; },
        [&store, &texts](TrackFileRecords rec) {
            texts.share(rec);
            store.appendFile(std::move(rec.path), std::move(rec.v1), std::move(rec.v2),
                             std::move(rec.mpeg), rec.status);
        });

    squeezeAll(store);
    store.linkRecords();
    // Both lists sort by file name from the same load order, and an element index names
    // the same file in both, so the second list takes the first one's order.
    sortRows(store, TrackList::Id3v1, kColFileName, true);
    store.rowOrder(TrackList::Id3v2) = store.rowOrder(TrackList::Id3v1);
    return outcome;
}

LoadOutcome streamTracks(const QString& folder, const LoadOptions& options,
                         const RowRenderer& render, const std::function<void(RenderedRow)>& take) {
    LoadOutcome outcome;
    FoundFiles files = countFiles(folder, options, outcome);
    files.sortByName();
    readFiles<RenderedRow>(
        files, options, outcome,
        [&render](TrackFileRecords rec) {
            // Each reading thread keeps one store for the files it renders.
            thread_local TrackStore one;
            holdOnly(one, std::move(rec));
            return render(one);
        },
        take);
    return outcome;
}

int defaultReadsInFlight() {
    // Enough reads in flight for a network share that answers each read a few
    // milliseconds late; on a local disk the threads beyond the cores mostly wait for a
    // slot, which costs a few percent on two cores.
    constexpr int kAtLeast = 16;
    return std::max(kAtLeast, QThread::idealThreadCount());
}
