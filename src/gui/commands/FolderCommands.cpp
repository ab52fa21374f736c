// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/FolderCommands.h"

#include "core/batch/InterruptedBatches.h"
#include "core/batch/UndoJournal.h"
#include "core/io/PathInfo.h"
#include "core/naming/Notifier.h"
#include "core/settings/Settings.h"
#include "core/tags/FolderLoader.h"
#include "core/tags/FolderScan.h"
#include "gui/commands/CommandContext.h"
#include "gui/commands/StoreJobRunner.h"
#include "gui/controls/FolderDialog.h"
#include "gui/controls/StatusDisplay.h"
#include "gui/lists/TrackListModel.h"
#include "gui/lists/TrackListView.h"
#include "gui/pages/TagPage.h"

#include <QLoggingCategory>

// What a load found besides the files.
struct FolderCommands::LoadResult {
    LoadOutcome outcome;
    QString folder;
    QString settled; // what settling the journal's interrupted batches did, when anything
    bool onlySubfoldersHoldFiles = false; // nothing listed, and subfolders are off
};

FolderCommands::FolderCommands(ICommandContext& context, StoreJobRunner& runner, QWidget* window)
    : CommandFamily(window), m_context(context), m_runner(runner), m_window(window) {}

QList<Command> FolderCommands::commands() const {
    return {Command::OpenDirectory, Command::Refresh, Command::IncludeSubfolders};
}

void FolderCommands::run(Command command) {
    if (command == Command::Refresh) {
        refreshList();
        return;
    }
    bool& recurse = m_context.settings().m_recurse;
    if (command == Command::IncludeSubfolders) {
        recurse = !recurse;
        // The list shows what the option now says.
        if (!m_context.settings().m_currentFolder.isEmpty())
            refreshList();
        return;
    }
    FolderDialog dialog(m_window, m_context.settings().m_currentFolder, recurse);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    recurse = dialog.includeSubfolders();
    loadFolder(dialog.selectedFiles().first());
}

void FolderCommands::refreshList() {
    if (!m_context.isIdle())
        return;
    startLoad(m_context.settings().m_currentFolder);
}

void FolderCommands::loadFolder(const QString& folder) {
    if (!m_context.isIdle())
        return;
    const QString chosen = withoutTrailingSlash(folder);
    QString& current = m_context.settings().m_currentFolder;
    if (!chosen.isEmpty())
        current = chosen;
    m_context.statusDisplay()->setStatusLine(tr("Status: Finding Files..."));
    startLoad(current);
}

void FolderCommands::startLoad(const QString& folder) {
    if (!isDirectoryPath(folder)) {
        m_context.statusDisplay()->setStatusLine(tr("Status:"));
        m_context.notifier().message(
            tr("The folder \"%1\" does not exist or is not a folder.").arg(folder));
        return;
    }
    // Edits not yet written go to their files before the lists empty.
    for (TrackListView* list : m_context.lists())
        list->savePageEdits();
    Q_EMIT loadStarting();
    // Both lists and pages empty at once; the files come back when the load ends.
    const auto lists = m_context.lists();
    for (TrackListView* list : lists)
        list->beginReload();
    m_context.store().clear();
    for (TrackListView* list : lists)
        list->endReload();
    for (TrackListView* list : lists)
        list->fillPageFromSelection();

    auto result = std::make_shared<LoadResult>();
    result->folder = folder;
    const bool recurse = m_context.settings().m_recurse;
    const int reads = m_context.settings().m_readsInFlight;
    m_runner.start(
        StoreJobRunner::StoreCopy::Empty,
        [result, folder, recurse, reads](TrackStore& store, const ProgressCallback& progress,
                                         const CancelFlag& cancel) {
            // A batch that another process left cut short is settled before its files are
            // read, so that none is listed half-written.
            if (const QString journal = undoJournalFolder(); !journal.isEmpty())
                result->settled = settleReportText(settleInterruptedBatches(UndoJournal(journal)));
            LoadOptions options;
            options.recurse = recurse;
            options.readerThreads = reads;
            options.progress = progress;
            options.cancel = &cancel;
            result->outcome = loadTracks(store, folder, options);
            const LoadOutcome& outcome = result->outcome;
            if (!recurse && outcome.folderRead && !outcome.aborted && outcome.filesLoaded == 0)
                result->onlySubfoldersHoldFiles = subfoldersHoldMp3Files(folder, &cancel);
        },
        [this, result](TrackStore& store) { showLoaded(store, *result); });
}

namespace {
// Off unless asked for (QT_LOGGING_RULES="quorvel.load.info=true"): one line per finished
// load, so that a script can tell when the window shows a folder.
Q_LOGGING_CATEGORY(lcLoad, "quorvel.load", QtWarningMsg)

QString onlySubfoldersHoldFilesText() {
    return FolderCommands::tr("This folder holds no MP3 files, but its subfolders do.\nTurn on "
                              "File > Include Subfolders (or the check box in the Directory "
                              "dialog) to list them.");
}
} // namespace

void FolderCommands::showLoaded(TrackStore& store, const LoadResult& result) {
    const auto lists = m_context.lists();
    for (TrackListView* list : lists)
        list->beginReload();
    m_context.store() = std::move(store);
    for (TrackListView* list : lists) {
        list->resetSort();
        list->endReload();
    }
    const LoadOutcome& outcome = result.outcome;
    // A stopped load must not look complete: it says how far it came.
    if (outcome.aborted)
        m_context.statusDisplay()->setStatusLine(
            tr("Stopped: %L1 of %L2 Files").arg(outcome.filesLoaded).arg(outcome.filesFound));
    else if (!outcome.status.isEmpty())
        m_context.statusDisplay()->setStatusLine(outcome.status);
    m_window->setWindowTitle(tr("%1 - Quorvel Tag Editor").arg(result.folder));
    qCInfo(lcLoad).noquote() << "shows" << lists.front()->model()->rowCount() << "files of"
                             << result.folder;
    // An empty list would not say why: the files are there, one level down or more.
    if (result.onlySubfoldersHoldFiles)
        m_context.notifier().message(onlySubfoldersHoldFilesText());
    if (!result.settled.isEmpty())
        m_context.notifier().message(result.settled);
    Q_EMIT loadFinished();
}
