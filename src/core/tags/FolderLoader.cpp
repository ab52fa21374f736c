#include "core/tags/FolderLoader.h"

#include "core/base/StatusText.h"
#include "core/tags/FolderScan.h"
#include "core/tags/ListColumns.h"
#include "core/tags/ReadOneFile.h"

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

} // namespace

LoadOutcome loadFolder(TrackStore& store, const QString& folder, const LoadOptions& options,
                       BatchStatus& status) {
    const TrackFileReader& reader = options.reader ? options.reader : TrackFileReader(readOneFile);
    FolderWalk walk(options.recurse, options.cancel);
    LoadOutcome outcome;
    outcome.folderRead = walk.run(folder, [&](const QString& path, const QString& name) {
        TrackFileRecords rec = readGuarded(reader, path, name);
        store.appendFile(std::move(rec.path), std::move(rec.v1), std::move(rec.v2),
                         std::move(rec.mpeg), rec.status);
        status.stepStatus();
    });
    outcome.aborted = walk.wasCancelled();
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
