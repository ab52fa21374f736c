// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/BatchRunner.h"

#include "core/batch/BatchFrame.h"
#include "core/batch/BatchRefresh.h"
#include "core/naming/Notifier.h"
#include "gui/commands/CollectingNotifier.h"
#include "gui/commands/CommandContext.h"
#include "gui/commands/StoreJobRunner.h"
#include "gui/controls/StatusDisplay.h"
#include "gui/lists/TrackListModel.h"
#include "gui/lists/TrackListView.h"
#include "gui/pages/TagPage.h"

#include <optional>

// Runs batch jobs over a list's files in two ways. start() gives the runner a job on a copy of the
// store and, at its end, moves that copy into the window's store; startOnSelection() feeds it the
// selected rows. runOnFile() changes the shown store directly, so it refuses while the runner is
// busy: the running job's copy would replace the store at its end and drop the change.
BatchRunner::BatchRunner(ICommandContext& context, StoreJobRunner& runner, QObject* parent)
    : QObject(parent), m_context(context), m_runner(runner) {}

bool BatchRunner::start(TrackListView* list, const QList<qsizetype>& rows, const BatchJob& job,
                        PageAfter page) {
    const TrackList which = list->list();
    // The two callbacks outlive this call, so the outcome and the messages sit in shared pointers
    // that both of them hold.
    auto result = std::make_shared<BatchResult>();
    auto messages = std::make_shared<CollectingNotifier>();
    return m_runner.start(
        StoreJobRunner::StoreCopy::Shown,
        [which, rows, job, result, messages](TrackStore& store, const ProgressCallback& progress,
                                             const CancelFlag& cancel) {
            BatchHooks hooks;
            hooks.refresh = refreshFileRecords;
            hooks.refreshHalves = fileRecordsRefreshHalves();
            hooks.progress = progress;
            hooks.cancel = &cancel;
            hooks.notifier = messages.get();
            *result = runBatch(store, which, rows, job, hooks);
        },
        [this, list, page, result, messages](TrackStore& store) {
            // The store is replaced before the models announce new rows, so that what they read
            // then is the job's result.
            m_context.store() = std::move(store);
            for (TrackListView* each : m_context.lists())
                each->model()->allRowsChanged();
            // One failed file is enough to keep the edits: with 10 files and 1 failure the page is
            // marked, not refilled.
            if (page == PageAfter::KeepEditsOnFailure && result->failed > 0)
                m_context.pageOf(list->list())->markEditsNotWritten();
            else
                list->fillPageFromSelection();
            list->focusList();
            for (const QString& text : messages->takeSummary())
                m_context.notifier().message(text);
            Q_EMIT finished();
        });
}

ErrorStatus BatchRunner::runOnFile(TrackList list, const QString& path, const BatchJob& job) {
    TrackStore& store = m_context.store();
    qsizetype element = -1;
    // Setting element ends the loop at the first match; a path the store does not hold leaves it
    // at -1.
    for (qsizetype e = 0; e < store.elementCount() && element < 0; ++e) {
        if (store.file(e).filePath == path)
            element = e;
    }
    if (m_runner.isRunning() || element < 0) {
        ErrorStatus refused;
        refused.m_reason = m_runner.isRunning()
                               ? tr("Other work is running; nothing was written.")
                               : tr("The file is no longer loaded; nothing was written.");
        return refused;
    }
    // The file may be hidden from the list by the filter or the folder pane: the batch
    // runs over a row order of the file alone, which nothing reads before it is put back,
    // as nothing but this runs on the interface thread meanwhile.
    CollectingNotifier messages;
    std::optional<ProgressReport> last;
    BatchHooks hooks;
    hooks.refresh = refreshFileRecords;
    hooks.notifier = &messages;
    hooks.progress = [&last](const ProgressReport& report) { last = report; };
    CheckedArray<qsizetype> shown = std::move(store.rowOrder(list));
    // With one element in the order, row 0 passed to runBatch means this file: for element 57 the
    // order is {57}.
    store.rowOrder(list) = CheckedArray<qsizetype>();
    store.rowOrder(list).append(element);
    try {
        (void)runBatch(store, list, {0}, job, hooks);
    } catch (...) {
        // Without this, a throwing batch would leave the list with a single row.
        store.rowOrder(list) = std::move(shown);
        throw;
    }
    store.rowOrder(list) = std::move(shown);
    if (last)
        m_context.statusDisplay()->apply(*last);
    // Each list has its own row order, so the path is looked up once per list.
    for (TrackListView* each : m_context.lists())
        each->refreshRow(store.findRowByPath(each->list(), path));
    for (const QString& text : messages.takeSummary())
        m_context.notifier().message(text);
    Q_EMIT ranOnFile();
    return store.status(element);
}

bool BatchRunner::startOnSelection(TrackListView* list, const BatchJob& job) {
    const QList<qsizetype> rows = list->selectedRows();
    // Comes before the empty check, so that the status line also starts again at 0 when nothing is
    // selected.
    m_context.statusDisplay()->begin(rows.size());
    if (rows.isEmpty()) {
        m_context.notifier().message(noItemsSelectedText());
        list->focusList();
        return false;
    }
    // Refused while other work runs: then nothing was started.
    return start(list, rows, job);
}
