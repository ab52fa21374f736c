#include "cli/CliBatch.h"
#include "core/batch/BatchCommands.h"
#include "core/tags/GenreTable.h"
#include "core/tags/Id3v1.h"

namespace {

struct FieldOption {
    const char* name;
    PageField field;
};
const FieldOption kFieldOptions[] = {
    {"title", PageField::Title}, {"artist", PageField::Artist},   {"album", PageField::Album},
    {"year", PageField::Year},   {"comment", PageField::Comment}, {"genre", PageField::Genre},
    {"track", PageField::Track},
};

// The ID3v1.1 tag holds a track of 0 to 255 and a genre of the table only; anything else
// would be written as something the user did not ask for.
QString v1ValueProblem(const FieldWriteInput& input) {
    if (input.ticked.has(PageField::Track)) {
        bool ok = false;
        const int track = input.values[PageField::Track].toInt(&ok);
        if (!ok || track < 0 || track > 255)
            return QStringLiteral("an ID3v1.1 track is a number from 0 to 255");
    }
    if (input.ticked.has(PageField::Genre) && genreIndex(input.values[PageField::Genre]) < 0)
        return QStringLiteral("'%1' is not an ID3v1.1 genre").arg(input.values[PageField::Genre]);
    return QString();
}

int runWrite(CliContext& context) {
    CliBatch cli(context, "write");
    cli.addTagSideOptions();
    cli.addV1CodePageOption();
    for (const FieldOption& o : kFieldOptions)
        cli.options().add(QLatin1String(o.name), CliOptions::Kind::Value);
    FieldWriteInput input;
    if (!cli.parse() || !cli.tagSide(&input.side))
        return kExitUsage;
    for (const FieldOption& o : kFieldOptions) {
        if (cli.options().isSet(QLatin1String(o.name))) {
            input.ticked.set(o.field);
            input.values[o.field] = cli.options().value(QLatin1String(o.name));
        }
    }
    if (input.ticked.isEmpty())
        return cli.usageError(QStringLiteral("give at least one field to write"));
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
