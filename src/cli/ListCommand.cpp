// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliCommand.h"
#include "cli/CliJournal.h"
#include "cli/CliSettings.h"
#include "cli/CliStreams.h"
#include "cli/CliText.h"
#include "cli/Interrupt.h"
#include "cli/JsonText.h"
#include "cli/TerminalProgress.h"
#include "core/batch/ExportText.h"
#include "core/batch/UndoJournal.h"
#include "core/filter/TrackFilter.h"
#include "core/io/PathInfo.h"
#include "core/tags/FolderLoader.h"
#include "core/tags/ListColumns.h"
#include "core/text/Id3v1CodePage.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <unistd.h>
#include <utility>

// quorvel-cli list: loads a folder as the window does and prints the rows of the ID3v1.1
// list (or the ID3v2.x list) in the export text format or as JSON lines.

namespace {

struct ListArgs {
    bool recurse = false;
    TrackList list = TrackList::Id3v1;
    QString columns; // comma-separated titles; empty for every column
    bool json = false;
    QString folder;
    QString v1CodePage = QStringLiteral("windows-1252");
    int reads = 0;    // files read at once; 0: as the settings file says
    QString settings; // the settings file; empty for the user's own
    TrackFilter filter;
};

// A count of reads in flight: a whole number from 1 to 256.
bool parseReads(const QString& text, int& reads) {
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < 1 || n > 256)
        return false;
    reads = n;
    return true;
}

int usageError(CliContext& ctx, const QString& message) {
    std::fprintf(ctx.err, "quorvel-cli list: %s\n", qPrintable(message));
    return kExitUsage;
}

// Returns an error message, or an empty text when the arguments are usable.
QString parseArgs(const QStringList& args, ListArgs& parsed) {
    bool optionsEnded = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (!optionsEnded && arg == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded &&
                   (arg == QLatin1String("-r") || arg == QLatin1String("--recursive"))) {
            parsed.recurse = true;
        } else if (!optionsEnded && arg == QLatin1String("--v2")) {
            parsed.list = TrackList::Id3v2;
        } else if (!optionsEnded && arg == QLatin1String("--json")) {
            parsed.json = true;
        } else if (!optionsEnded && arg == QLatin1String("--columns")) {
            if (++i == args.size())
                return QCoreApplication::translate("ListCommand",
                                                   "--columns needs a list of column titles");
            parsed.columns = args[i];
        } else if (!optionsEnded && arg.startsWith(QLatin1String("--columns="))) {
            parsed.columns = arg.mid(10);
        } else if (!optionsEnded && arg == QLatin1String("--v1-codepage")) {
            if (++i == args.size())
                return QCoreApplication::translate(
                    "ListCommand", "--v1-codepage needs a code page, such as windows-1251");
            parsed.v1CodePage = args[i];
        } else if (!optionsEnded && arg.startsWith(QLatin1String("--v1-codepage="))) {
            parsed.v1CodePage = arg.mid(14);
        } else if (!optionsEnded &&
                   (arg == QLatin1String("--reads") || arg.startsWith(QLatin1String("--reads=")))) {
            const bool inline_ = arg.size() > 7;
            if (!inline_ && ++i == args.size())
                return QCoreApplication::translate(
                    "ListCommand", "--reads needs a number of files to read at once");
            if (!parseReads(inline_ ? arg.mid(8) : args[i], parsed.reads))
                return QCoreApplication::translate("ListCommand",
                                                   "--reads takes a number from 1 to 256");
        } else if (!optionsEnded && arg == QLatin1String("--settings")) {
            if (++i == args.size())
                return QCoreApplication::translate("ListCommand",
                                                   "--settings needs a settings file");
            parsed.settings = args[i];
        } else if (!optionsEnded && arg.startsWith(QLatin1String("--settings="))) {
            parsed.settings = arg.mid(11);
        } else if (!optionsEnded && arg == QLatin1String("--filter")) {
            if (++i == args.size())
                return QCoreApplication::translate("ListCommand",
                                                   "--filter needs a filter, such as 'year:<1990'");
            parsed.filter = TrackFilter::parse(args[i]);
        } else if (!optionsEnded && arg.startsWith(QLatin1String("--filter="))) {
            parsed.filter = TrackFilter::parse(arg.mid(9));
        } else if (!optionsEnded && arg.startsWith(u'-') && arg.size() > 1) {
            return QCoreApplication::translate("ListCommand", "unknown option '%1'").arg(arg);
        } else if (parsed.folder.isEmpty()) {
            parsed.folder = arg;
        } else {
            return QCoreApplication::translate("ListCommand", "only one folder can be listed");
        }
    }
    if (!parsed.filter.isValid())
        return QCoreApplication::translate("ListCommand", "malformed filter: %1 (in --filter '%2')")
            .arg(parsed.filter.errorText(), parsed.filter.text());
    if (parsed.folder.isEmpty())
        return QCoreApplication::translate("ListCommand", "no folder given");
    if (!id3v1text::setCodePage(parsed.v1CodePage))
        return QCoreApplication::translate("ListCommand",
                                           "'%1' is not a code page Qt's converters know, such as "
                                           "windows-1251, koi8-r or shift_jis")
            .arg(parsed.v1CodePage);
    return {};
}

// The chosen columns by title (letter case ignored), or every column of the list.
QString resolveColumns(const ListArgs& args, QList<int>& columns) {
    if (args.columns.isEmpty()) {
        for (int c = 0; c < columnCount(args.list); ++c)
            columns.append(c);
        return {};
    }
    const QStringList titles = columnTitles(args.list);
    for (const QString& wanted : args.columns.split(u',')) {
        const QString title = wanted.trimmed();
        qsizetype index = -1;
        for (qsizetype c = 0; c < titles.size() && index < 0; ++c) {
            if (titles[c].compare(title, Qt::CaseInsensitive) == 0)
                index = c;
        }
        if (index < 0)
            return QCoreApplication::translate("ListCommand",
                                               "unknown column '%1'; the columns are: %2")
                .arg(title, titles.join(QStringLiteral(",")));
        columns.append(int(index));
    }
    return {};
}

// The keys of a JSON row with their columns, in the order and with the one key per title
// that a QJsonObject of the row has (the output stays as it was when each row was one).
struct JsonKey {
    QByteArray quoted; // "Title":
    int column;
};

QList<JsonKey> jsonKeys(TrackList list, const QList<int>& columns) {
    QJsonObject object;
    for (int column : columns)
        object.insert(columnTitle(list, column), column);
    QList<JsonKey> keys;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        JsonKey key{QByteArray(), it.value().toInt()};
        appendJsonString(key.quoted, it.key());
        key.quoted += ':';
        keys.append(key);
    }
    return keys;
}

// One row of the one-file store as a line: export text, or a JSON object.
void rowLine(QByteArray& line, const TrackStore& one, const ListArgs& args,
             const QList<int>& columns, const QList<JsonKey>& keys, QStringList& texts) {
    line.resize(0); // keeps its room for the next line
    if (!args.json) {
        // One line per file: a line break in a name or tag is shown escaped.
        texts.clear();
        for (int column : columns)
            texts.append(cliPathText(cellText(one, args.list, 0, column)));
        appendUtf8ExportLine(line, texts);
        return;
    }
    line += '{';
    for (const JsonKey& key : keys) {
        if (line.size() > 1)
            line += ',';
        line += key.quoted;
        appendJsonString(line, cellText(one, args.list, 0, key.column));
    }
    line += "}\n";
}

int runList(CliContext& ctx) {
    ListArgs args;
    if (const QString error = parseArgs(ctx.args, args); !error.isEmpty())
        return usageError(ctx, error);
    QList<int> columns;
    if (const QString error = resolveColumns(args, columns); !error.isEmpty())
        return usageError(ctx, error);
    if (!isDirectoryPath(args.folder))
        return usageError(ctx, QCoreApplication::translate("ListCommand", "'%1' is not a folder")
                                   .arg(cliPathText(args.folder)));
    settleCliJournal(undoJournalFolder(), ctx.err);

    CancelFlag cancel;
    LoadOptions options;
    options.recurse = args.recurse;
    options.readerThreads = args.reads > 0 ? args.reads : storedReadsInFlight(args.settings);
    TerminalProgress progress(ctx.err);
    // Rows going to the terminal show the progress themselves; a status line between them
    // would be redrawn for every row.
    if (progress.isActive() && ::isatty(::fileno(ctx.out)) != 1)
        options.progress = progress.callback();
    options.cancel = &cancel;
    // The header comes before the first row, or alone for a folder without MP3 files; a
    // folder that cannot be read gets none.
    bool headerDue = !args.json;
    const auto printHeader = [&] {
        if (std::exchange(headerDue, false))
            progress.writeLine(ctx.out, exportHeaderLine(args.list, columns).toUtf8());
    };
    // Each row is made on the thread that read its file and printed as soon as its turn
    // comes; nothing is kept.
    bool allRead = true;
    const QList<JsonKey> keys = args.json ? jsonKeys(args.list, columns) : QList<JsonKey>();
    const bool failuresAlsoOnStderr = !sameOutput(ctx.out, ctx.err);
    const RowRenderer render = [&args, &columns, &keys](const TrackStore& one) {
        thread_local QStringList texts;
        RenderedRow row;
        // A file that could not be read leaves the listing not whole, whether the filter
        // shows it or not: what it holds is not known.
        if (!one.status(0).isOk())
            row.failure =
                QStringLiteral("quorvel-cli list: %1 %2\n")
                    .arg(cliPathText(one.status(0).text()), cliPathText(one.file(0).filePath))
                    .toUtf8();
        // Only the files the filter shows are listed: a hidden one gives no row.
        if (!args.filter.matches(one, args.list, 0))
            return row;
        row.text.reserve(512);
        rowLine(row.text, one, args, columns, keys, texts);
        return row;
    };
    LoadOutcome outcome;
    {
        InterruptGuard interrupt(cancel);
        outcome = streamTracks(args.folder, options, render, [&](RenderedRow row) {
            allRead = allRead && row.failure.isEmpty();
            // A file the filter hides is rendered as no row; one that could not be read
            // is still said on stderr.
            if (row.text.isEmpty()) {
                if (!row.failure.isEmpty())
                    progress.writeLine(ctx.err, row.failure);
                return;
            }
            printHeader();
            progress.writeLine(ctx.out, row.text);
            if (!row.failure.isEmpty() && failuresAlsoOnStderr)
                progress.writeLine(ctx.err, row.failure);
        });
    }
    if (outcome.folderRead)
        printHeader();
    std::fflush(ctx.out);
    progress.end(outcome.status);
    if (!outcome.folderRead) {
        std::fprintf(
            ctx.err, "quorvel-cli list: %s\n",
            qPrintable(QCoreApplication::translate("ListCommand", "cannot read folder '%1'")
                           .arg(cliPathText(args.folder))));
        return kExitFailures;
    }
    if (outcome.aborted)
        std::fprintf(ctx.err, "quorvel-cli list: %s\n",
                     qPrintable(QCoreApplication::translate("ListCommand",
                                                            "interrupted after %1 of %2 files")
                                    .arg(outcome.filesLoaded)
                                    .arg(outcome.filesFound)));
    return allRead ? kExitOk : kExitFailures;
}

} // namespace

QUORVEL_CLI_COMMAND(list, "list",
                    QT_TRANSLATE_NOOP("CliUsage",
                                      "list [-r|--recursive] [--v2] [--columns TITLE,...] [--json] "
                                      "[--filter EXPR] [--v1-codepage NAME] [--reads N] "
                                      "[--settings FILE] FOLDER   print the rows of a folder's "
                                      "ID3v1.1 (or ID3v2.x) list"),
                    runList)
