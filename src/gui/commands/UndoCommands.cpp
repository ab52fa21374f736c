/*
 * Undoes the last batch on a background run and reports the result. run() marks the context busy
 * and starts the worker, which fills a shared Pending; onFinished() then clears the busy state,
 * shows the report and reloads the list if anything was undone.
 */
#include "gui/commands/UndoCommands.h"

#include "core/batch/UndoBatch.h"
#include "core/naming/Notifier.h"
#include "gui/commands/BackgroundRun.h"
#include "gui/commands/CommandContext.h"
#include "gui/commands/FolderCommands.h"

// Shared by the worker function and this object, so the report lives until both have let go of it.
struct UndoCommands::Pending {
    UndoReport report;
};

UndoCommands::UndoCommands(ICommandContext& context, BackgroundRun& run, FolderCommands& folders,
                           QObject* parent)
    : CommandFamily(parent), m_context(context), m_run(run), m_folders(folders) {}

UndoCommands::~UndoCommands() = default;

void UndoCommands::run(Command) {
    if (!m_context.isIdle())
        return;
    const QString folder = undoJournalFolder();
    if (folder.isEmpty()) {
        m_context.notifier().message(undoReportText(UndoReport()));
        return;
    }
    m_context.setBusy(true);
    auto pending = std::make_shared<Pending>();
    m_pending = pending;
    // Connected before the start so the end cannot be missed, and for one signal only: a later run
    // by someone else would find m_pending empty.
    connect(&m_run, &BackgroundRun::finished, this, &UndoCommands::onFinished,
            Qt::SingleShotConnection);
    m_run.start([pending, folder](const ProgressCallback&, const CancelFlag& cancel) {
        UndoJournal journal(folder);
        pending->report = undoLastBatch(journal, &cancel);
    });
}

void UndoCommands::onFinished() {
    const std::shared_ptr<Pending> pending = std::move(m_pending);
    m_context.setBusy(false);
    m_context.notifier().message(undoReportText(pending->report));
    // The undone files may have other names, folders and tags: the lists read them anew.
    if (!pending->report.undone.isEmpty())
        m_folders.refreshList();
}
