// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliBatch.h"
#include "core/batch/BatchCommands.h"

#include <QCoreApplication>

namespace {

// Turns exactly one flag into one removal job; --v1 alone works on the ID3v1 list, the others on
// the ID3v2 list.
int runRemove(CliContext& context) {
    CliBatch cli(context, "remove");
    const QStringList what = {QStringLiteral("v1"), QStringLiteral("v2"), QStringLiteral("lyrics"),
                              QStringLiteral("pictures"), QStringLiteral("non-id3")};
    // The same list declares the flags and counts them below, so a new name here also needs its
    // own branch, or it would end in the last return.
    for (const QString& name : what)
        cli.options().add(name, CliOptions::Kind::Flag);
    if (!cli.parse())
        return kExitUsage;
    if (cli.options().countSet(what) != 1)
        return cli.usageError(QCoreApplication::translate(
            "CmdRemove", "give one of --v1, --v2, --lyrics, --pictures, --non-id3"));
    if (cli.options().isSet(QStringLiteral("v1")))
        return cli.run(TrackList::Id3v1, removeTagsJob(TagSide::Id3v1));
    if (cli.options().isSet(QStringLiteral("v2")))
        return cli.run(TrackList::Id3v2, removeTagsJob(TagSide::Id3v2));
    if (cli.options().isSet(QStringLiteral("lyrics")))
        return cli.run(TrackList::Id3v2, removeLyricsJob());
    if (cli.options().isSet(QStringLiteral("pictures")))
        return cli.run(TrackList::Id3v2, removePicturesJob());
    // The count above is 1 and four flags are ruled out, so this is --non-id3.
    return cli.run(TrackList::Id3v2, removeNonId3TagsJob());
}

} // namespace

QUORVEL_CLI_COMMAND(remove, "remove", "remove --v1|--v2|--lyrics|--pictures|--non-id3 PATH...",
                    runRemove)
