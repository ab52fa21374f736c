// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CliCommand.h"
#include "cli/CliOptions.h"
#include "cli/CliSettings.h"
#include "cli/TerminalProgress.h"
#include "core/batch/BatchFrame.h"
#include "core/filter/TrackFilter.h"
#include "core/naming/Notifier.h"
#include "core/tags/TagField.h"
#include "core/tags/TrackStore.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

// Prints the core's messages ("No items were selected!", "Error in Renaming") on stderr
// after the program's and the command's name, above the progress line.
class CliNotifier : public INotifier {
public:
    CliNotifier(FILE* err, TerminalProgress& progress, const QString& command)
        : m_err(err), m_progress(progress), m_command(command) {}
    void message(const QString& text) override;

private:
    FILE* m_err;
    TerminalProgress& m_progress;
    QString m_command;
};

// What every batch subcommand does around its core job: parse the shared and the
// command's options, gather the MP3 files of the PATH arguments in the order a load
// lists them, run the job in the batch frame and print one line per file and the final
// status line. The command itself only declares options and builds the job.
class CliBatch {
public:
    CliBatch(CliContext& context, const char* command);
    // Gives the process back the journal it had before a --journal of this command.
    ~CliBatch();
    CliBatch(const CliBatch&) = delete;
    CliBatch& operator=(const CliBatch&) = delete;

    // The command's options; the batch options it takes are declared already.
    CliOptions& options() { return m_options; }

    // Parses the arguments; false after printing the usage error (a malformed --filter
    // included). Then the batch records into the journal of --journal FOLDER (else the
    // process's), whose interrupted batches are settled first.
    bool parse();
    // Prints "quorvel-cli COMMAND: message" on stderr and gives the usage exit status.
    int usageError(const QString& message);

    bool preserveTimes() const { return m_options.isSet(QStringLiteral("preserve-times")); }
    // The values of the settings file named by --settings, or of the user's own; read
    // once, after parse().
    const CliSettings& settings();

    // Declares --v1 and --v2; tagSide() then gives the one chosen (ID3v2.x when neither),
    // or false after a usage error when both are given.
    void addTagSideOptions();
    bool tagSide(TagSide* side);

    // Declares --v1-codepage. Every command's parse() sets the code page ID3v1 bytes are
    // read and written in: from this option when given, else from the settings file's
    // "v1codepage".
    void addV1CodePageOption();

    // Declares --format, --dir-format and --dry-run.
    void addFormatOptions();
    // The formats a naming command uses: those given by --format and --dir-format, or
    // when neither is given the settings' chosen formats with their boxes (the filename
    // format when no box is ticked). False after "Invalid Format: " and the reason on
    // stderr when a given text is not a valid format.
    struct FormatChoice {
        bool useFileFormat = false;
        bool useDirFormat = false;
        FilenameFormat fileFormat;
        DirectoryFormat dirFormat;
    };
    bool formats(FormatChoice* choice);
    bool dryRun() const { return m_options.isSet(QStringLiteral("dry-run")); }

    // Reads every MP3 file of the PATH arguments into the store (folders give their MP3
    // files, with -r those of every subfolder), sorted by file name as a load lists them.
    // A path that names something other than an MP3 file or folder is reported as failed.
    // On a terminal, stderr shows the reading's progress. With --filter both lists keep
    // only the rows of the files the filter shows in `list`, the list the command works
    // on: nothing else is touched.
    void load(TrackList list);
    TrackStore& store() { return m_store; }
    INotifier& notifier() { return m_notifier; }

    // Loads the files and runs the job over all of them in the list's order, printing a
    // line per file and the final status line; a job that rewrites tags keeps the file
    // times with --preserve-times. With dryRun the lines read "old -> new" (the job must
    // touch nothing) and the status line says what would be done ("Would rename 8 of 9
    // Files"). Returns the exit status.
    int run(TrackList list, BatchJob job, bool dryRun = false);

    // The hooks that print one line per file (and with dryRun the plans) and, on a
    // terminal, the progress on stderr.
    BatchHooks printingHooks(bool dryRun = false);
    // Prints the final status line; gives the exit status for a run whose files all
    // succeeded or not.
    int finish(const QString& statusLine, bool allSucceeded);

    CliContext& context() { return m_context; }
    // Prints a line of output above the progress line.
    void printLine(const QString& line);

private:
    void addFile(const QString& path);
    void printFileLine(const BatchFileReport& report, bool dryRun);
    // A failure's line: on stdout with the results, and on stderr after the command's name
    // unless stderr is the same file or terminal as stdout.
    void printFailure(const QString& line);
    bool applyV1CodePage();
    bool parseFilter();
    void keepShownRows(TrackList list);

    CliContext& m_context;
    QString m_command;
    CliOptions m_options;
    TerminalProgress m_progress;
    CliNotifier m_notifier;
    TrackStore m_store;
    QStringList m_files;   // in the order given
    QSet<QString> m_given; // the same, to tell a file named twice
    int m_refused = 0;
    bool m_takesV1CodePage = false;
    std::optional<CliSettings> m_settings;
    std::optional<QString> m_previousJournal; // the process's, while --journal names another
    TrackFilter m_filter;
};
