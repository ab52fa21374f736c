/*
 * Undoes the last batch of a journal, taken from the --journal folder or else from the program's
 * own one. The undo fills a report, whose entries are printed one per line before a closing text.
 * That report also decides the exit code and whether the closing text goes to the output or the
 * error stream.
 */
#include "cli/CliCommand.h"
#include "cli/CliOptions.h"
#include "cli/Interrupt.h"
#include "core/batch/UndoBatch.h"

namespace {

int runUndo(CliContext& context) {
    CliOptions options;
    options.add(QStringLiteral("journal"), CliOptions::Kind::Value);
    if (!options.parse(context.args) || !options.paths().isEmpty()) {
        // An empty error text means the parsing itself went through, so the paths are what is
        // refused.
        const QString error =
            options.error().isEmpty() ? QStringLiteral("takes no paths") : options.error();
        std::fprintf(context.err, "quorvel-cli undo: %s\nusage: quorvel-cli %s\n",
                     qPrintable(error), findCliCommand(QStringLiteral("undo"))->synopsis);
        return kExitUsage;
    }
    UndoJournal journal(options.isSet(QStringLiteral("journal"))
                            ? options.value(QStringLiteral("journal"))
                            : undoJournalFolder());
    CancelFlag cancel;
    UndoReport report;
    {
        // The guard ends with this block, so Ctrl-C has its earlier effect again while the results
        // are printed.
        InterruptGuard interrupt(cancel);
        report = undoLastBatch(journal, &cancel);
    }
    for (const QString& line : report.undone)
        std::fprintf(context.out, "OK %s\n", qPrintable(line));
    // Nothing to undo is no failure; a refused file, a running batch or a stop is.
    const bool ok = !report.found || report.succeeded();
    std::fprintf(ok ? context.out : context.err, "%s\n", qPrintable(undoReportText(report)));
    return ok ? kExitOk : kExitFailures;
}

} // namespace

QUORVEL_CLI_COMMAND(undo, "undo", "undo [--journal FOLDER]", runUndo)
