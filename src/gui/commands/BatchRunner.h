// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
    void start(TrackListView* list, const QList<qsizetype>& rows, const BatchJob& job,
               PageAfter page = PageAfter::Refill);
    // Starts the job over the list's selected rows, with the status line counting them;
    // with none selected says so and gives the list the focus. False when nothing started.
    bool startOnSelection(TrackListView* list, const BatchJob& job);

Q_SIGNALS:
    // The job has ended and both lists show its results.
    void finished();

private:
    ICommandContext& m_context;
    StoreJobRunner& m_runner;
};
