// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/UndoCommands.h"

#include "core/base/StatusText.h"
#include "core/batch/UndoBatch.h"
#include "core/naming/Notifier.h"
#include "core/settings/Settings.h"
#include "gui/commands/CommandContext.h"
#include "gui/commands/FolderCommands.h"
#include "gui/commands/StoreJobRunner.h"
#include "gui/commands/UndoResultDialog.h"

#include <QAbstractButton>
#include <QDir>
#include <QLocale>
#include <QMessageBox>
#include <system_error>

namespace {

// How many folders the question names before it only counts the rest.
constexpr qsizetype kNamedFolders = 3;

QString timeText(const QDateTime& time) {
    return QLocale().toString(time, QLocale::ShortFormat);
}

// Drops one trailing slash before the separators are made native: "/music/rock/" is shown as
// "/music/rock". The size check keeps the root "/" from becoming empty.
QString folderText(QString folder) {
    if (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return QDir::toNativeSeparators(folder);
}

} // namespace

UndoCommands::UndoCommands(ICommandContext& context, StoreJobRunner& runner,
                           FolderCommands& folders, QWidget* window)
    : CommandFamily(window), m_context(context), m_runner(runner), m_folders(folders),
      m_window(window) {
    // Only the folder is noted here; the target is chosen again by updateTarget(), on the runner's
    // finished signal or at the start of run(). cleanPath gives the folder one spelling, without a
    // trailing slash or "..", before it is compared with the journal's folders.
    connect(&m_folders, &FolderCommands::loadFinished, this,
            [this] { m_shownFolder = QDir::cleanPath(m_context.settings().m_currentFolder); });
    // Every piece of work may have added a batch to the journal or taken one from it.
    connect(&m_runner, &StoreJobRunner::finished, this, &UndoCommands::updateTarget);
    // Once the window has made its menus.
    QMetaObject::invokeMethod(this, &UndoCommands::updateTarget, Qt::QueuedConnection);
}

// Sets m_target, which the menu entry, hasWork() and run() all go by, to nullopt when no batch
// fits. The signal goes out even when the same batch is chosen again, as its file count may have
// changed.
void UndoCommands::updateTarget() {
    const QList<JournalBatchSummary>& batches = m_journal.update(undoJournalFolder());
    // The summaries stand oldest first, so the last one is the newest.
    if (m_shownFolder.isEmpty())
        m_target = batches.isEmpty() ? std::nullopt : std::optional(batches.last());
    else
        m_target = newestBatchTouching(batches, {m_shownFolder});
    Q_EMIT entriesChanged();
}

QString UndoCommands::entryText(Command) const {
    if (!m_target)
        return {};
    QString operation = operationText(m_target->operation);
    // A single "&" in a menu text marks the next letter as the access key and is not drawn.
    // Doubling it shows "Case & Spaces" as written and leaves the U of Undo as the only access
    // key.
    operation.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // Spelt out for one and for more, as a menu reads: "(1 file)", "(12 files)".
    const QString text = m_target->files == 1
                             ? tr("&Undo %1 (1 file)").arg(operation)
                             : tr("&Undo %1 (%L2 files)").arg(operation).arg(m_target->files);
    // Qt menus draw what follows a tab in the shortcut column.
    return text + QStringLiteral("\tCtrl+Z");
}

bool UndoCommands::hasWork(Command) const {
    return m_target.has_value();
}

QString UndoCommands::describedBatch(qint64 number, const QString& operation) const {
    // A batch without a summary in the cache is described by its number and the operation passed
    // in, since its time and file count come from the summary.
    const JournalBatchSummary* batch = m_journal.find(number);
    if (!batch)
        return tr("batch %1 (\"%2\")").arg(number).arg(operationText(operation));
    // The operation and the time go in through one arg() call, so a "%3" inside the operation's
    // text is not taken for a place to fill.
    return tr("batch %1 (\"%2\" of %3, %n file(s))", nullptr, int(batch->files))
        .arg(number)
        .arg(operationText(batch->operation), timeText(batch->time));
}

// Used both before the question, by run(), and after the work, by showResult(); both call it only
// with at least one later batch. Each later batch gets a line of its own.
QString UndoCommands::refusalText(qint64 number, const QString& operation,
                                  const QList<qint64>& later) const {
    QStringList names;
    for (const qint64 each : later)
        names.append(describedBatch(each, {}));
    return tr("\"%1\" (batch %2) is not undone: %n later batch(es) changed its files since. "
              "Undo them first:\n%3",
              nullptr, int(later.size()))
        .arg(operationText(operation))
        .arg(number)
        .arg(names.join(QLatin1Char('\n')));
}

// True only when the user chose Undo. A batch with five folders is described by the first three
// and "and 2 more folder(s)"; one without folders gets a sentence that names no place.
bool UndoCommands::confirm(const JournalBatchSummary& batch) {
    QStringList folders;
    for (qsizetype i = 0; i < batch.folders.size() && i < kNamedFolders; ++i)
        folders.append(folderText(batch.folders[i]));
    QString where = folders.join(QStringLiteral(", "));
    if (batch.folders.size() > kNamedFolders)
        where += tr(" and %n more folder(s)", nullptr, int(batch.folders.size() - kNamedFolders));
    QString text =
        tr("Undo \"%1\" of %2?").arg(operationText(batch.operation), timeText(batch.time));
    const int files = int(batch.files);
    text += QStringLiteral("\n\n") +
            (where.isEmpty()
                 ? tr("%n file(s) will be put back as they were before it.", nullptr, files)
                 : tr("%n file(s) in %1 will be put back as they were before it.", nullptr, files)
                       .arg(where));
    QMessageBox box(QMessageBox::Question, tr("Undo"), text, QMessageBox::Yes | QMessageBox::Cancel,
                    m_window);
    // Enter must not start the undo by accident, so it has to be chosen on purpose.
    box.setDefaultButton(QMessageBox::Cancel);
    box.button(QMessageBox::Yes)->setText(tr("&Undo"));
    box.button(QMessageBox::Yes)->setAccessibleName(tr("Undo the batch"));
    box.button(QMessageBox::Cancel)->setAccessibleName(tr("Keep the files as they are"));
    return box.exec() == QMessageBox::Yes;
}

// Checks what can be known beforehand, asks, then hands the work to the runner. Each check that
// fails gives one message and changes nothing. The checks come before the question, so that the
// user is not asked about a batch that would be refused.
void UndoCommands::run(Command) {
    // The menu entry may date from an earlier look at the journal, so the target is chosen again
    // before it is acted on.
    updateTarget();
    if (!m_target) {
        m_context.notifier().message(tr("There is nothing to undo."));
        return;
    }
    // A copy, because confirm() runs an event loop in which updateTarget() may replace m_target.
    // The batch that is undone must be the one the question named.
    const JournalBatchSummary batch = *m_target;
    if (batch.running) {
        m_context.notifier().message(
            tr("The last batch is still running; it can be undone once it ends."));
        return;
    }
    // All batches are searched, not only those of the shown folder: a later batch that worked
    // elsewhere counts too if it changed files of this one.
    const QList<qint64> later = batchesTouchingSince(m_journal.batches(), batch.number);
    if (!later.isEmpty()) {
        m_context.notifier().message(refusalText(batch.number, batch.operation, later));
        return;
    }
    if (!confirm(batch))
        return;
    const QString folder = undoJournalFolder();
    // Shared by both functions below: the first fills the report, the second shows it, and it has
    // to live on after run() has returned.
    auto report = std::make_shared<UndoReport>();
    // Neither function uses the store it is given, so the job asks for an empty one.
    m_runner.start(
        StoreJobRunner::StoreCopy::Empty,
        [report, folder, number = batch.number](TrackStore&, const ProgressCallback&,
                                                const CancelFlag& cancel) {
            // The job opens a journal of its own from the folder's path and leaves m_journal,
            // which belongs to the window's side, alone.
            UndoJournal journal(folder);
            *report = undoBatch(journal, number, &cancel);
        },
        [this, report](TrackStore&) {
            // The dialog is opened without waiting for it to close, so the list is refreshed right
            // after, while the result is still on screen.
            showResult(*report);
            // The undone files may have other names, folders and tags: the lists read them
            // anew.
            if (!report->undone.isEmpty())
                m_folders.refreshList();
        });
}

// Repeats the outcomes run() has already checked for, because the journal may have changed between
// the question and the job. The first two end in a message; the others open the dialog, a refusal
// because of later batches included.
void UndoCommands::showResult(const UndoReport& report) {
    if (!report.found) {
        m_context.notifier().message(tr("There is nothing to undo."));
        return;
    }
    if (report.running) {
        m_context.notifier().message(
            tr("The last batch is still running; it can be undone once it ends."));
        return;
    }
    QString headline;
    if (!report.touchedSince.isEmpty()) {
        headline = refusalText(report.number, report.operation, report.touchedSince);
    } else {
        headline = tr("Undo of \"%1\": %n file(s) put back.", nullptr, int(report.undone.size()))
                       .arg(operationText(report.operation));
        if (!report.refused.isEmpty())
            headline += QLatin1Char(' ') +
                        tr("%n file(s) left as they are.", nullptr, int(report.refused.size()));
        // A stop comes before a sync error: when both happened only the stop is told, and both
        // texts lead to running Undo again.
        if (report.cancelled)
            headline +=
                QLatin1Char('\n') + tr("The undo was stopped; run it again to undo the rest.");
        else if (report.syncError != 0)
            headline +=
                QLatin1Char('\n') +
                tr("What was put back could not be made durable (%1); the batch stays in the "
                   "journal, so run Undo again.")
                    .arg(QString::fromStdString(std::generic_category().message(report.syncError)));
    }
    // Files put back come first, then the refused ones, each group in the report's order.
    QStringList lines;
    for (const QString& path : report.undone)
        lines.append(tr("Put back: %1").arg(path));
    for (const QString& refused : report.refused)
        lines.append(tr("Not undone: %1").arg(refused));
    // open() returns at once, so the dialog is made on the heap and deletes itself when closed.
    auto* dialog = new UndoResultDialog(headline, lines, m_window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}
