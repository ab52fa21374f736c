// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/base/BatchStatus.h"
#include "core/base/ErrorStatus.h"
#include "core/base/Progress.h"
#include "core/naming/Notifier.h"
#include "core/tags/TrackFileReader.h"
#include "core/tags/TrackStore.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <functional>

// One file as the frame hands it to a command's per-file work.
struct BatchFile {
    TrackStore& store;
    TrackList list;      // the list the command works on
    qsizetype row;       // the file's row in that list
    qsizetype element;   // the file's elements in the store (both lists share them)
    QString path;        // the file's path when the work starts
    QString newPath;     // work that renames or moves the file sets the path it now has
    QString plan;        // a dry run's account of what the real run would do
    INotifier& notifier; // messages about this file; the frame shows each once per batch
};

// Does one file's work; failures are thrown (FileError, SystemError, anything else).
using BatchWork = std::function<void(BatchFile&)>;

// What the frame does with a file's records after its work succeeded.
enum class BatchAfter {
    RereadFile, // the tags changed: re-read the file's records in both lists
    UpdatePath, // the file was renamed or moved: only its path and name change
    Nothing,    // nothing on disk changed (a dry run, an export)
};

// Runs once before the walk with the files it will take (elements, in walk order), for
// work that must see the whole batch first; the function it returns runs after the walk.
using BatchPrepare =
    std::function<std::function<void()>(const TrackStore&, const QList<qsizetype>& elements)>;

// Where a naming job is to move the file of an element, from texts alone; empty when it
// gives none.
using BatchTarget = std::function<QString(const TrackStore&, qsizetype element)>;

struct BatchJob {
    QString operation; // the status name, for example OperationName::copiedTags()
    BatchWork work;
    BatchAfter after = BatchAfter::RereadFile;
    // Put the file's modification time back after a successful write (setting "bTime").
    bool preserveTimes = false;
    BatchPrepare prepare = {}; // optional
    // Optional, for jobs that move files: lets the journal record the moves of many files
    // with one sync before their work, rather than one sync before each move.
    BatchTarget plannedTarget = {};
    // The work creates new files beside the batch's (through createFileNoReplace): the
    // journal records them, so that an undo removes them, also when nothing else changes.
    bool createsFiles = false;
};

// Re-reads one file's ID3v1.1 and ID3v2.x records, size and audio position into the
// store (the loader's refresh); a failure is thrown and recorded like the work's own.
using RefreshFunction = std::function<void(TrackStore&, qsizetype element)>;

// The same re-read in two halves, so that several files can be read at once: `read` reads a
// file's records from its path and name without touching the store (it runs on other
// threads) and throws what the refresh would; `store` puts them in the store.
struct RefreshHalves {
    std::function<TrackFileRecords(const QString& path, const QString& name)> read;
    std::function<void(TrackStore&, qsizetype element, TrackFileRecords fresh)> store;

    explicit operator bool() const { return read && store; }
};

// Told after each file, whether it succeeded or not.
struct BatchFileReport {
    qsizetype row = -1;
    qsizetype element = -1;
    QString path;    // the path the work started from
    QString newPath; // the path afterwards when the work moved the file, else empty
    QString plan;    // set by dry runs
    ErrorStatus status;
};
using BatchFileCallback = std::function<void(const BatchFileReport&)>;

// Everything outside the frame that it talks to. All callbacks run on the thread that
// runs the batch; a window running it on a worker thread must hand them over itself.
struct BatchHooks {
    RefreshFunction refresh;            // required when a job re-reads files
    RefreshHalves refreshHalves;        // optional: when set, used in its place
    ProgressCallback progress;          // after the start and after each counted file
    BatchFileCallback fileDone;         // after each file
    const CancelFlag* cancel = nullptr; // checked before each file
    // "No items were selected!\n", and after the walk each message the work sent about
    // files, once, with the number of files it concerned.
    INotifier* notifier = nullptr;
};

struct BatchResult {
    BatchStatus status;     // the final status line and percent label
    qsizetype failed = 0;   // files whose error entry holds a failure
    bool cancelled = false; // stopped before the last file
    bool nothingSelected = false;

    qsizetype succeeded() const { return status.done(); }
    bool allSucceeded() const { return !nothingSelected && !cancelled && failed == 0; }
};

inline QString noItemsSelectedText() {
    return QCoreApplication::translate("BatchFrame", "No items were selected!") + QLatin1Char('\n');
}

// Runs `job` over the given rows of `list`, in list order (ascending rows). Each file gets a
// fresh error entry first; a failing file gets the failure in its entry, is not counted
// and the walk goes on with the next file. A row outside the list throws
// std::invalid_argument before any file is touched. Jobs that re-read their files write
// in groups (a WriteGroup): a file's times, re-read, count and report follow once its
// group is on disk, and a file whose new contents could not be put in place fails.
BatchResult runBatch(TrackStore& store, TrackList list, QList<qsizetype> rows, const BatchJob& job,
                     const BatchHooks& hooks);

// Every row of a list, top to bottom (the command line selects all it loaded).
QList<qsizetype> allRows(const TrackStore& store, TrackList list);
