#include "cli/CliBatch.h"
#include "core/batch/BatchCommands.h"

namespace {

int runRemove(CliContext& context) {
    CliBatch cli(context, "remove");
    const QStringList what = {QStringLiteral("v1"), QStringLiteral("v2"), QStringLiteral("lyrics"),
                              QStringLiteral("pictures"), QStringLiteral("non-id3")};
    for (const QString& name : what)
        cli.options().add(name, CliOptions::Kind::Flag);
    if (!cli.parse())
        return kExitUsage;
    if (cli.options().countSet(what) != 1)
        return cli.usageError(
            QStringLiteral("give one of --v1, --v2, --lyrics, --pictures, --non-id3"));
    if (cli.options().isSet(QStringLiteral("v1")))
        return cli.run(TrackList::ID3v11, RemoveTagsJob(TagSide::ID3v11));
    if (cli.options().isSet(QStringLiteral("v2")))
        return cli.run(TrackList::ID3v2x, RemoveTagsJob(TagSide::ID3v2x));
    if (cli.options().isSet(QStringLiteral("lyrics")))
        return cli.run(TrackList::ID3v2x, RemoveLyricsJob());
    if (cli.options().isSet(QStringLiteral("pictures")))
        return cli.run(TrackList::ID3v2x, RemovePicturesJob());
    return cli.run(TrackList::ID3v2x, RemoveNonID3TagsJob());
}

} // namespace

QUORVEL_CLI_COMMAND(remove, "remove", "remove --v1|--v2|--lyrics|--pictures|--non-id3 PATH...",
                    runRemove)
