// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/base/ErrorStatus.h"
#include "core/tags/TrackStore.h"

#include <QList>
#include <QObject>
#include <memory>

class StoreJobRunner;
class ICommandContext;
class TrackListView;
struct BatchJob;

// Runs a core batch job over rows of a list on the runner, on a copy of the store that
// replaces the shown one when the job ends. Then both lists show the results, the list
// the job ran on gets the focus back, and each message the job sent is shown once (with
// the number of files it concerned).
class BatchRunner : public QObject {
    Q_OBJECT
public:
    BatchRunner(ICommandContext& context, StoreJobRunner& runner, QObject* parent = nullptr);

    // What the list's page shows once the job has ended.
    enum class PageAfter {
        Refill,             // the files' new values
        KeepEditsOnFailure, // the page's edits stay, marked, when a file failed: a retry
    };
    // Runs the job over the rows on the worker; false, and nothing started, while other
    // work runs.
    bool start(TrackListView* list, const QList<qsizetype>& rows, const BatchJob& job,
               PageAfter page = PageAfter::Refill);
    // Starts the job over the list's selected rows, with the status line counting them;
    // with none selected says so and gives the list the focus. False when nothing started.
    bool startOnSelection(TrackListView* list, const BatchJob& job);

    // Runs the job at once over the file at `path` in `list`, on the interface thread and
    // the shown store: for one small write that must be on disk before the window goes on
    // (the Lyrics page's save). It is a batch like the others: recorded in the undo
    // journal, durable before it is reported, shown in the status line, also for a file the
    // list hides now. Both of the file's rows are repainted. Never while work runs on the
    // runner, nor for a file the store does not hold: nothing is written then and the
    // outcome says why.
    ErrorStatus runOnFile(TrackList list, const QString& path, const BatchJob& job);

Q_SIGNALS:
    // The job has ended and both lists show its results.
    void finished();
    // A job ran through runOnFile: the journal may have a new batch.
    void ranOnFile();

private:
    ICommandContext& m_context;
    StoreJobRunner& m_runner;
};
