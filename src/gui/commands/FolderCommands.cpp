#include "gui/commands/FolderCommands.h"

#include "core/settings/Settings.h"
#include "core/tags/FolderLoader.h"
#include "core/tags/FolderScan.h"
#include "gui/commands/BackgroundRun.h"
#include "gui/commands/CommandContext.h"
#include "gui/controls/StatusDisplay.h"
#include "gui/lists/TrackListView.h"
#include "gui/pages/TagPage.h"

#include <QFileDialog>

struct FolderCommands::Pending {
    TrackStore store;
    LoadOutcome outcome;
};

FolderCommands::FolderCommands(ICommandContext& context, BackgroundRun& run, QWidget* window)
    : CommandFamily(window), m_context(context), m_run(run), m_window(window) {}

FolderCommands::~FolderCommands() = default;

QList<Command> FolderCommands::commands() const {
    return {Command::OpenDirectory, Command::Refresh};
}

void FolderCommands::run(Command command) {
    if (command == Command::Refresh) {
        refreshList();
        return;
    }
    const QString folder = QFileDialog::getExistingDirectory(m_window, QStringLiteral("Directory"),
                                                             m_context.settings().m_currentFolder);
    if (!folder.isEmpty())
        loadFolder(folder);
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
    m_context.statusDisplay()->setStatusLine(QStringLiteral("Status: Finding Files..."));
    startLoad(current);
}

void FolderCommands::stopLoad() {
    if (m_loading)
        m_run.cancel();
}

void FolderCommands::startLoad(const QString& folder) {
    // Edits not yet written go to their files before the lists empty.
    for (TrackListView* list : m_context.lists())
        list->savePageEdits();
    m_context.setBusy(true);
    m_loading = true;
    // Both lists and pages empty at once; the files come back when the load ends.
    const auto lists = m_context.lists();
    for (TrackListView* list : lists)
        list->beginReload();
    m_context.store().clear();
    for (TrackListView* list : lists)
        list->endReload();
    for (TrackListView* list : lists)
        list->fillPageFromSelection();

    auto pending = std::make_shared<Pending>();
    m_pending = pending;
    const bool recurse = m_context.settings().m_recurse;
    connect(&m_run, &BackgroundRun::finished, this, &FolderCommands::onLoadFinished,
            Qt::SingleShotConnection);
    m_run.start(
        [pending, folder, recurse](const ProgressCallback& progress, const CancelFlag& cancel) {
            LoadOptions options;
            options.recurse = recurse;
            options.progress = progress;
            options.cancel = &cancel;
            pending->outcome = loadTracks(pending->store, folder, options);
        });
}

void FolderCommands::onLoadFinished() {
    std::shared_ptr<Pending> pending = std::move(m_pending);
    const auto lists = m_context.lists();
    for (TrackListView* list : lists)
        list->beginReload();
    m_context.store() = std::move(pending->store);
    for (TrackListView* list : lists) {
        list->resetSort();
        list->endReload();
    }
    if (!pending->outcome.status.isEmpty())
        m_context.statusDisplay()->setStatusLine(pending->outcome.status);
    m_loading = false;
    m_context.setBusy(false);
    Q_EMIT loadFinished();
}
