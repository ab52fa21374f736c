// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliBatch.h"
#include "core/batch/BatchCommands.h"

namespace {

// Passes the formats and the tag side from the command line to the format tag job, with the
// dry-run choice given both to the job and to run.
int runTagFromName(CliContext& context) {
    CliBatch cli(context, "tag-from-name");
    cli.addTagSideOptions();
    cli.addFormatOptions();
    FormatTagInput input;
    CliBatch::FormatChoice choice;
    // A failure in any step ends here, before the partly filled input is used.
    if (!cli.parse() || !cli.tagSide(&input.page.side) || !cli.formats(&choice))
        return kExitUsage;
    input.useFileFormat = choice.useFileFormat;
    input.useDirFormat = choice.useDirFormat;
    input.fileFormat = choice.fileFormat;
    input.dirFormat = choice.dirFormat;
    return cli.run(input.page.side, formatTagJob(input, cli.dryRun()), cli.dryRun());
}

} // namespace

QUORVEL_CLI_COMMAND(tagFromName, "tag-from-name",
                    "tag-from-name [--v1|--v2] [--format F] [--dir-format D] [--dry-run] PATH...",
                    runTagFromName)
