#include "gui/commands/BatchRunner.h"

#include "core/batch/BatchFrame.h"
#include "core/batch/BatchRefresh.h"
#include "core/naming/Notifier.h"
#include "gui/commands/BackgroundRun.h"
#include "gui/commands/CollectingNotifier.h"
#include "gui/commands/CommandContext.h"
#include "gui/controls/StatusDisplay.h"
#include "gui/lists/TrackListModel.h"
#include "gui/lists/TrackListView.h"
#include "gui/pages/TagPage.h"

// What a running job works on and produces; taken over when it ends.
struct BatchRunner::Pending {
    TrackStore store;
    BatchResult result;
    CollectingNotifier messages;
    TrackListView* list = nullptr;
    PageAfter page = PageAfter::Refill;
};

BatchRunner::BatchRunner(ICommandContext& context, BackgroundRun& run, QObject* parent)
    : QObject(parent), m_context(context), m_run(run) {}

BatchRunner::~BatchRunner() = default;

void BatchRunner::start(TrackListView* list, const QList<qsizetype>& rows, const BatchJob& job,
                        PageAfter page) {
    m_context.setBusy(true);
    auto pending = std::make_shared<Pending>();
    m_pending = pending;
    pending->store = m_context.store(); // shares the arrays until the job changes them
    pending->list = list;
    pending->page = page;
    const TrackList which = list->list();
    connect(&m_run, &BackgroundRun::finished, this, &BatchRunner::onFinished,
            Qt::SingleShotConnection);
    m_run.start(
        [pending, which, rows, job](const ProgressCallback& progress, const CancelFlag& cancel) {
            BatchHooks hooks;
            hooks.refresh = refreshFileRecords;
            hooks.progress = progress;
            hooks.cancel = &cancel;
            hooks.notifier = &pending->messages;
            pending->result = runBatch(pending->store, which, rows, job, hooks);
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

void BatchRunner::onFinished() {
    std::shared_ptr<Pending> pending = std::move(m_pending);
    m_context.store() = std::move(pending->store);
    for (TrackListView* list : m_context.lists())
        list->model()->allRowsChanged();
    TrackListView* list = pending->list;
    if (pending->page == PageAfter::KeepEditsOnFailure && pending->result.failed > 0)
        m_context.pageOf(list->list())->markEditsNotWritten();
    else
        list->fillPageFromSelection();
    m_context.setBusy(false);
    list->focusList();
    for (const QString& text : pending->messages.takeSummary())
        m_context.notifier().message(text);
    Q_EMIT finished();
}
