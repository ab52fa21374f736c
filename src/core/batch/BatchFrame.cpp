#include "core/batch/BatchFrame.h"

#include "core/batch/BatchMessages.h"
#include "core/tags/PreserveTimes.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>

static void report(const BatchHooks& hooks, const BatchStatus& status) {
    if (hooks.progress)
        hooks.progress(status.report());
}

static void setFilePath(FileRecord& data, const QString& path) {
    data.filePath = path;
    data.fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// The file's work and what follows it inside one guarded block: a failure anywhere
// leaves the records as they were.
static void processFile(BatchFile& file, const BatchJob& job, const BatchHooks& hooks) {
    std::optional<PreserveTimes> times;
    if (job.preserveTimes)
        times.emplace(file.path, true);
    job.work(file);
    if (times)
        times->restore();
    switch (job.after) {
    case BatchAfter::RereadFile:
        if (!hooks.refresh)
            throw std::logic_error("batch job re-reads files but has no refresh function");
        hooks.refresh(file.store, file.element);
        break;
    case BatchAfter::UpdatePath:
        if (!file.newPath.isEmpty())
            setFilePath(file.store.m_files[file.element], file.newPath);
        break;
    case BatchAfter::Nothing:
        break;
    }
}

BatchResult runBatch(TrackStore& store, TrackList list, QList<qsizetype> rows, const BatchJob& job,
                     const BatchHooks& hooks) {
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    QList<qsizetype> elements;
    elements.reserve(rows.size());
    for (qsizetype row : rows)
        elements.append(store.elementAtRow(list, row));

    BatchResult result;
    result.status.beginStatus(rows.size(), job.operation);
    report(hooks, result.status);
    if (rows.isEmpty()) {
        result.nothingSelected = true;
        if (hooks.notifier)
            hooks.notifier->message(noItemsSelectedText());
        return result;
    }

    BatchMessages messages;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (hooks.cancel && hooks.cancel->isCancelled()) {
            result.cancelled = true;
            break;
        }
        const qsizetype element = elements[i];
        ErrorStatus& entry = store.m_statuses[element];
        entry = ErrorStatus();
        messages.beginFile(i);
        BatchFile file{store,     list,      rows[i], element, store.m_files[element].filePath,
                       QString(), QString(), messages};
        const QString startPath = file.path;
        try {
            processFile(file, job, hooks);
            result.status.stepStatus();
            report(hooks, result.status);
        } catch (...) {
            entry = ErrorStatus::fromException(std::current_exception());
            ++result.failed;
        }
        if (hooks.fileDone)
            hooks.fileDone({rows[i], element, startPath, file.newPath, file.plan, entry});
    }
    messages.flush(hooks.notifier);
    return result;
}

QList<qsizetype> allRows(const TrackStore& store, TrackList list) {
    QList<qsizetype> rows;
    rows.reserve(store.rowCount(list));
    for (qsizetype row = 0; row < store.rowCount(list); ++row)
        rows.append(row);
    return rows;
}
