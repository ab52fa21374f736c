// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliBatch.h"
#include "core/batch/BatchCommands.h"

namespace {

// Runs the name cleaning job with the settings' case word lists. The dry-run flag goes to both the
// job and run(), and the two must agree.
int runCleanNames(CliContext& context) {
    CliBatch cli(context, "clean-names");
    cli.options().add(QStringLiteral("dry-run"), CliOptions::Kind::Flag);
    if (!cli.parse())
        return kExitUsage;
    return cli.run(TrackList::Id3v2, cleanNamesJob(cli.settings().caseLists, cli.dryRun()),
                   cli.dryRun());
}

} // namespace

QUORVEL_CLI_COMMAND(cleanNames, "clean-names", "clean-names [--dry-run] PATH...", runCleanNames)
