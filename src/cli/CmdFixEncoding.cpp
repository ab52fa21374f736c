// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliBatch.h"
#include "cli/CliText.h"
#include "cli/Interrupt.h"
#include "core/batch/EncodingRepair.h"
#include "core/text/CodePage.h"

#include <QCoreApplication>

namespace {

// "  TIT2: Êóêóøêà -> Кукушка (windows-1251)"; an ID3v1 field says how to read it.
QString repairLine(const FieldRepair& repair) {
    // One arg() call places all four strings, so a "%1" inside a tag's text stays as it is. The
    // bracket is left open for the ID3v1 note and closed at the return.
    QString line = QStringLiteral("  %1: %2 -> %3 (%4")
                       .arg(repair.field, cliPathText(repair.stored), cliPathText(repair.repaired),
                            repair.codePage);
    if (repair.id3v1)
        line += QCoreApplication::translate("CmdFixEncoding",
                                            "; ID3v1 stays as it is: read it with --v1-codepage %1")
                    .arg(repair.codePage);
    return line + QLatin1Char(')');
}

// Calls runBatch() itself instead of cli.run(), because it has to wrap the printing hook to list
// the repairs under each file.
int runFixEncoding(CliContext& context) {
    CliBatch cli(context, "fix-encoding");
    cli.options()
        .add(QStringLiteral("dry-run"), CliOptions::Kind::Flag)
        .add(QStringLiteral("from"), CliOptions::Kind::Value);
    if (!cli.parse())
        return kExitUsage;
    EncodingRepairOptions options;
    if (cli.options().isSet(QStringLiteral("from"))) {
        const QString given = cli.options().value(QStringLiteral("from"));
        // An empty canonical name means the code page is unknown; stopping here keeps a bad --from
        // from looking like one that was not given.
        options.forcedCodePage = codepage::canonicalName(given);
        if (options.forcedCodePage.isEmpty())
            return cli.usageError(
                QCoreApplication::translate("CmdFixEncoding",
                                            "'%1' is not a code page Qt's converters know, "
                                            "such as windows-1251, koi8-r or shift_jis")
                    .arg(given));
    }
    const bool dryRun = cli.dryRun();
    // The job and the hook below share this log: the hook takes out a file's repairs by its path
    // once that file is done.
    auto log = std::make_shared<EncodingRepairLog>();
    BatchJob job = repairEncodingsJob(options, dryRun, log);

    cli.load(TrackList::Id3v2);
    // A dry run leaves preserveTimes off even when the option is given.
    job.preserveTimes = !dryRun && cli.preserveTimes();
    CancelFlag cancel;
    BatchHooks hooks = cli.printingHooks(dryRun);
    hooks.cancel = &cancel;
    // The original callback is copied before fileDone is replaced; calling hooks.fileDone inside
    // the new one would make it call itself.
    const BatchFileCallback printStatus = hooks.fileDone;
    hooks.fileDone = [&](const BatchFileReport& report) {
        // Taken before the status is looked at, so a failed file's entry leaves the log too.
        const QList<FieldRepair> repairs = log->take(report.path);
        // A dry run names only the files it would change.
        if (!report.status.isOk() || !dryRun)
            printStatus(report);
        else if (!repairs.isEmpty())
            cli.printLine(cliPathText(report.path));
        // A failed file gets its status line but no repair lines, since they would read as changes
        // made.
        if (report.status.isOk()) {
            for (const FieldRepair& repair : repairs)
                cli.printLine(repairLine(repair));
        }
    };
    BatchResult result;
    {
        // The inner scope limits the guard to the batch, so it is gone before finish() prints the
        // summary.
        InterruptGuard interrupt(cancel);
        result = runBatch(cli.store(), TrackList::Id3v2, allRows(cli.store(), TrackList::Id3v2),
                          job, hooks);
    }
    // A cancelled run counts as unsuccessful even when no file failed.
    return cli.finish(result.status.statusText(), result.failed == 0 && !result.cancelled);
}

} // namespace

QUORVEL_CLI_COMMAND(fixEncoding, "fix-encoding",
                    "fix-encoding [--dry-run] [--from CODEPAGE] PATH...", runFixEncoding)
