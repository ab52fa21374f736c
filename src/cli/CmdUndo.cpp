// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliCommand.h"
#include "cli/CliHelp.h"
#include "cli/CliJournal.h"
#include "cli/CliOptions.h"
#include "cli/CliText.h"
#include "cli/Interrupt.h"
#include "core/base/StatusText.h"
#include "core/batch/JournalBatches.h"
#include "core/batch/UndoBatch.h"
#include "core/io/PathInfo.h"

#include <QCoreApplication>

namespace {

// Lists the batches of the undo journal or undoes one of them. runUndo checks the options, makes
// the paths absolute, settles and opens the journal, and reads only as many batch summaries as the
// call needs. It then either prints the list or chooses one batch: by number, by the paths it
// touched, or the newest. The chosen batch is announced, undone while signals are caught, and
// reported. Summaries are kept oldest first, which both the list and the choice of the newest rely
// on.
int usage(CliContext& context, const QString& error) {
    std::fprintf(
        context.err, "quorvel-cli undo: %s\n%s\n", qPrintable(error),
        qPrintable(cliUsageLine(cliSynopsisText(*findCliCommand(QStringLiteral("undo"))))));
    return kExitUsage;
}

// A folder as the user gives it: without the "/" at its end (but "/" itself).
QString folderText(const QString& folder) {
    // "/music/" is shown as "/music"; the size test keeps "/" from becoming an empty text.
    return cliPathText(folder.size() > 1 && folder.endsWith(QLatin1Char('/')) ? folder.chopped(1)
                                                                              : folder);
}

QString timeText(const JournalBatchSummary& batch) {
    return batch.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// "Batch 7: "Mass Tagged" of 2027-01-02 10:15:00, 12 file(s) in /music/a, /music/b".
QString describedBatch(const JournalBatchSummary& batch) {
    QStringList folders;
    for (const QString& folder : batch.folders)
        folders.append(folderText(folder));
    QString text = QCoreApplication::translate("CmdUndo", "batch %1: \"%2\" of %3, %4 file(s)")
                       .arg(batch.number)
                       .arg(cliPathText(operationText(batch.operation)), timeText(batch))
                       .arg(batch.files);
    // A batch without folders ends after the file count.
    if (!folders.isEmpty())
        text += QCoreApplication::translate("CmdUndo", " in %1")
                    .arg(folders.join(QStringLiteral(", ")));
    return text;
}

// One line per batch, newest first: number, time, command, files, then its folders.
void printList(CliContext& context, const QList<JournalBatchSummary>& batches,
               const QStringList& paths) {
    std::fputs("Batch\tTime\tCommand\tFiles\tFolders\n", context.out);
    for (auto batch = batches.crbegin(); batch != batches.crend(); ++batch) {
        // Paths only narrow the list; without them each batch is shown.
        if (!paths.isEmpty() && !batchTouches(*batch, paths))
            continue;
        QString line = QStringLiteral("%1\t%2\t%3\t%4")
                           .arg(batch->number)
                           .arg(timeText(*batch), cliPathText(batch->operation))
                           .arg(batch->files);
        // The mark joins the file count without a tab, so the folders still begin in the fifth
        // column.
        if (batch->running)
            line += QStringLiteral(" (running)");
        for (const QString& folder : batch->folders)
            line += QLatin1Char('\t') + folderText(folder);
        std::fprintf(context.out, "%s\n", qPrintable(line));
    }
}

int runUndo(CliContext& context) {
    CliOptions options;
    options.add(QStringLiteral("journal"), CliOptions::Kind::Value)
        .add(QStringLiteral("list"), CliOptions::Kind::Flag)
        .add(QStringLiteral("batch"), CliOptions::Kind::Value);
    if (!options.parse(context.args))
        return usage(context, options.error());
    const bool list = options.isSet(QStringLiteral("list"));
    const bool picked = options.isSet(QStringLiteral("batch"));
    if (list && picked)
        return usage(context,
                     QCoreApplication::translate("CmdUndo", "give --list or --batch, not both"));
    if (picked && !options.paths().isEmpty())
        return usage(context, QCoreApplication::translate("CmdUndo", "--batch takes no paths"));
    bool isNumber = false;
    // Both results count only when picked is set. "abc" then fails on isNumber, "0" and "-3" on
    // the sign.
    const qint64 number = options.value(QStringLiteral("batch")).toLongLong(&isNumber);
    if (picked && (!isNumber || number <= 0))
        return usage(context, QCoreApplication::translate(
                                  "CmdUndo", "--batch takes a batch number, as --list shows it"));
    QStringList paths;
    // A relative path means something only in the current folder, so it is made absolute before it
    // is compared with the batches.
    for (const QString& given : options.paths())
        paths.append(absolutePathOf(given));

    const QString folder = cliJournalFolder(options);
    settleCliJournal(folder, context.err);
    UndoJournal journal(folder);
    // Without paths or a number only the newest batch counts.
    QList<JournalBatchSummary> batches;
    // An empty folder name gives no files, and so no batches.
    const QStringList files = folder.isEmpty() ? QStringList() : journal.batchFiles();
    // Summing up the whole journal is needed only to list or to search it; otherwise the last file
    // is enough.
    if (!files.isEmpty() && (list || picked || !paths.isEmpty()))
        batches = summarizeJournal(journal);
    else if (!files.isEmpty())
        batches.append(summarizeJournalBatch(files.last()));
    if (list) {
        printList(context, batches, paths);
        return kExitOk;
    }
    // A number that is not found is a failure, but paths that no batch touched leave this empty
    // and end as nothing to undo.
    std::optional<JournalBatchSummary> chosen;
    if (picked) {
        for (const JournalBatchSummary& batch : batches) {
            if (batch.number == number)
                chosen = batch;
        }
        if (!chosen) {
            std::fprintf(context.err, "quorvel-cli undo: %s\n",
                         qPrintable(QCoreApplication::translate(
                                        "CmdUndo", "the undo journal holds no batch %1")
                                        .arg(number)));
            return kExitFailures;
        }
    } else if (!paths.isEmpty()) {
        chosen = newestBatchTouching(batches, paths);
    } else if (!batches.isEmpty()) {
        chosen = batches.last();
    }
    // Nothing to undo is no failure.
    if (!chosen) {
        std::fprintf(context.out, "%s\n", qPrintable(undoReportText(UndoReport())));
        return kExitOk;
    }
    std::fprintf(
        context.out, "%s\n",
        qPrintable(
            QCoreApplication::translate("CmdUndo", "Undoing %1").arg(describedBatch(*chosen))));
    // The stream may be buffered; flushing shows the announcement before the undo starts, not
    // after it.
    std::fflush(context.out);

    CancelFlag cancel;
    UndoReport report;
    {
        // The inner block ends the guard right after the undo, so a signal during the report below
        // acts as it did before.
        InterruptGuard interrupt(cancel);
        report = undoBatch(journal, chosen->number, &cancel);
    }
    for (const QString& line : report.undone)
        std::fprintf(context.out, "OK %s\n", qPrintable(line));
    // A refused file or batch, a running batch or a stop is a failure.
    const bool ok = !report.found || report.succeeded();
    // A batch no longer found counts as ok, like nothing to undo; a failure puts the final text on
    // err instead of out.
    std::fprintf(ok ? context.out : context.err, "%s\n", qPrintable(undoReportText(report)));
    return ok ? kExitOk : kExitFailures;
}

} // namespace

QUORVEL_CLI_COMMAND(undo, "undo", "undo [--journal FOLDER] [--list | --batch N] [FOLDER|FILE...]",
                    runUndo)
