// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliBatch.h"
#include "core/batch/Trash.h"

namespace {

// Loads the paths into the store, moves the files of all its rows to the trash and turns one
// failed file or more into a failed finish.
int runTrash(CliContext& context) {
    CliBatch cli(context, "trash");
    if (!cli.parse())
        return kExitUsage;
    // allRows below reads the store, so loading comes first.
    cli.load(TrackList::Id3v1);
    TrackStore& store = cli.store();
    const DeleteResult result = deleteFilesToTrash(
        store, TrackList::Id3v1, allRows(store, TrackList::Id3v1), cli.printingHooks());
    return cli.finish(result.statusText, result.batch.failed == 0);
}

} // namespace

QUORVEL_CLI_COMMAND(trash, "trash", "trash PATH...", runTrash)
