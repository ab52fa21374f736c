#include "core/tags/FolderLoader.h"

#include "core/batch/StatusText.h"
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
        records.status = CErrorStatus::fromException(std::current_exception());
        return records;
    }
}

void reserveAll(TrackStore& store, qsizetype n) {
    store.m_arFilePathData.reserve(n);
    store.m_arID3v11.reserve(n);
    store.m_arID3v2x.reserve(n);
    store.m_arMpgHeader.reserve(n);
    store.m_arErrorStatus.reserve(n);
}

void squeezeAll(TrackStore& store) {
    store.m_arFilePathData.squeeze();
    store.m_arID3v11.squeeze();
    store.m_arID3v2x.squeeze();
    store.m_arMpgHeader.squeeze();
    store.m_arErrorStatus.squeeze();
}

} // namespace

LoadOutcome LoadFolder(TrackStore& store, const QString& folder, const LoadOptions& options,
                       StatusCounter& status) {
    const TrackFileReader& reader = options.reader ? options.reader : TrackFileReader(ReadOneFile);
    FolderWalk walk(options.bRecurse, options.pCancel);
    LoadOutcome outcome;
    outcome.bFolderRead = walk.run(folder, [&](const QString& path, const QString& name) {
        TrackFileRecords rec = readGuarded(reader, path, name);
        store.appendFile(std::move(rec.path), std::move(rec.v1), std::move(rec.v2),
                         std::move(rec.mpeg), rec.status);
        status.StepStatus();
    });
    outcome.bAborted = walk.wasCancelled();
    outcome.nFilesLoaded = store.m_nFilesLoaded;
    // A folder that cannot be read leaves the status line as it was.
    if (outcome.bFolderRead)
        status.setStatusLine(filesStatusText(store.m_nFilesLoaded));
    outcome.strStatus = status.report().status;
    return outcome;
}

LoadOutcome LoadTracks(TrackStore& store, const QString& folder, const LoadOptions& options) {
    const QString root = withoutTrailingSlash(folder);
    store.clear();
    store.m_nFilesFound = CountMp3Files(root, options.bRecurse);

    StatusCounter status(options.progress);
    status.BeginStatus(store.m_nFilesFound, QStringLiteral("Reading"));
    reserveAll(store, store.m_nFilesFound);

    LoadOutcome outcome = LoadFolder(store, root, options, status);
    outcome.nFilesFound = store.m_nFilesFound;

    squeezeAll(store);
    store.LinkRecords();
    // Both lists sort by file name from the same load order, and an element index names
    // the same file in both, so the second list takes the first one's order.
    SortRows(store, TrackList::ID3v11, kColFileName, true);
    store.m_arpID3v2x = store.m_arpID3v11;
    return outcome;
}
