/*
 * Deletes in two halves joined by one shared Pending. run() checks the selection, asks the user
 * and gives the worker a copy of the track store to work on, so the context's store stays
 * untouched meanwhile. When the run ends, onFinished() moves the changed copy back while the lists
 * are in reload, then reports. The context is busy from before the copy is taken until the new
 * store is in place.
 */
#include "gui/commands/DeleteCommands.h"

#include "core/batch/Trash.h"
#include "gui/commands/BackgroundRun.h"
#include "gui/commands/CollectingNotifier.h"
#include "gui/commands/CommandContext.h"
#include "gui/controls/StatusDisplay.h"
#include "gui/lists/TrackListView.h"

#include <QMessageBox>

// What a running delete works on; taken over when it ends.
struct DeleteCommands::Pending {
    TrackStore store;
    DeleteResult result;
    CollectingNotifier messages;
    TrackListView* list = nullptr;
};

DeleteCommands::DeleteCommands(ICommandContext& context, BackgroundRun& run, QWidget* window)
    : CommandFamily(window), m_context(context), m_run(run), m_window(window) {}

DeleteCommands::~DeleteCommands() = default;

void DeleteCommands::run(Command) {
    if (!m_context.isIdle())
        return;
    TrackListView* list = m_context.shownList();
    const QList<qsizetype> rows = list->selectedRows();
    if (rows.isEmpty()) {
        m_context.notifier().message(noItemsSelectedText());
        list->focusList();
        return;
    }
    const QString question =
        rows.size() == 1
            ? QStringLiteral("Move \"%1\" to the trash?").arg(list->rowPath(rows.first()))
            : QStringLiteral("Move these %L1 files to the trash?").arg(rows.size());
    // Cancel is the default button, and closing the box gives a value other than Yes, so a stray
    // Enter or Esc deletes nothing.
    if (QMessageBox::question(m_window, QStringLiteral("Delete File"), question,
                              QMessageBox::Yes | QMessageBox::Cancel,
                              QMessageBox::Cancel) != QMessageBox::Yes) {
        list->focusList();
        return;
    }
    // Edits not yet written go to their files before the rows go.
    for (TrackListView* each : m_context.lists())
        each->savePageEdits();

    m_context.setBusy(true);
    m_context.statusDisplay()->begin(rows.size());
    auto pending = std::make_shared<Pending>();
    m_pending = pending;
    // Copied after savePageEdits(), so that whatever the saving changes in the store is in the
    // worker's copy too.
    pending->store = m_context.store();
    pending->list = list;
    const TrackList which = list->list();
    // Connected before the start so that the end cannot be missed, and for one shot so that a
    // later run on the same object does not call onFinished() again.
    connect(&m_run, &BackgroundRun::finished, this, &DeleteCommands::onFinished,
            Qt::SingleShotConnection);
    // The lambda owns a share of Pending and captures no `this`, so the data it writes to stays
    // alive while it runs.
    m_run.start([pending, which, rows](const ProgressCallback& progress, const CancelFlag& cancel) {
        BatchHooks hooks;
        hooks.progress = progress;
        hooks.cancel = &cancel;
        hooks.notifier = &pending->messages;
        pending->result = deleteFilesToTrash(pending->store, which, rows, hooks);
    });
}

void DeleteCommands::onFinished() {
    std::shared_ptr<Pending> pending = std::move(m_pending);
    const auto lists = m_context.lists();
    for (TrackListView* list : lists)
        list->beginReload();
    m_context.store() = std::move(pending->store);
    // No file is current afterwards and the pages are empty.
    for (TrackListView* list : lists)
        list->endReload();
    // Pages are filled in a loop of their own, once every list has ended its reload.
    for (TrackListView* list : lists)
        list->fillPageFromSelection();
    m_context.statusDisplay()->setStatusLine(pending->result.statusText);
    // Idle again before the messages and finished(), so that what follows them can start a new
    // command.
    m_context.setBusy(false);
    pending->list->focusList();
    for (const QString& text : pending->messages.takeSummary())
        m_context.notifier().message(text);
    if (pending->result.batch.failed > 0)
        m_context.notifier().message(
            QStringLiteral("%L1 files could not be moved to the trash; see the Status column.")
                .arg(pending->result.batch.failed));
    Q_EMIT finished();
}
