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

BatchRunner::BatchRunner(ICommandContext& context, StoreJobRunner& runner, QObject* parent)
    : QObject(parent), m_context(context), m_runner(runner) {}

void BatchRunner::start(TrackListView* list, const QList<qsizetype>& rows, const BatchJob& job,
                        PageAfter page) {
    const TrackList which = list->list();
    auto result = std::make_shared<BatchResult>();
    auto messages = std::make_shared<CollectingNotifier>();
    m_runner.start(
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
            m_context.store() = std::move(store);
            for (TrackListView* each : m_context.lists())
                each->model()->allRowsChanged();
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

bool BatchRunner::startOnSelection(TrackListView* list, const BatchJob& job) {
    const QList<qsizetype> rows = list->selectedRows();
    m_context.statusDisplay()->begin(rows.size());
    if (rows.isEmpty()) {
        m_context.notifier().message(noItemsSelectedText());
        list->focusList();
        return false;
    }
    start(list, rows, job);
    return true;
}
