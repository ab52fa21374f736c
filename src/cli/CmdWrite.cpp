// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliBatch.h"
#include "core/batch/BatchCommands.h"
#include "core/tags/GenreTable.h"
#include "core/tags/Id3v1.h"

#include <QCoreApplication>

namespace {

// The ID3v1.1 tag holds a track of 0 to 255 and a genre of the table only; anything else
// would be written as something the user did not ask for.
QString v1ValueProblem(const FieldWriteInput& input) {
    if (input.ticked.has(TagField::Track)) {
        bool ok = false;
        const int track = input.values[TagField::Track].toInt(&ok);
        if (!ok || track < 0 || track > 255)
            return QCoreApplication::translate("CmdWrite",
                                               "an ID3v1.1 track is a number from 0 to 255");
    }
    if (input.ticked.has(TagField::Genre) && genreIndex(input.values[TagField::Genre]) < 0)
        return QCoreApplication::translate("CmdWrite", "'%1' is not an ID3v1.1 genre")
            .arg(input.values[TagField::Genre]);
    return QString();
}

int runWrite(CliContext& context) {
    CliBatch cli(context, "write");
    cli.addTagSideOptions();
    cli.addV1CodePageOption();
    // One option per field, named as the field is ("--title").
    for (TagField field : kTagFields)
        cli.options().add(tagFieldName(field), CliOptions::Kind::Value);
    FieldWriteInput input;
    if (!cli.parse() || !cli.tagSide(&input.side))
        return kExitUsage;
    for (TagField field : kTagFields) {
        if (cli.options().isSet(tagFieldName(field))) {
            input.ticked.set(field);
            input.values[field] = cli.options().value(tagFieldName(field));
        }
    }
    if (input.ticked.isEmpty())
        return cli.usageError(
            QCoreApplication::translate("CmdWrite", "give at least one field to write"));
    if (input.side == TagSide::Id3v1) {
        const QString problem = v1ValueProblem(input);
        if (!problem.isEmpty())
            return cli.usageError(problem);
    }
    return cli.run(input.side, massTagJob(input));
}

} // namespace

QUORVEL_CLI_COMMAND(write, "write",
                    "write [--v1|--v2] [--title T] [--artist A] [--album A] [--year Y] "
                    "[--comment C] [--track N] [--genre G] [--v1-codepage NAME] PATH...",
                    runWrite)
