// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliBatch.h"
#include "cli/CliText.h"
#include "core/base/FileError.h"
#include "core/batch/BatchCommands.h"
#include "core/io/PathInfo.h"

#include <QCoreApplication>

namespace {

// Checks the command line, reads the lyrics file whole and only then hands a job for the ID3v2
// list to run, so a bad call or an unreadable file ends before run starts.
int runLyrics(CliContext& context) {
    CliBatch cli(context, "lyrics");
    cli.options()
        .add(QStringLiteral("file"), CliOptions::Kind::Value)
        .add(QStringLiteral("remove"), CliOptions::Kind::Flag);
    if (!cli.parse())
        return kExitUsage;
    // Neither option counts 0 and both count 2, so one test refuses both cases.
    if (cli.options().countSet({QStringLiteral("file"), QStringLiteral("remove")}) != 1)
        return cli.usageError(
            QCoreApplication::translate("CmdLyrics", "give either --file F or --remove"));
    if (cli.options().isSet(QStringLiteral("remove")))
        return cli.run(TrackList::Id3v2, removeLyricsJob());

    const QString lyricsFile = cli.options().value(QStringLiteral("file"));
    QByteArray lyrics;
    try {
        lyrics = readWholeFile(lyricsFile);
    } catch (const FileError&) {
        return cli.usageError(QCoreApplication::translate("CmdLyrics", "cannot read '%1'")
                                  .arg(cliPathText(lyricsFile)));
    }
    // fromUtf8 puts replacement characters for bytes that are not valid UTF-8 and does not fail.
    return cli.run(TrackList::Id3v2, lyricsJob(QString::fromUtf8(lyrics)));
}

} // namespace

QUORVEL_CLI_COMMAND(lyrics, "lyrics", "lyrics --file F|--remove PATH...", runLyrics)
