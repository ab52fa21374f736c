// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliBatch.h"
#include "core/batch/BatchCommands.h"

namespace {

// Runs the ID3v1 cleaning job over the given files; it adds no options of its own before parsing.
int runCleanV1(CliContext& context) {
    CliBatch cli(context, "clean-v1");
    if (!cli.parse())
        return kExitUsage;
    return cli.run(TrackList::Id3v1, cleanId3v1TagsJob());
}

} // namespace

QUORVEL_CLI_COMMAND(cleanV1, "clean-v1", "clean-v1 PATH...", runCleanV1)
