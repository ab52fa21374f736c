#include "core/tags/FolderLoader.h"

#include "core/base/StatusText.h"
#include "core/tags/ColumnSortKeys.h"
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
    store.reserve(n);
}

void squeezeAll(TrackStore& store) {
    store.squeeze();
}

int readerThreads(const LoadOptions& options) {
    if (options.readerThreads > 0)
        return options.readerThreads;
    return options.reader ? 1 : std::max(1, QThread::idealThreadCount());
}

struct FoundFile {
    QString path;
    QString name;
};

// The counting pass: the folder's MP3 files in walk order, kept so that the loading pass
// reads them without walking the folders again.
std::vector<FoundFile> listFiles(FolderWalk& walk, const QString& folder, bool& folderRead) {
    std::vector<FoundFile> files;
    folderRead = walk.run(folder, [&files](const QString& path, const QString& name) {
        files.push_back({path, name});
    });
    return files;
}

// Hands the files to the workers and stores the records that are ready, in walk order,
// keeping at most a window of files in flight. Returns false when a cancel dropped the
// files read ahead.
bool readAhead(std::vector<FoundFile>& files, const TrackFileReader& reader, int threads,
               const CancelFlag* cancel, const std::function<void(TrackFileRecords)>& append) {
    constexpr qsizetype kWindow = 64;
    ReadAhead ahead([&reader](const QString& path,
                              const QString& name) { return readGuarded(reader, path, name); },
                    threads - 1, cancel);
    const auto takeOne = [&] {
        std::optional<TrackFileRecords> rec = ahead.take();
        if (rec)
            append(std::move(*rec));
        return rec.has_value();
    };
    for (FoundFile& file : files) {
        ahead.add(std::move(file.path), std::move(file.name));
        while (ahead.waiting() >= kWindow || ahead.frontReady()) {
            if (!takeOne())
                return false;
        }
    }
    while (ahead.waiting() > 0) {
        if (!takeOne())
            return false;
    }
    return true;
}

// The loading pass over the listed files; returns false when it was cancelled.
bool loadFiles(std::vector<FoundFile>& files, const LoadOptions& options,
               const std::function<void(TrackFileRecords)>& append) {
    const TrackFileReader& reader = options.reader ? options.reader : TrackFileReader(readOneFile);
    const int threads = readerThreads(options);
    if (threads > 1)
        return readAhead(files, reader, threads, options.cancel, append);
    for (const FoundFile& file : files) {
        if (options.cancel && options.cancel->isCancelled())
            return false;
        append(readGuarded(reader, file.path, file.name));
    }
    return true;
}

// The counting pass, with the clean-up of interrupted writes that comes before any read. It
// runs to its end, so that a stopped load can say how far it came.
std::vector<FoundFile> countFiles(const QString& folder, const LoadOptions& options,
                                  LoadOutcome& outcome) {
    FolderWalk walk(options.recurse);
    walk.removeLeftoverWrites();
    std::vector<FoundFile> files =
        listFiles(walk, withoutTrailingSlash(folder), outcome.folderRead);
    outcome.filesFound = qsizetype(files.size());
    return files;
}

// The loading pass with its status line: "Reading" while it runs, the file count after.
void readFiles(std::vector<FoundFile>& files, const LoadOptions& options, LoadOutcome& outcome,
               const std::function<void(TrackFileRecords)>& take) {
    BatchStatus status(options.progress);
    status.beginStatus(outcome.filesFound, QStringLiteral("Reading"));
    const auto step = [&](TrackFileRecords rec) {
        ++outcome.filesLoaded;
        take(std::move(rec));
        status.stepStatus();
    };
    outcome.aborted = !loadFiles(files, options, step);
    // A folder that cannot be read leaves the status line as it was.
    if (outcome.folderRead)
        status.setStatusLine(filesStatusText(outcome.filesLoaded));
    outcome.status = status.report().status;
}

// Orders the files as a load's lists first show them: by file name, equal names in walk
// order.
void sortByName(std::vector<FoundFile>& files) {
    std::vector<QStringView> names;
    names.reserve(files.size());
    for (const FoundFile& file : files)
        names.push_back(file.name);
    const std::vector<qsizetype> order = textColumnOrder(names);
    std::vector<FoundFile> sorted;
    sorted.reserve(files.size());
    for (const qsizetype i : order)
        sorted.push_back(std::move(files[size_t(i)]));
    files = std::move(sorted);
}

} // namespace

LoadOutcome loadTracks(TrackStore& store, const QString& folder, const LoadOptions& options) {
    store.clear();
    LoadOutcome outcome;
    std::vector<FoundFile> files = countFiles(folder, options, outcome);
    store.m_filesFound = outcome.filesFound;
    reserveAll(store, store.m_filesFound);
    readFiles(files, options, outcome, [&store](TrackFileRecords rec) {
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
                         const std::function<void(const TrackStore&)>& take) {
    LoadOutcome outcome;
    std::vector<FoundFile> files = countFiles(folder, options, outcome);
    sortByName(files);
    TrackStore one;
    readFiles(files, options, outcome, [&](TrackFileRecords rec) {
        one.clear();
        one.appendFile(std::move(rec.path), std::move(rec.v1), std::move(rec.v2),
                       std::move(rec.mpeg), rec.status);
        one.linkRecords();
        take(one);
    });
    return outcome;
}
