#include "gui/commands/TagCommands.h"

#include "core/batch/BatchCommands.h"
#include "core/batch/BatchRefresh.h"
#include "core/batch/NamingOperations.h"
#include "core/naming/Notifier.h"
#include "core/settings/Settings.h"
#include "core/tags/PreserveTimes.h"
#include "gui/commands/BatchRunner.h"
#include "gui/commands/CommandContext.h"
#include "gui/commands/FormatCommands.h"
#include "gui/controls/StatusDisplay.h"
#include "gui/lists/TrackListView.h"
#include "gui/pages/TagPage.h"

TagCommands::TagCommands(ICommandContext& context, BatchRunner& batches,
                         const FormatCommands& formats, QObject* parent)
    : CommandFamily(parent), m_context(context), m_batches(batches), m_formats(formats) {
    for (TrackListView* list : m_context.lists())
        connect(list, &TrackListView::saveEditedRow, this, &TagCommands::saveEditedRow);
}

QList<Command> TagCommands::commands() const {
    return {Command::WriteTags,       Command::CorrectCase,    Command::EmptyFields,
            Command::SelectAllFields, Command::SelectNoFields, Command::InvertFields};
}

void TagCommands::run(Command command) {
    if (command == Command::WriteTags) {
        writeTags();
        return;
    }
    TagPage* page = m_context.shownPage();
    if (!page)
        return;
    switch (command) {
    case Command::CorrectCase:
        page->correctCaseOfFields();
        return;
    case Command::EmptyFields:
        page->emptyFields();
        return;
    case Command::SelectAllFields:
        page->setAllFieldChecks(true);
        return;
    case Command::SelectNoFields:
        page->setAllFieldChecks(false);
        return;
    case Command::InvertFields:
        page->invertFieldChecks();
        return;
    default:
        return;
    }
}

void TagCommands::writeTags() {
    if (!m_context.isIdle())
        return;
    if (m_context.currentTab() > 1) {
        Q_EMIT writeTagsOnLyricsOrPicture();
        return;
    }
    for (TagPage* page : m_context.pages())
        page->storeFields();
    TrackListView* list = m_context.shownList();
    const QList<qsizetype> rows = list->selectedRows();
    const bool useFile = m_formats.isInUse(FormatKind::Filename);
    const bool useDir = m_formats.isInUse(FormatKind::Directory);

    const FieldWriteInput input = m_context.shownPage()->writeInput();
    BatchJob job = massTagJob(input);
    if (useFile || useDir) {
        FormatTagInput formats;
        formats.page = input;
        formats.useFileFormat = useFile;
        formats.useDirFormat = useDir;
        formats.fileFormat = m_formats.filenameFormat();
        formats.dirFormat = m_formats.dirFormat();
        job = formatTagJob(formats);
    }
    job.preserveTimes = m_context.settings().m_preserveTime;
    m_context.statusDisplay()->begin(rows.size());
    if (rows.isEmpty()) {
        m_context.notifier().message(noItemsSelectedText());
        list->focusList();
        m_context.shownPage()->m_ignoreChanges = true;
        return;
    }
    m_batches.start(list, rows, job);
}

void TagCommands::saveEditedRow(TrackList list, qsizetype row) {
    if (list == TrackList::Id3v2 && m_context.currentTab() != 1)
        return;
    if (!m_context.isIdle())
        return;
    TagPage* page = m_context.pageOf(list);
    page->storeFields();
    TrackStore& store = m_context.store();
    const qsizetype element = store.elementAtRow(list, row);
    const QString path = store.m_files[element].filePath;
    try {
        store.m_statuses[element] = ErrorStatus();
        PreserveTimes times(path, m_context.settings().m_preserveTime);
        writeFileFields(path, page->writeInput());
        times.restore();
        refreshFileRecords(store, element);
    } catch (...) {
        const ErrorStatus status = ErrorStatus::fromException(std::current_exception());
        store.m_statuses[element] = status;
        m_context.notifier().message(path + QStringLiteral("\n") + status.text());
    }
    refreshBothRows(path);
}

void TagCommands::refreshBothRows(const QString& path) {
    for (TrackListView* list : m_context.lists())
        list->refreshRow(m_context.store().findRowByPath(list->list(), path));
}
