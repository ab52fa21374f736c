// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/EncodingRepairCommands.h"

#include "core/batch/BatchFrame.h"
#include "core/batch/EncodingRepair.h"
#include "core/naming/Notifier.h"
#include "core/settings/Settings.h"
#include "gui/commands/BatchRunner.h"
#include "gui/commands/CommandContext.h"
#include "gui/commands/StoreJobRunner.h"
#include "gui/controls/StatusDisplay.h"
#include "gui/lists/TrackListView.h"
#include "gui/preview/EncodingRepairDialog.h"

// What the search of the selected files found.
struct EncodingRepairCommands::Found {
    // The list that was shown when the command ran. Focus and the batch go back to this one, since
    // the rows were numbered in it.
    TrackListView* list = nullptr;
    // One entry for each finding, so a file can have several or none. A file whose search threw
    // has an entry with an empty finding and the error's text.
    QList<EncodingRepairRow> rows;
};

EncodingRepairCommands::EncodingRepairCommands(ICommandContext& context, StoreJobRunner& runner,
                                               BatchRunner& batches, QWidget* window)
    : CommandFamily(window), m_context(context), m_runner(runner), m_batches(batches),
      m_window(window) {}

QList<Command> EncodingRepairCommands::commands() const {
    return {Command::RepairTextEncodings};
}

void EncodingRepairCommands::run(Command) {
    TrackListView* list = m_context.shownList();
    const QList<qsizetype> selected = list->selectedRows();
    if (selected.isEmpty()) {
        m_context.statusDisplay()->begin(0);
        m_context.notifier().message(noItemsSelectedText());
        list->focusList();
        return;
    }
    // The paths are taken here: the worker gets no store.
    QList<std::pair<qsizetype, QString>> files;
    // A row is a place in the list, so elementAtRow turns it into the store's element first. The
    // row number stays with the path because the batch is started by rows.
    const TrackStore& store = m_context.store();
    for (const qsizetype row : selected)
        files.append({row, store.file(store.elementAtRow(list->list(), row)).filePath});
    // Held by both functions below: the worker fills it, and showFound reads it when the work has
    // ended.
    auto found = std::make_shared<Found>();
    found->list = list;
    m_runner.start(
        StoreJobRunner::StoreCopy::Empty,
        [found, files](TrackStore&, const ProgressCallback& progress, const CancelFlag& cancel) {
            const qsizetype total = files.size();
            // Cancel is looked at between files, so a file already begun is searched to its end.
            for (qsizetype i = 0; i < total && !cancel.isCancelled(); ++i) {
                const auto& [row, path] = files[i];
                try {
                    for (const FieldRepair& finding : findEncodingRepairs(path, {}))
                        found->rows.append({path, row, finding, {}});
                } catch (...) {
                    // A file that cannot be searched gets an entry of its own, and the loop goes
                    // on with the next file.
                    const ErrorStatus status = ErrorStatus::fromException(std::current_exception());
                    found->rows.append({path, row, {}, status.text()});
                }
                // i counts from 0, so the third of 8 files reports 3 and 3 * 100 / 8 = 37 percent.
                // Dividing first would give 0 until the last file.
                progress({i + 1, total,
                          tr("Status: Previewing %1 of %2 Files").arg(i + 1).arg(total),
                          int((i + 1) * 100 / total)});
            }
        },
        [this, found](TrackStore&) { showFound(found); });
}

void EncodingRepairCommands::showFound(const std::shared_ptr<Found>& found) {
    TrackListView* list = found->list;
    // This comes before the test for an empty result: a search cut short may have found nothing
    // yet, which says nothing about the files not reached.
    if (m_runner.isCancelled()) {
        m_context.statusDisplay()->setStatusLine(tr("Stopped"));
        list->focusList();
        return;
    }
    if (found->rows.isEmpty()) {
        m_context.notifier().message(tr("No mis-encoded text was found in the selected files."));
        list->focusList();
        return;
    }
    // open() returns at once, so the dialog has to outlive this function; WA_DeleteOnClose frees
    // it when it closes.
    auto* dialog = new EncodingRepairDialog(found->rows, m_window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::finished, this, [this, dialog, list](int result) {
        if (result != QDialog::Accepted) {
            list->focusList();
            return;
        }
        const QList<qsizetype> rows = dialog->chosenListRows();
        BatchJob job =
            repairChosenEncodingsJob(std::make_shared<const ChosenRepairs>(dialog->chosen()));
        job.preserveTimes = m_context.settings().m_preserveTime;
        m_context.statusDisplay()->begin(rows.size());
        m_batches.start(list, rows, job);
    });
    dialog->open();
    Q_EMIT shown(dialog);
}
