// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/TagCommands.h"

#include "core/batch/BatchCommands.h"
#include "core/batch/BatchRefresh.h"
#include "core/batch/NamingOperations.h"
#include "core/batch/TagWriter.h"
#include "core/naming/Notifier.h"
#include "core/settings/Settings.h"
#include "gui/commands/BatchRunner.h"
#include "gui/commands/CollectingNotifier.h"
#include "gui/commands/CommandContext.h"
#include "gui/commands/FormatCommands.h"
#include "gui/controls/StatusDisplay.h"
#include "gui/lists/TrackListView.h"
#include "gui/pages/TagPage.h"
#include "gui/preview/PreviewRunner.h"

namespace {

// The path and status of the first file that failed, and how many others did.
QString failureText(const TrackStore& store, TrackList list, const QList<qsizetype>& rows) {
    // Stays empty when no file failed.
    QString first;
    qsizetype failed = 0;
    for (qsizetype row : rows) {
        // Rows are positions in one list, while statuses and files are stored by element, so each
        // row is translated first.
        const qsizetype element = store.elementAtRow(list, row);
        if (store.status(element).isOk())
            continue;
        // Each failure raises the count, but only the first one supplies the text.
        if (failed++ == 0)
            first =
                store.file(element).filePath + QStringLiteral("\n") + store.status(element).text();
    }
    // The first failure is already named, so three failures read "and 2 more files".
    if (failed > 1)
        first += TagCommands::tr("\n(and %1 more files; see the Status column)").arg(failed - 1);
    return first;
}

} // namespace

TagCommands::TagCommands(ICommandContext& context, BatchRunner& batches,
                         const FormatCommands& formats, QObject* parent)
    : CommandFamily(parent), m_context(context), m_batches(batches), m_formats(formats) {
    // Every list is connected, and the signal names its list, so a save works on the list it came
    // from and not on the one shown.
    for (TrackListView* list : m_context.lists())
        connect(list, &TrackListView::saveEditedFiles, this, &TagCommands::saveEditedFiles);
}

QList<Command> TagCommands::commands() const {
    return {Command::WriteTags,       Command::CorrectCase,    Command::EmptyFields,
            Command::SelectAllFields, Command::SelectNoFields, Command::InvertFields};
}

void TagCommands::run(Command command) {
    // Handled before the page is looked up, because writeTags() has its own answer for tabs
    // without tag fields.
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

// Only the ticked values are tested, against the rules of the tag side they go to. An empty result
// means that they may be written.
QString TagCommands::refusal(const FieldWriteInput& input) const {
    return fieldWriteProblem(input.side, selectedWrites(input.values, input.ticked))
        .value_or(QString());
}

void TagCommands::writeTags() {
    // Tabs 0 and 1 hold the tag fields; for later tabs the signal leaves the work to whoever is
    // connected.
    if (m_context.currentTab() > 1) {
        Q_EMIT writeTagsOnLyricsOrPicture();
        return;
    }
    // Must come before writeInput() below, so that the input is built after the pages have stored
    // their fields.
    for (TagPage* page : m_context.pages())
        page->storeFields();
    TrackListView* list = m_context.shownList();
    const QList<qsizetype> rows = list->selectedRows();
    const bool useFile = m_formats.isInUse(FormatKind::Filename);
    const bool useDir = m_formats.isInUse(FormatKind::Directory);

    const FieldWriteInput input = m_context.shownPage()->writeInput();
    // A refusal ends the command before the status display is reset or any file is touched.
    if (const QString reason = refusal(input); !reason.isEmpty()) {
        m_context.notifier().message(reason);
        return;
    }
    // The plain job writes the page's values to all rows. It is replaced below when a file name or
    // folder format is in use, and that job carries the page's input along.
    BatchJob job = massTagJob(input);
    FormatTagInput formats;
    if (useFile || useDir) {
        formats.page = input;
        formats.useFileFormat = useFile;
        formats.useDirFormat = useDir;
        formats.fileFormat = m_formats.filenameFormat();
        formats.dirFormat = m_formats.dirFormat();
        job = formatTagJob(formats);
    }
    // Has to follow the choice above, since assigning the format job replaces the whole job.
    job.preserveTimes = m_context.settings().m_preserveTime;
    m_context.statusDisplay()->begin(rows.size());
    if (rows.isEmpty()) {
        m_context.notifier().message(noItemsSelectedText());
        list->focusList();
        return;
    }
    // Only format jobs are previewed, and only with a preview runner set and the setting on;
    // otherwise the batch starts directly.
    if ((useFile || useDir) && m_preview && m_context.settings().m_preview) {
        // Everything is captured by value, so the function can still build the job after this
        // method has returned.
        auto formatJob = [formats, preserve = job.preserveTimes](bool dryRun) {
            BatchJob j = formatTagJob(formats, dryRun);
            j.preserveTimes = preserve;
            return j;
        };
        // The last member runs writeTags() from the start, so fields, formats, settings and
        // selection are read afresh.
        m_preview->start(list, rows, {tr("Write Tags"), false, formatJob, [this] { writeTags(); }});
        return;
    }
    m_batches.start(list, rows, job, BatchRunner::PageAfter::KeepEditsOnFailure);
}

void TagCommands::saveEditedFiles(TrackList list, const QStringList& paths) {
    // The code below writes to the shown store directly, which must not happen while other work is
    // running.
    if (!m_context.isIdle())
        return;
    // The page that belongs to the given list, which need not be the shown one.
    TagPage* page = m_context.pageOf(list);
    page->storeFields();
    const FieldWriteInput input = page->writeInput();
    TrackStore& store = m_context.store();
    QList<qsizetype> rows;
    for (const QString& path : paths) {
        // A path without a row in this list is skipped.
        if (const qsizetype row = store.findRowByPath(list, path); row >= 0)
            rows.append(row);
    }
    if (const QString reason = refusal(input); !reason.isEmpty()) {
        // The reason is put on each file's status as well as in the message, so the rows can show
        // it after the refresh at the end.
        for (qsizetype row : rows)
            store.status(store.elementAtRow(list, row)).m_reason = reason;
        m_context.notifier().message(reason);
    } else {
        BatchJob job = massTagJob(input);
        job.preserveTimes = m_context.settings().m_preserveTime;
        // Collects the messages during the batch, so they are shown together once it has ended.
        CollectingNotifier messages;
        BatchHooks hooks;
        hooks.refresh = refreshFileRecords;
        hooks.refreshHalves = fileRecordsRefreshHalves();
        hooks.notifier = &messages;
        // A few files at most, as the user selected them by hand: written here and now.
        const BatchResult result = runBatch(store, list, rows, job, hooks);
        for (const QString& text : messages.takeSummary())
            m_context.notifier().message(text);
        // The failure text is read from the statuses, so it has to follow the batch.
        if (result.failed > 0)
            m_context.notifier().message(failureText(store, list, rows));
    }
    // Runs after a refusal as well as after a write, since both change what the rows show.
    for (const QString& path : paths)
        refreshBothRows(path);
}

// The same file can stand at different rows in the lists, so its row is looked up by path for each
// one.
void TagCommands::refreshBothRows(const QString& path) {
    for (TrackListView* list : m_context.lists())
        list->refreshRow(m_context.store().findRowByPath(list->list(), path));
}
