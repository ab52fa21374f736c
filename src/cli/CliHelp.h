#pragma once

#include <QList>
#include <QString>

// What `quorvel-cli COMMAND --help`, the manual page and the shell completion say about
// each command. The three are made from this one table, so they never disagree.
struct CliOptionHelp {
    const char* spelling; // "--format F", "-r, --recursive"
    const char* text;
};

struct CliCommandHelp {
    const char* name;
    const char* summary;          // what the command does, in a sentence or two
    QList<CliOptionHelp> options; // its own options
    bool batchOptions;            // also takes the batch options: -r, --preserve-times, --settings
    const char* example;          // a whole command line
};

struct CliExitStatusHelp {
    int status;
    const char* text;
};

const QList<CliCommandHelp>& cliCommandHelp();
const CliCommandHelp* findCliCommandHelp(const QString& name);
// -r, --preserve-times and --settings, which every batch command takes.
const QList<CliOptionHelp>& cliBatchOptionHelp();
const QList<CliExitStatusHelp>& cliExitStatusHelp();
// -h and --help, which every command takes.
const CliOptionHelp& cliHelpOptionHelp();
// A command's own options, the batch options when it takes them, and -h/--help.
QList<CliOptionHelp> cliAllOptionHelp(const CliCommandHelp& help);

// Every option of cliAllOptionHelp as spelled on the command line ("--format", "-r"), for
// the shell completion.
QStringList cliOptionWords(const CliCommandHelp& help);

// The text of `quorvel-cli COMMAND --help`: usage, summary, options, example.
QString cliCommandHelpText(const QString& name);
