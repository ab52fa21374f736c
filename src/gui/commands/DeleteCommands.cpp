// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/DeleteCommands.h"

#include "core/batch/Trash.h"
#include "gui/commands/CollectingNotifier.h"
#include "gui/commands/CommandContext.h"
#include "gui/commands/StoreJobRunner.h"
#include "gui/controls/StatusDisplay.h"
#include "gui/lists/TrackListView.h"

#include <QMessageBox>

// Moves the selected files to the trash after a confirmation. run() checks the selection, asks,
// saves pending page edits and hands the deletion to the runner; showRemaining() then puts the
// resulting store in place and reports failures. Result and messages travel between the two
// callbacks in shared pointers, because run() has returned by then.
DeleteCommands::DeleteCommands(ICommandContext& context, StoreJobRunner& runner, QWidget* window)
    : CommandFamily(window), m_context(context), m_runner(runner), m_window(window) {}

void DeleteCommands::run(Command) {
    TrackListView* list = m_context.shownList();
    const QList<qsizetype> rows = list->selectedRows();
    if (rows.isEmpty()) {
        m_context.notifier().message(noItemsSelectedText());
        list->focusList();
        return;
    }
    // A single file is named by its path, several are only counted; %L1 writes the number in the
    // locale's form, such as 1,234 in English.
    const QString question = rows.size() == 1
                                 ? tr("Move \"%1\" to the trash?").arg(list->rowPath(rows.first()))
                                 : tr("Move these %L1 files to the trash?").arg(rows.size());
    // Cancel is the default button, so pressing Enter at once deletes nothing, and closing the box
    // counts as a refusal too.
    if (QMessageBox::question(m_window, tr("Delete File"), question,
                              QMessageBox::Yes | QMessageBox::Cancel,
                              QMessageBox::Cancel) != QMessageBox::Yes) {
        list->focusList();
        return;
    }
    // Edits not yet written go to their files before the rows go.
    for (TrackListView* each : m_context.lists())
        each->savePageEdits();

    m_context.statusDisplay()->begin(rows.size());
    auto result = std::make_shared<DeleteResult>();
    auto messages = std::make_shared<CollectingNotifier>();
    const TrackList which = list->list();
    m_runner.start(
        StoreJobRunner::StoreCopy::Shown,
        [which, rows, result, messages](TrackStore& store, const ProgressCallback& progress,
                                        const CancelFlag& cancel) {
            BatchHooks hooks;
            hooks.progress = progress;
            hooks.cancel = &cancel;
            hooks.notifier = messages.get();
            *result = deleteFilesToTrash(store, which, rows, hooks);
        },
        [this, list, result, messages](TrackStore& store) {
            showRemaining(store, list, *result);
            for (const QString& text : messages->takeSummary())
                m_context.notifier().message(text);
            Q_EMIT finished();
        });
}

void DeleteCommands::showRemaining(TrackStore& store, TrackListView* list,
                                   const DeleteResult& result) {
    // Both lists draw on the one store, so both begin their reload before it is replaced and end
    // it only afterwards; neither is left reading rows of the old store against the new one.
    const auto lists = m_context.lists();
    for (TrackListView* each : lists)
        each->beginReload();
    m_context.store() = std::move(store);
    // No file is current afterwards and the pages are empty.
    for (TrackListView* each : lists)
        each->endReload();
    for (TrackListView* each : lists)
        each->fillPageFromSelection();
    // Set after the pages are filled, so that the deletion's outcome is the last text put in the
    // status line here.
    m_context.statusDisplay()->setStatusLine(result.statusText);
    list->focusList();
    if (result.batch.failed > 0)
        m_context.notifier().message(
            tr("%L1 files could not be moved to the trash; see the Status column.")
                .arg(result.batch.failed));
}
