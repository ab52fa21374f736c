// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What `quorvel-cli COMMAND --help`, the manual page and the shell completion say about
// each command. The three are made from this one table, so they never disagree. The
// tables hold the English texts (the manual pages stay English); --help shows them
// translated.
struct CliOptionHelp {
    const char* spelling; // "--format F", "-r, --recursive"
    const char* text;
};

// The batch options a command takes, as bits: only those it uses, so that --help, the
// manual page and the completion offer nothing that would do nothing.
enum CliBatchOption : unsigned {
    kNoBatchOptions = 0,
    kRecursiveOption = 1u << 0,     // -r, --recursive: every command that takes folders
    kPreserveTimesOption = 1u << 1, // --preserve-times: the commands that rewrite tags
    kSettingsOption = 1u << 2,      // --settings FILE: the commands that read the settings
    kJournalOption = 1u << 3,       // --journal FOLDER: the commands that record a batch
    kFilterOption = 1u << 4,        // --filter EXPR: every command that works on files
};

// The bits in the order of cliBatchOptionHelp().
inline constexpr CliBatchOption kBatchOptionBits[] = {
    kRecursiveOption, kPreserveTimesOption, kSettingsOption, kJournalOption, kFilterOption};

struct CliCommandHelp {
    const char* name;
    const char* summary;          // what the command does, in a sentence or two
    QList<CliOptionHelp> options; // its own options
    unsigned batchOptions;        // the CliBatchOption bits of the batch options it takes
    const char* example;          // a whole command line
};

struct CliExitStatusHelp {
    int status;
    const char* text;
};

const QList<CliCommandHelp>& cliCommandHelp();
const CliCommandHelp* findCliCommandHelp(const QString& name);
// -r, --preserve-times, --settings and --journal, the batch options.
const QList<CliOptionHelp>& cliBatchOptionHelp();
// The batch options a command takes (those of its batchOptions bits).
QList<CliOptionHelp> cliBatchOptionHelp(const CliCommandHelp& help);
// The names of the commands that take a batch option, for the manual page.
QStringList cliCommandsTaking(CliBatchOption option);
const QList<CliExitStatusHelp>& cliExitStatusHelp();
// -h and --help, which every command takes.
const CliOptionHelp& cliHelpOptionHelp();
// A command's own options, the batch options it takes, and -h/--help.
QList<CliOptionHelp> cliAllOptionHelp(const CliCommandHelp& help);

// Every option of cliAllOptionHelp as spelled on the command line ("--format", "-r"), for
// the shell completion.
QStringList cliOptionWords(const CliCommandHelp& help);

// The filter language of --filter: each kind of term with an example, a summary of the
// rest, and the text of `quorvel-cli help filter` made of both (the manual page too).
const QList<CliOptionHelp>& cliFilterTermHelp();
const char* cliFilterSummary();
QString cliFilterHelpText();

// "usage: quorvel-cli SYNOPSIS", in the user's language.
QString cliUsageLine(const QString& synopsis);

// The text of `quorvel-cli COMMAND --help`: usage, summary, options, example.
QString cliCommandHelpText(const QString& name);
