// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliBatch.h"
#include "core/batch/BatchCommands.h"

namespace {

// Runs the case correction job on one tag side with the settings' word lists. The side goes to
// both run() and the job, so the two must agree.
int runCase(CliContext& context) {
    CliBatch cli(context, "case");
    cli.addTagSideOptions();
    cli.addV1CodePageOption();
    TagSide side;
    if (!cli.parse() || !cli.tagSide(&side))
        return kExitUsage;
    return cli.run(side, correctCaseJob(side, cli.settings().caseLists));
}

} // namespace

QUORVEL_CLI_COMMAND(correctCase, "case", "case [--v1|--v2] [--v1-codepage NAME] PATH...", runCase)
