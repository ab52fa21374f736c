// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/BatchFrame.h"

#include "core/base/FileError.h"
#include "core/base/StatusText.h"
#include "core/batch/BatchMessages.h"
#include "core/batch/BatchRecorder.h"
#include "core/filter/ParallelPieces.h"
#include "core/io/DescriptorLimit.h"
#include "core/io/FileIdentity.h"
#include "core/io/IoFaults.h"
#include "core/io/WriteGroup.h"
#include "core/tags/PreserveTimes.h"

#include <QElapsedTimer>
#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// Files whose tag writes share one commit: a group ends after this many files or this many
// bytes of new contents, whichever comes first. Large groups let the flushes run behind
// the work for longer; each pending file holds three descriptors (new file, old file,
// lock), so a group also stays well inside the process's limit on open files.
constexpr qsizetype kGroupFiles = 1024;
constexpr qint64 kGroupBytes = qint64(64) << 20;
// A group also ends after this long, so that the progress shown keeps moving.
constexpr qint64 kGroupMilliseconds = 1000;
constexpr qint64 kDescriptorsPerFile = 3;
constexpr qint64 kDescriptorsKept = 128; // for everything else the process has open

qsizetype groupFiles() {
    return qsizetype(
        qBound<qint64>(1, (openFileLimit() - kDescriptorsKept) / kDescriptorsPerFile, kGroupFiles));
}

void report(const BatchHooks& hooks, const BatchStatus& status) {
    if (hooks.progress)
        hooks.progress(status.report());
}

void setFilePath(FileRecord& data, const QString& path) {
    data.filePath = path;
    data.fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// A file whose work has run; its records, count and report wait until its writes are
// on disk.
struct WorkedFile {
    qsizetype index = -1;
    QString startPath;
    QString newPath;
    QString plan;
    std::unique_ptr<PreserveTimes> times;
    bool failed = false;
    // Its records read again (RefreshHalves), or what the read threw.
    std::optional<TrackFileRecords> fresh;
    std::exception_ptr readError;
};

// One walk over the selected files. Tag jobs run inside a WriteGroup, so the files of a
// group are synced together; everything that follows a file's work (its times, the
// re-read, the count, the report) happens once the group is committed, in file order.
class BatchRun {
public:
    BatchRun(TrackStore& store, TrackList list, const QList<qsizetype>& rows, const BatchJob& job,
             const BatchHooks& hooks, BatchResult& result)
        : m_store(store), m_list(list), m_rows(rows), m_job(job), m_hooks(hooks), m_result(result) {
        m_elements.reserve(rows.size());
        for (qsizetype row : rows)
            m_elements.append(store.elementAtRow(list, row));
    }

    QStringList startPaths() const {
        QStringList paths;
        for (qsizetype element : m_elements)
            paths.append(m_store.file(element).filePath);
        return paths;
    }

    // Where the job is to move the file of walk index i, when it says.
    std::function<QString(qsizetype)> plannedTargets() const {
        if (!m_job.plannedTarget)
            return {};
        return [this](qsizetype i) { return m_job.plannedTarget(m_store, m_elements[i]); };
    }

    // `recording` records the batch for undo when the program keeps a journal.
    void run(BatchRecording& recording) {
        m_recording = &recording;
        const std::function<void()> afterWalk =
            m_job.prepare ? m_job.prepare(m_store, m_elements) : std::function<void()>();
        std::optional<WriteGroup> group;
        if (m_job.after == BatchAfter::RereadFile)
            group.emplace();
        const qsizetype filesPerGroup = groupFiles();
        QElapsedTimer groupAge;
        groupAge.start();
        for (qsizetype i = 0; i < m_rows.size(); ++i) {
            if (m_hooks.cancel && m_hooks.cancel->isCancelled()) {
                m_result.cancelled = true;
                break;
            }
            work(i, group ? &*group : nullptr);
            // Renames and moves are reported in groups too, each group once its folders
            // are synced.
            const bool full = group ? group->pendingCount() >= filesPerGroup ||
                                          group->pendingBytes() >= kGroupBytes
                                    : qsizetype(m_worked.size()) >= filesPerGroup;
            if ((!group && m_job.after != BatchAfter::UpdatePath) || full ||
                groupAge.elapsed() >= kGroupMilliseconds) {
                finishWorked(group ? &*group : nullptr);
                groupAge.start();
            }
        }
        finishWorked(group ? &*group : nullptr);
        if (afterWalk)
            afterWalk();
        // What the walk's end moved (files put back from aside) is durable before the
        // batch returns; the files were reported already.
        (void)m_recording->syncNames();
        m_messages.flush(m_hooks.notifier);
    }

private:
    void work(qsizetype i, WriteGroup* group) {
        const qsizetype element = m_elements[i];
        m_store.status(element) = ErrorStatus();
        m_messages.beginFile(i);
        if (group)
            group->setOwner(i);
        BatchFile file{m_store,   m_list,    m_rows[i], element, m_store.file(element).filePath,
                       QString(), QString(), m_messages};
        WorkedFile worked;
        worked.index = i;
        worked.startPath = file.path;
        try {
            if (m_recording)
                m_recording->beforeWork(i);
            if (m_job.preserveTimes)
                worked.times = std::make_unique<PreserveTimes>(file.path, true);
            m_job.work(file);
        } catch (...) {
            fail(i, std::current_exception());
            worked.failed = true;
        }
        worked.newPath = file.newPath;
        worked.plan = file.plan;
        m_worked.push_back(std::move(worked));
    }

    void finishWorked(WriteGroup* group) {
        if (group) {
            for (const ReplacementResult& r : group->commit()) {
                const auto file = std::find_if(m_worked.begin(), m_worked.end(),
                                               [&](const auto& f) { return f.index == r.owner; });
                if (r.error != 0 && file != m_worked.end() && !file->failed) {
                    fail(file->index, r.failure ? r.failure
                                                : std::make_exception_ptr(
                                                      FileError::fromErrno(r.error, r.target)));
                    file->failed = true;
                }
            }
        }
        // No file is reported as moved before its new name is durable.
        const int namesError = m_recording ? m_recording->syncNames() : 0;
        restoreTimes();
        readAgain();
        std::vector<std::pair<qsizetype, QString>> done;
        done.reserve(m_worked.size());
        for (WorkedFile& file : m_worked) {
            complete(file, namesError);
            done.emplace_back(file.index, file.newPath.isEmpty() ? file.startPath : file.newPath);
        }
        // What each file holds now, for undo to tell later changes: read for all of them at
        // once.
        if (m_recording)
            m_recording->afterWorks(done);
        // Nor as written before the journal says it is done: the next start puts back
        // from the journal a write it finds without that record.
        const int doneError = m_recording ? m_recording->syncDone() : 0;
        for (WorkedFile& file : m_worked)
            tell(file, doneError);
        m_worked.clear();
    }

    // Puts back the modification times the job keeps, before anything reads the files.
    void restoreTimes() {
        for (WorkedFile& file : m_worked) {
            if (!file.failed && file.times) {
                try {
                    file.times->restore();
                } catch (...) {
                    fail(file.index, std::current_exception());
                    file.failed = true;
                }
            }
            file.times.reset();
        }
    }

    // With a refresh in halves, reads the records of every file not failed at once, on
    // several threads (in order on this one while a fault hook watches the steps).
    void readAgain() {
        if (m_job.after != BatchAfter::RereadFile || !m_hooks.refreshHalves)
            return;
        std::vector<WorkedFile*> files;
        std::vector<std::pair<QString, QString>> names;
        for (WorkedFile& file : m_worked) {
            if (file.failed)
                continue;
            const FileRecord& record = m_store.file(m_elements[file.index]);
            files.push_back(&file);
            names.emplace_back(record.filePath, record.fileName);
        }
        const auto read = [&](qsizetype k, int) {
            WorkedFile& file = *files[size_t(k)];
            try {
                file.fresh =
                    m_hooks.refreshHalves.read(names[size_t(k)].first, names[size_t(k)].second);
            } catch (...) {
                file.readError = std::current_exception();
            }
        };
        if (ioFaultHookSet()) {
            for (qsizetype k = 0; k < qsizetype(files.size()); ++k)
                read(k, 0);
            return;
        }
        runInPieces(qsizetype(files.size()), read);
    }

    // What follows a file's work, inside one guarded block: a failure anywhere leaves the
    // records as they were. A file that moved is where it is now also when its folder
    // could not be synced, so its path is updated, and the failure is its status.
    void complete(WorkedFile& file, int namesError) {
        const qsizetype element = m_elements[file.index];
        if (!file.failed) {
            try {
                afterWork(element, file);
                if (namesError != 0 && !file.newPath.isEmpty() && file.newPath != file.startPath)
                    throw FileError::fromErrno(namesError, file.newPath);
            } catch (...) {
                fail(file.index, std::current_exception());
                file.failed = true;
            }
        }
        file.fresh.reset();
    }

    // Counts and reports the file once what `complete` recorded of it is durable.
    void tell(WorkedFile& file, int doneError) {
        const qsizetype element = m_elements[file.index];
        if (!file.failed && doneError != 0 && m_job.after == BatchAfter::RereadFile) {
            fail(file.index,
                 std::make_exception_ptr(FileError::fromErrno(
                     doneError, file.newPath.isEmpty() ? file.startPath : file.newPath)));
            file.failed = true;
        }
        if (!file.failed) {
            m_result.status.stepStatus();
            report(m_hooks, m_result.status);
        }
        if (m_hooks.fileDone)
            m_hooks.fileDone({m_rows[file.index], element, file.startPath, file.newPath, file.plan,
                              m_store.status(element)});
    }

    void afterWork(qsizetype element, WorkedFile& file) {
        const QString& newPath = file.newPath;
        switch (m_job.after) {
        case BatchAfter::RereadFile:
            if (file.readError)
                std::rethrow_exception(file.readError);
            if (file.fresh) {
                m_hooks.refreshHalves.store(m_store, element, std::move(*file.fresh));
                break;
            }
            if (!m_hooks.refresh)
                throw std::logic_error("batch job re-reads files but has no refresh function");
            m_hooks.refresh(m_store, element);
            break;
        case BatchAfter::UpdatePath:
            if (!newPath.isEmpty()) {
                FileRecord& file = m_store.file(element);
                setFilePath(file, newPath);
                file.identity = identityAfterMove(file.identity, newPath);
            }
            break;
        case BatchAfter::Nothing:
            break;
        }
    }

    void fail(qsizetype i, const std::exception_ptr& error) {
        m_store.status(m_elements[i]) = ErrorStatus::fromException(error);
        ++m_result.failed;
    }

    TrackStore& m_store;
    TrackList m_list;
    const QList<qsizetype>& m_rows;
    QList<qsizetype> m_elements;
    const BatchJob& m_job;
    const BatchHooks& m_hooks;
    BatchResult& m_result;
    BatchMessages m_messages;
    std::vector<WorkedFile> m_worked;
    BatchRecording* m_recording = nullptr;
};

} // namespace

BatchResult runBatch(TrackStore& store, TrackList list, QList<qsizetype> rows, const BatchJob& job,
                     const BatchHooks& hooks) {
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    BatchResult result;
    BatchRun walk(store, list, rows, job, hooks, result);
    result.status.beginStatus(rows.size(), job.operation);
    report(hooks, result.status);
    if (rows.isEmpty()) {
        result.nothingSelected = true;
        if (hooks.notifier)
            hooks.notifier->message(noItemsSelectedText());
        return result;
    }
    BatchRecording recording(job, walk.startPaths(), walk.plannedTargets());
    walk.run(recording);
    if (result.status.done() == 0) {
        result.status.setStatusLine(noneDoneStatusText(job.operation, rows.size()));
        report(hooks, result.status);
    }
    return result;
}

QList<qsizetype> allRows(const TrackStore& store, TrackList list) {
    QList<qsizetype> rows;
    rows.reserve(store.rowCount(list));
    for (qsizetype row = 0; row < store.rowCount(list); ++row)
        rows.append(row);
    return rows;
}
