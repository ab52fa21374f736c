// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliBatch.h"
#include "core/batch/BatchCommands.h"

namespace {

// Runs the sync job on the ID3v1 list after adding the code page option, which parse must know
// beforehand.
int runSync(CliContext& context) {
    CliBatch cli(context, "sync");
    cli.addV1CodePageOption();
    if (!cli.parse())
        return kExitUsage;
    return cli.run(TrackList::Id3v1, syncTagsJob());
}

} // namespace

QUORVEL_CLI_COMMAND(sync, "sync", "sync [--v1-codepage NAME] PATH...", runSync)
