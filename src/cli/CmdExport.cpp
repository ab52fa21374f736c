// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliBatch.h"
#include "core/batch/ExportFile.h"
#include "core/batch/ExportText.h"
#include "core/tags/ListColumns.h"

#include <QCoreApplication>

namespace {

// "Title,Artist" as column indexes of the list; false for a title the list lacks.
bool parseColumns(TrackList list, const QString& text, QList<int>* columns) {
    // Clearing drops the defaults the caller put in. Order and repeats are kept, so
    // "Title,Artist,Title" gives three columns.
    columns->clear();
    for (const QString& title : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int column = columnIndex(list, title.trimmed());
        if (column < 0)
            return false;
        columns->append(column);
    }
    // Text without a title, such as ",", is refused, so an export does not start with no columns.
    return !columns->isEmpty();
}

// Settles the list, the output file and the columns before loading, so a mistyped option is
// reported without reading the files.
int runExport(CliContext& context) {
    CliBatch cli(context, "export");
    cli.options()
        .add(QStringLiteral("v2"), CliOptions::Kind::Flag)
        .add(QStringLiteral("columns"), CliOptions::Kind::Value)
        .add(QStringLiteral("output"), CliOptions::Kind::Value, QStringLiteral("o"));
    cli.addV1CodePageOption();
    if (!cli.parse())
        return kExitUsage;
    // The list comes first because default columns and column titles are both looked up in it.
    const TrackList list =
        cli.options().isSet(QStringLiteral("v2")) ? TrackList::Id3v2 : TrackList::Id3v1;
    const QString output = cli.options().value(QStringLiteral("output"));
    // A missing -o gives an empty string, which fails this test as well, so one check covers both
    // a missing file and a wrong ending. "LIST.TXT" passes.
    if (!output.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        return cli.usageError(
            QCoreApplication::translate("CmdExport", "give the export file with -o FILE.txt"));
    QList<int> columns = defaultExportColumns(list);
    if (cli.options().isSet(QStringLiteral("columns")) &&
        !parseColumns(list, cli.options().value(QStringLiteral("columns")), &columns))
        return cli.usageError(QCoreApplication::translate(
            "CmdExport", "--columns takes column titles such as FileName,Title"));

    cli.load(list);
    try {
        // An outcome other than Written ends through finish() as unsuccessful, without an
        // exception.
        const ExportOutcome outcome = exportRows(cli.store(), list, allRows(cli.store(), list),
                                                 columns, output, &cli.notifier());
        if (outcome != ExportOutcome::Written)
            return cli.finish(QCoreApplication::translate("CmdExport", "Nothing exported"), false);
    } catch (const std::exception& e) {
        // An exception skips finish() and its summary; the reason goes to the error stream and the
        // exit code reports the failure.
        std::fprintf(context.err, "quorvel-cli export: %s\n", e.what());
        return kExitFailures;
    }
    // The count is filled in before the path, so a "%1" or "%2" inside the file name is not taken
    // for a placeholder.
    return cli.finish(QCoreApplication::translate("CmdExport", "Exported %1 Files to %2")
                          .arg(cli.store().rowCount(list))
                          .arg(output),
                      true);
}

} // namespace

QUORVEL_CLI_COMMAND(exportRows, "export",
                    "export [--v2] [--columns TITLE,...] [--v1-codepage NAME] -o FILE.txt PATH...",
                    runExport)
