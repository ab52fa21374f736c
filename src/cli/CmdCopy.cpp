// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliBatch.h"
#include "core/batch/BatchCommands.h"

#include <QCoreApplication>

namespace {

// "title,artist,..." as a field set; false for an unknown name.
bool parseFields(const QString& text, TagFieldSet* fields) {
    *fields = TagFieldSet::none();
    // Empty parts are skipped, so "title,,year" sets two fields. On an unknown name the set keeps
    // the fields read so far, and the caller must drop it.
    for (const QString& name : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const std::optional<TagField> field = tagFieldNamed(name.trimmed());
        if (!field)
            return false;
        fields->set(*field);
    }
    return true;
}

// Checks all options before cli.run(), so a usage error ends the command before the copy job
// exists.
int runCopy(CliContext& context) {
    CliBatch cli(context, "copy");
    cli.options()
        .add(QStringLiteral("v1-to-v2"), CliOptions::Kind::Flag)
        .add(QStringLiteral("v2-to-v1"), CliOptions::Kind::Flag)
        .add(QStringLiteral("fields"), CliOptions::Kind::Value);
    cli.addV1CodePageOption();
    if (!cli.parse())
        return kExitUsage;
    // One count refuses both mistakes: neither direction given (0) and both given (2).
    if (cli.options().countSet({QStringLiteral("v1-to-v2"), QStringLiteral("v2-to-v1")}) != 1)
        return cli.usageError(
            QCoreApplication::translate("CmdCopy", "give either --v1-to-v2 or --v2-to-v1"));
    // The settings' fields are the default. --fields replaces them rather than adding to them,
    // because parseFields first resets the set to none.
    TagFieldSet fields = cli.settings().copyFields;
    if (cli.options().isSet(QStringLiteral("fields")) &&
        !parseFields(cli.options().value(QStringLiteral("fields")), &fields))
        return cli.usageError(QCoreApplication::translate(
            "CmdCopy", "--fields takes title,artist,album,year,comment,genre,track"));
    // Exactly one direction is set by now, so the absence of --v1-to-v2 means --v2-to-v1.
    const TagSide target =
        cli.options().isSet(QStringLiteral("v1-to-v2")) ? TagSide::Id3v2 : TagSide::Id3v1;
    // The list passed to run() is the source side: --v1-to-v2 writes ID3v2 and works from the
    // ID3v1 list.
    const TrackList shown = target == TagSide::Id3v2 ? TrackList::Id3v1 : TrackList::Id3v2;
    return cli.run(shown, copyTagsJob(target, fields));
}

} // namespace

QUORVEL_CLI_COMMAND(copy, "copy",
                    "copy --v1-to-v2|--v2-to-v1 [--fields title,artist,album,year,comment,"
                    "genre,track] [--v1-codepage NAME] PATH...",
                    runCopy)
