// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliBatch.h"
#include "core/batch/BatchCommands.h"

namespace {

// Fills a RenameInput from the command line and the settings, then runs the move job on the tag
// side chosen.
int runMove(CliContext& context) {
    CliBatch cli(context, "move");
    cli.addTagSideOptions();
    cli.options()
        .add(QStringLiteral("dir-format"), CliOptions::Kind::Value)
        .add(QStringLiteral("dry-run"), CliOptions::Kind::Flag);
    RenameInput input;
    CliBatch::FormatChoice choice;
    // The first failure skips the rest, so tagSide and formats run only after a good parse.
    if (!cli.parse() || !cli.tagSide(&input.side) || !cli.formats(&choice))
        return kExitUsage;
    input.dirFormat = choice.dirFormat;
    input.options = cli.settings().renameOptions;
    return cli.run(input.side, moveJob(input, cli.dryRun()), cli.dryRun());
}

} // namespace

QUORVEL_CLI_COMMAND(move, "move", "move [--v1|--v2] [--dir-format D] [--dry-run] PATH...", runMove)
