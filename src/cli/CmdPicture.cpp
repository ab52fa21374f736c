// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliBatch.h"
#include "core/batch/BatchCommands.h"
#include "core/batch/FolderCovers.h"

#include <QCoreApplication>

namespace {

// Puts a picture into the files of the ID3v2 list, from a picture file or from their folder, or
// extracts the cover. The three ways exclude each other, and the two without a file leave early
// with their own job. What is left is --file: its type is checked, the picture is read once into a
// PictureWriteInput, and that goes to the picture job.
int runPicture(CliContext& context) {
    CliBatch cli(context, "picture");
    cli.options()
        .add(QStringLiteral("file"), CliOptions::Kind::Value)
        .add(QStringLiteral("type"), CliOptions::Kind::Value)
        .add(QStringLiteral("description"), CliOptions::Kind::Value)
        .add(QStringLiteral("from-folder"), CliOptions::Kind::Flag)
        .add(QStringLiteral("extract"), CliOptions::Kind::Flag);
    if (!cli.parse())
        return kExitUsage;
    const QStringList sources = {QStringLiteral("file"), QStringLiteral("from-folder"),
                                 QStringLiteral("extract")};
    if (cli.options().countSet(sources) != 1)
        return cli.usageError(QCoreApplication::translate(
            "CmdPicture", "give the picture with --file F, or --from-folder or --extract"));
    if (!cli.options().isSet(QStringLiteral("file"))) {
        // These two values are passed on only through readPictureInput below, so here they would
        // be dropped without a word.
        if (cli.options().countSet({QStringLiteral("type"), QStringLiteral("description")}) > 0)
            return cli.usageError(QCoreApplication::translate(
                "CmdPicture", "--type and --description go with --file"));
        if (cli.options().isSet(QStringLiteral("extract")))
            return cli.run(TrackList::Id3v2, extractCoverJob());
        return cli.run(TrackList::Id3v2, coverFromFolderJob());
    }
    int type = 3;
    if (cli.options().isSet(QStringLiteral("type"))) {
        bool ok = false;
        type = cli.options().value(QStringLiteral("type")).toInt(&ok);
        // toInt gives 0 for text such as "cover", and 0 is a valid type, so ok must be tested too;
        // -1 and 21 fail the range.
        if (!ok || type < 0 || type > 20)
            return cli.usageError(QCoreApplication::translate(
                "CmdPicture", "a picture type is a number from 0 to 20"));
    }
    PictureWriteInput input;
    try {
        input = readPictureInput(cli.options().value(QStringLiteral("file")), type,
                                 cli.options().value(QStringLiteral("description")));
    } catch (const std::exception&) {
        return cli.usageError(QCoreApplication::translate("CmdPicture", "cannot read '%1'")
                                  .arg(cli.options().value(QStringLiteral("file"))));
    }
    // A file that reads well but holds no bytes gets its own message and does not reach the job.
    if (input.data.isEmpty())
        return cli.usageError(
            QCoreApplication::translate("CmdPicture", "the picture file is empty"));
    return cli.run(TrackList::Id3v2, pictureJob(input));
}

} // namespace

QUORVEL_CLI_COMMAND(picture, "picture",
                    "picture --file F|--from-folder|--extract [--type N] [--description D] "
                    "PATH...",
                    runPicture)
