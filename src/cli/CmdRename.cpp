// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliBatch.h"
#include "core/batch/BatchCommands.h"

#include <QCoreApplication>

namespace {

// --lead-zero alone turns leading zeros on with the stored prefixes; --lead-zero=P1,P2
// also sets the prefixes for tracks 1 to 9 and 10 to 99 (each at most 3 characters).
bool applyLeadZero(const CliOptions& options, RenameOptions* rename, QString* problem) {
    // Without the option the stored settings in rename stay as they are.
    if (!options.isSet(QStringLiteral("lead-zero")))
        return true;
    rename->leadZeros = true;
    const QString value = options.value(QStringLiteral("lead-zero"));
    // An empty value, as in "--lead-zero=", counts as the bare option and keeps both prefixes.
    if (value.isEmpty())
        return true;
    const QStringList prefixes = value.split(QLatin1Char(','));
    // split keeps empty parts: "0," gives "0" and "" and passes, while "0" gives one part and
    // "0,00,000" three, and both fail.
    if (prefixes.size() != 2 || prefixes[0].size() > 3 || prefixes[1].size() > 3) {
        *problem = QCoreApplication::translate(
            "CmdRename", "--lead-zero takes two prefixes of at most 3 characters: P1,P2");
        return false;
    }
    rename->leadZero1 = prefixes[0];
    rename->leadZero2 = prefixes[1];
    return true;
}

// Gathers the tag side, the formats and the options into one RenameInput for the rename job.
// Stored settings come first and the command line is laid over them.
int runRename(CliContext& context) {
    CliBatch cli(context, "rename");
    cli.addTagSideOptions();
    cli.addFormatOptions();
    cli.options()
        .add(QStringLiteral("lead-zero"), CliOptions::Kind::OptionalValue)
        .add(QStringLiteral("append-bitrate"), CliOptions::Kind::Flag)
        .add(QStringLiteral("append-mode"), CliOptions::Kind::Flag);
    RenameInput input;
    CliBatch::FormatChoice choice;
    if (!cli.parse() || !cli.tagSide(&input.side) || !cli.formats(&choice))
        return kExitUsage;
    input.useFileFormat = choice.useFileFormat;
    input.useDirFormat = choice.useDirFormat;
    input.fileFormat = choice.fileFormat;
    input.dirFormat = choice.dirFormat;
    // This copy replaces all options, so it must come before applyLeadZero and the two flags, or
    // it would wipe them.
    input.options = cli.settings().renameOptions;
    QString problem;
    if (!applyLeadZero(cli.options(), &input.options, &problem))
        return cli.usageError(problem);
    // With |= the flags can turn on what the settings leave off, but cannot turn off what they
    // turn on.
    input.options.appendBitrate |= cli.options().isSet(QStringLiteral("append-bitrate"));
    input.options.appendMode |= cli.options().isSet(QStringLiteral("append-mode"));
    return cli.run(input.side, renameJob(input, cli.dryRun()), cli.dryRun());
}

} // namespace

QUORVEL_CLI_COMMAND(rename, "rename",
                    "rename [--v1|--v2] [--format F] [--dir-format D] [--lead-zero[=P1,P2]] "
                    "[--append-bitrate] [--append-mode] [--dry-run] PATH...",
                    runRename)
