#include "core/tags/FolderLoader.h"

#include "core/base/StatusText.h"
#include "core/tags/FolderScan.h"
#include "core/tags/ListColumns.h"
#include "core/tags/ReadAhead.h"
#include "core/tags/ReadOneFile.h"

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
    store.m_files.reserve(n);
    store.m_id3v1.reserve(n);
    store.m_id3v2.reserve(n);
    store.m_mpeg.reserve(n);
    store.m_statuses.reserve(n);
}

void squeezeAll(TrackStore& store) {
    store.m_files.squeeze();
    store.m_id3v1.squeeze();
    store.m_id3v2.squeeze();
    store.m_mpeg.squeeze();
    store.m_statuses.squeeze();
}

int readerThreads(const LoadOptions& options) {
    if (options.readerThreads > 0)
        return options.readerThreads;
    return options.reader ? 1 : std::max(1, QThread::idealThreadCount());
}

// The walk hands each file to the workers and stores the records that are ready, in walk
// order, keeping at most a window of files in flight. A cancel drops the files read ahead
// and sets `stopped`.
bool readAhead(FolderWalk& walk, const QString& folder, const TrackFileReader& reader, int threads,
               const CancelFlag* cancel, const std::function<void(TrackFileRecords)>& append,
               bool& stopped) {
    constexpr qsizetype kWindow = 64;
    ReadAhead ahead([&reader](const QString& path,
                              const QString& name) { return readGuarded(reader, path, name); },
                    threads - 1, cancel);
    stopped = false;
    const auto takeOne = [&] {
        std::optional<TrackFileRecords> rec = ahead.take();
        if (!rec)
            stopped = true;
        else
            append(std::move(*rec));
    };
    const bool read = walk.run(folder, [&](const QString& path, const QString& name) {
        ahead.add(path, name);
        while (!stopped && (ahead.waiting() >= kWindow || ahead.frontReady()))
            takeOne();
    });
    while (!stopped && !walk.wasCancelled() && ahead.waiting() > 0)
        takeOne();
    return read;
}

} // namespace

LoadOutcome loadFolder(TrackStore& store, const QString& folder, const LoadOptions& options,
                       BatchStatus& status) {
    const TrackFileReader& reader = options.reader ? options.reader : TrackFileReader(readOneFile);
    FolderWalk walk(options.recurse, options.cancel);
    walk.removeLeftoverWrites();
    LoadOutcome outcome;
    const auto append = [&](TrackFileRecords rec) {
        store.appendFile(std::move(rec.path), std::move(rec.v1), std::move(rec.v2),
                         std::move(rec.mpeg), rec.status);
        status.stepStatus();
    };
    const int threads = readerThreads(options);
    if (threads <= 1) {
        outcome.folderRead = walk.run(folder, [&](const QString& path, const QString& name) {
            append(readGuarded(reader, path, name));
        });
        outcome.aborted = walk.wasCancelled();
    } else {
        bool stopped = false;
        outcome.folderRead =
            readAhead(walk, folder, reader, threads, options.cancel, append, stopped);
        outcome.aborted = walk.wasCancelled() || stopped;
    }
    outcome.filesLoaded = store.m_filesLoaded;
    // A folder that cannot be read leaves the status line as it was.
    if (outcome.folderRead)
        status.setStatusLine(filesStatusText(store.m_filesLoaded));
    outcome.status = status.report().status;
    return outcome;
}

LoadOutcome loadTracks(TrackStore& store, const QString& folder, const LoadOptions& options) {
    const QString root = withoutTrailingSlash(folder);
    store.clear();
    store.m_filesFound = countMp3Files(root, options.recurse);

    BatchStatus status(options.progress);
    status.beginStatus(store.m_filesFound, QStringLiteral("Reading"));
    reserveAll(store, store.m_filesFound);

    LoadOutcome outcome = loadFolder(store, root, options, status);
    outcome.filesFound = store.m_filesFound;

    squeezeAll(store);
    store.linkRecords();
    // Both lists sort by file name from the same load order, and an element index names
    // the same file in both, so the second list takes the first one's order.
    sortRows(store, TrackList::Id3v1, kColFileName, true);
    store.m_id3v2Rows = store.m_id3v1Rows;
    return outcome;
}
