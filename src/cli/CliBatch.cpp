// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliBatch.h"

#include "cli/CliHelp.h"
#include "cli/CliJournal.h"
#include "cli/CliStreams.h"
#include "cli/CliText.h"
#include "cli/Interrupt.h"
#include "core/batch/BatchRefresh.h"
#include "core/batch/OperationNames.h"
#include "core/batch/UndoJournal.h"
#include "core/io/PathInfo.h"
#include "core/io/RawFile.h"
#include "core/naming/DirectoryFormatParser.h"
#include "core/naming/FilenameFormatParser.h"
#include "core/naming/PathText.h"
#include "core/tags/FolderScan.h"
#include "core/tags/ListColumns.h"
#include "core/tags/ReadOneFile.h"
#include "core/text/Id3v1CodePage.h"

#include <QCoreApplication>
#include <QSet>

namespace {

// The status names of the dry runs: what the real run would do.
QString dryRunOperation(const QString& command) {
    // QT_TRANSLATE_NOOP only marks the text for translation and yields the literal, so the name
    // returned here is still the untranslated one.
    if (command == QLatin1String("rename"))
        return QStringLiteral(QT_TRANSLATE_NOOP("OperationName", "Would rename"));
    if (command == QLatin1String("move"))
        return QStringLiteral(QT_TRANSLATE_NOOP("OperationName", "Would move"));
    if (command == QLatin1String("clean-names"))
        return QStringLiteral(QT_TRANSLATE_NOOP("OperationName", "Would clean the names of"));
    return QStringLiteral(QT_TRANSLATE_NOOP("OperationName", "Would tag"));
}

} // namespace

void CliNotifier::message(const QString& text) {
    QString line = text;
    // Some messages bring their own line ends. All of them are cut so that the format below adds
    // exactly one.
    while (line.endsWith(QLatin1Char('\n')))
        line.chop(1);
    // Both arguments go into one arg() call, which fills the places in a single pass; a "%1"
    // inside a message or file name is then printed as it stands.
    m_progress.writeLine(m_err,
                         QStringLiteral("quorvel-cli %1: %2\n").arg(m_command, line).toUtf8());
}

// The notifier keeps a reference to m_progress and copies m_command, so both must stay declared
// before it in the class: members are initialised in the order of their declaration, not of this
// list.
CliBatch::CliBatch(CliContext& context, const char* command)
    : m_context(context), m_command(QString::fromUtf8(command)), m_progress(context.err),
      m_notifier(context.err, m_progress, m_command) {
    // A command without a help entry gets no batch options here; --settings and --journal are
    // still added below.
    const CliCommandHelp* help = findCliCommandHelp(m_command);
    m_options.addBatchOptions(help ? help->batchOptions : kNoBatchOptions);
    // Taken by every batch command, so that a script may name its settings file for all of
    // them; only those that read settings offer it.
    if (!m_options.isDeclared(QStringLiteral("settings")))
        m_options.add(QStringLiteral("settings"), CliOptions::Kind::Value);
    // The same for the journal: only those that record a batch offer it.
    if (!m_options.isDeclared(QStringLiteral("journal")))
        m_options.add(QStringLiteral("journal"), CliOptions::Kind::Value);
    // Until a command chooses another, ID3v1 bytes are Windows-1252.
    id3v1text::setCodePage(QStringLiteral("windows-1252"));
}

// The journal folder belongs to the whole process. m_previousJournal is filled only when parse()
// really switched folders, so otherwise nothing is set back.
CliBatch::~CliBatch() {
    if (m_previousJournal)
        setUndoJournalFolder(*m_previousJournal);
}

bool CliBatch::parse() {
    if (!m_options.parse(m_context.args)) {
        usageError(m_options.error());
        return false;
    }
    // The filter is checked before the journal is touched, so a malformed one ends the command
    // without switching folders or settling anything.
    if (!parseFilter())
        return false;
    const QString journal = cliJournalFolder(m_options);
    if (journal != undoJournalFolder()) {
        // The old folder must be saved before the next line replaces it. If the code page is
        // refused further down, the destructor still restores it.
        m_previousJournal = undoJournalFolder();
        setUndoJournalFolder(journal);
    }
    settleCliJournal(journal, m_context.err);
    return applyV1CodePage();
}

bool CliBatch::parseFilter() {
    const QString option = QStringLiteral("filter");
    // Not every command declares --filter, so that is asked before its value. Without the option
    // m_filter stays as constructed and parsing goes on.
    if (!m_options.isDeclared(option) || !m_options.isSet(option))
        return true;
    m_filter = TrackFilter::parse(m_options.value(option));
    if (m_filter.isValid())
        return true;
    usageError(QCoreApplication::translate("CliBatch", "malformed filter: %1 (in --filter '%2')")
                   .arg(m_filter.errorText(), m_options.value(option)));
    return false;
}

// The filter answers in row numbers of one list, while the two lists may be sorted differently.
// The rows are therefore turned into element numbers, which both orders share. With the order 2,
// 0, 1 and rows 0 and 2 shown, elements 2 and 1 stay, and another order 0, 1, 2 becomes 1, 2. The
// records themselves remain in the store; only the row orders shrink.
void CliBatch::keepShownRows(TrackList list) {
    if (m_filter.showsEverything())
        return;
    QList<bool> shown(m_store.elementCount(), false);
    for (qsizetype row : m_filter.shownRows(m_store, list))
        shown[m_store.elementAtRow(list, row)] = true;
    for (TrackList each : {TrackList::Id3v1, TrackList::Id3v2}) {
        CheckedArray<qsizetype>& order = m_store.rowOrder(each);
        // The kept elements are collected apart because `order` refers to the store's own array,
        // which is being walked here. They keep their relative order, so a sorted list stays
        // sorted.
        CheckedArray<qsizetype> kept;
        for (qsizetype element : order) {
            if (shown[element])
                kept.append(element);
        }
        order = std::move(kept);
    }
}

void CliBatch::addV1CodePageOption() {
    m_options.add(QStringLiteral("v1-codepage"), CliOptions::Kind::Value);
    // applyV1CodePage() looks at the option only when this is set; other commands go straight to
    // the stored code page.
    m_takesV1CodePage = true;
}

// An unknown code page is treated by where it came from: given on the command line it is a usage
// error and parse() fails, found in the settings it is only reported and windows-1252 takes its
// place.
bool CliBatch::applyV1CodePage() {
    const QString option = QStringLiteral("v1-codepage");
    if (m_takesV1CodePage && m_options.isSet(option)) {
        if (id3v1text::setCodePage(m_options.value(option)))
            return true;
        usageError(QCoreApplication::translate(
                       "CliBatch", "'%1' is not a code page Qt's converters know, such as "
                                   "windows-1251, koi8-r or shift_jis")
                       .arg(m_options.value(option)));
        return false;
    }
    // Settings that are already loaded are used; otherwise only this one value is fetched and
    // m_settings stays empty, so that settings() still does the full load when a command needs it.
    const QString stored = m_settings
                               ? m_settings->v1CodePage
                               : storedV1CodePage(m_options.isSet(QStringLiteral("settings"))
                                                      ? m_options.value(QStringLiteral("settings"))
                                                      : QString());
    if (!id3v1text::setCodePage(stored)) {
        m_notifier.message(QCoreApplication::translate(
                               "CliBatch", "The settings file's ID3v1 code page '%1' is unknown; "
                                           "ID3v1 tags are read as windows-1252.")
                               .arg(stored));
        id3v1text::setCodePage(QStringLiteral("windows-1252"));
    }
    return true;
}

int CliBatch::usageError(const QString& message) {
    std::fprintf(m_context.err, "quorvel-cli %s: %s\n", qPrintable(m_command), qPrintable(message));
    // The synopsis follows only for a registered command. Callers that return bool drop the exit
    // status and return false instead.
    if (const CliCommandInfo* info = findCliCommand(m_command))
        std::fprintf(m_context.err, "%s\n", qPrintable(cliUsageLine(cliSynopsisText(*info))));
    return kExitUsage;
}

const CliSettings& CliBatch::settings() {
    // Loading happens at most once, so the reference stays good as long as this object lives and
    // whatever the load reports is not repeated.
    if (!m_settings) {
        const QString path = m_options.isSet(QStringLiteral("settings"))
                                 ? m_options.value(QStringLiteral("settings"))
                                 : QString();
        m_settings = loadCliSettings(path, m_notifier);
    }
    return *m_settings;
}

void CliBatch::addTagSideOptions() {
    m_options.add(QStringLiteral("v1"), CliOptions::Kind::Flag)
        .add(QStringLiteral("v2"), CliOptions::Kind::Flag);
}

bool CliBatch::tagSide(TagSide* side) {
    // On this path *side is left unwritten, so a caller must not use it after false.
    if (m_options.isSet(QStringLiteral("v1")) && m_options.isSet(QStringLiteral("v2"))) {
        usageError(QCoreApplication::translate("CliBatch", "give --v1 or --v2, not both"));
        return false;
    }
    *side = m_options.isSet(QStringLiteral("v1")) ? TagSide::Id3v1 : TagSide::Id3v2;
    return true;
}

void CliBatch::addFormatOptions() {
    m_options.add(QStringLiteral("format"), CliOptions::Kind::Value)
        .add(QStringLiteral("dir-format"), CliOptions::Kind::Value)
        .add(QStringLiteral("dry-run"), CliOptions::Kind::Flag);
}

bool CliBatch::formats(FormatChoice* choice) {
    const CliSettings& stored = settings();
    // The stored formats come first and a given option then replaces its own, so the choice holds
    // both formats even when only one is to be used.
    choice->fileFormat = stored.fileFormat;
    choice->dirFormat = stored.dirFormat;
    const bool givenFile = m_options.isSet(QStringLiteral("format"));
    const bool givenDir = m_options.isSet(QStringLiteral("dir-format"));
    // The parsers' messages are those of the window's message boxes; here the reason
    // alone says it all, on one line.
    SilentNotifier silent;
    // Returns false so that a failed parse can report and leave formats() in one statement.
    const auto refuse = [this](const QString& option, const QString& reason) {
        std::fprintf(
            m_context.err, "quorvel-cli %s: %s\n", qPrintable(m_command),
            qPrintable(
                QCoreApplication::translate("CliBatch", "Invalid Format: %1 (in --%2 '%3')")
                    .arg(cliPathText(reason), option, cliPathText(m_options.value(option)))));
        return false;
    };
    if (givenFile) {
        FilenameFormatParser parser(m_options.value(QStringLiteral("format")), silent);
        if (!parser.parse())
            return refuse(QStringLiteral("format"), parser.failureReason());
        // m_parsed is taken only after parse() has succeeded.
        choice->fileFormat = parser.m_parsed;
    }
    if (givenDir) {
        DirectoryFormatParser parser(m_options.value(QStringLiteral("dir-format")), silent);
        if (!parser.parse())
            return refuse(QStringLiteral("dir-format"), parser.failureReason());
        choice->dirFormat = parser.m_parsed;
    }
    // One given option overrides both stored boxes: with --dir-format alone the filename format is
    // off, even if its box is ticked in the settings.
    if (givenFile || givenDir) {
        choice->useFileFormat = givenFile;
        choice->useDirFormat = givenDir;
    } else {
        // With no box ticked this gives false || !false, so the filename format is used; with only
        // the directory box ticked it gives false || !true, and the filename format stays off.
        choice->useFileFormat = stored.useFileFormat || !stored.useDirFormat;
        choice->useDirFormat = stored.useDirFormat;
    }
    return true;
}

void CliBatch::addFile(const QString& path) {
    // A file named by itself and met again inside a folder argument is taken once, at its first
    // place. The set answers the question quickly, the list keeps the order.
    if (!m_given.contains(path)) {
        m_given.insert(path);
        m_files.append(path);
    }
}

// Works in two passes: first all paths are gathered, so that the progress knows its total, then
// each file is read into the store. Linking, sorting and filtering follow once every record is
// there.
void CliBatch::load(TrackList list) {
    const bool recurse = m_options.isSet(QStringLiteral("recursive"));
    for (const QString& given : m_options.paths()) {
        const QString path = absolutePathOf(given);
        if (isDirectoryPath(path)) {
            FolderWalk(recurse).run(path,
                                    [this](const QString& file, const QString&) { addFile(file); });
        } else if (hasMp3Extension(path)) {
            addFile(path); // also when missing: its work then fails and says why
        } else {
            printFailure(QStringLiteral("ERROR: ") +
                         QCoreApplication::translate("CliBatch", "not an MP3 file or folder") +
                         QLatin1Char(' ') + cliPathText(given));
            // A refused path does not stop the run. It is counted here, and finish() turns the
            // count into a failing exit status.
            ++m_refused;
        }
    }
    m_store.clear();
    BatchStatus reading(m_progress.callback());
    reading.beginStatus(m_files.size(), OperationName::reading());
    for (const QString& path : m_files) {
        TrackFileRecords rec = readOneFile(path, fileNameOf(path));
        m_store.appendFile(std::move(rec.path), std::move(rec.v1), std::move(rec.v2),
                           std::move(rec.mpeg), rec.status);
        reading.stepStatus();
    }
    m_store.linkRecords();
    sortRows(m_store, TrackList::Id3v1, kColFileName, true);
    sortRows(m_store, TrackList::Id3v2, kColFileName, true);
    // Rows are dropped last, from orders that are already sorted by file name.
    keepShownRows(list);
}

void CliBatch::printLine(const QString& line) {
    m_progress.writeLine(m_context.out, (line + QLatin1Char('\n')).toUtf8());
}

void CliBatch::printFailure(const QString& line) {
    printLine(line);
    if (!sameOutput(m_context.out, m_context.err))
        m_progress.writeLine(m_context.err,
                             QStringLiteral("quorvel-cli %1: %2\n").arg(m_command, line).toUtf8());
}

void CliBatch::printFileLine(const BatchFileReport& report, bool dryRun) {
    const QString path = cliPathText(report.path);
    // The first branch that fits decides. A failure comes before the dry run, so a file that could
    // not be planned shows its reason and not a plan; a new path is shown only when the report has
    // one.
    if (!report.status.isOk())
        printFailure(cliPathText(report.status.text()) + QLatin1Char(' ') + path);
    else if (dryRun)
        printLine(path + QStringLiteral(" -> ") + cliPathText(report.plan));
    else if (!report.newPath.isEmpty())
        printLine(QStringLiteral("OK ") + path + QStringLiteral(" -> ") +
                  cliPathText(report.newPath));
    else
        printLine(QStringLiteral("OK ") + path);
}

// The hooks hold this object's address and that of its notifier, so they must not be used after
// the CliBatch is gone.
BatchHooks CliBatch::printingHooks(bool dryRun) {
    BatchHooks hooks;
    hooks.refresh = refreshFileRecords;
    hooks.refreshHalves = fileRecordsRefreshHalves();
    hooks.notifier = &m_notifier;
    hooks.progress = m_progress.callback();
    hooks.fileDone = [this, dryRun](const BatchFileReport& report) {
        printFileLine(report, dryRun);
    };
    return hooks;
}

int CliBatch::run(TrackList list, BatchJob job, bool dryRun) {
    load(list);
    // Keeping file times matters only to jobs after which the file is read again; for others the
    // option has no effect. `job` is a copy, so the caller's stays unchanged.
    job.preserveTimes = job.after == BatchAfter::RereadFile && preserveTimes();
    if (dryRun)
        job.operation = dryRunOperation(m_command);
    CancelFlag cancel;
    BatchHooks hooks = printingHooks(dryRun);
    hooks.cancel = &cancel;
    BatchResult result;
    {
        // The guard covers the batch alone: neither the loading before it nor the status line
        // after it runs under it. `cancel` is declared outside the block because the hooks point
        // to it.
        InterruptGuard interrupt(cancel);
        // allRows() is asked after load(), so rows removed by --filter are not in the job.
        result = runBatch(m_store, list, allRows(m_store, list), job, hooks);
    }
    // A cancelled run counts as not successful even when no file failed.
    return finish(result.status.statusText(), result.failed == 0 && !result.cancelled);
}

int CliBatch::finish(const QString& statusLine, bool allSucceeded) {
    // The progress line is finished first so that the status line is the last thing printed.
    m_progress.end();
    printLine(statusLine);
    // Eight files done without error and one refused path such as notes.txt still give
    // kExitFailures.
    return allSucceeded && m_refused == 0 ? kExitOk : kExitFailures;
}
