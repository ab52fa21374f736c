#include "cli/CliBatch.h"
#include "core/batch/BatchCommands.h"

namespace {

int runCleanV1(CliContext& context) {
    CliBatch cli(context, "clean-v1");
    if (!cli.parse())
        return kExitUsage;
    return cli.run(TrackList::ID3v11, CleanID3v11TagsJob());
}

} // namespace

QUORVEL_CLI_COMMAND(cleanV1, "clean-v1", "clean-v1 PATH...", runCleanV1)
