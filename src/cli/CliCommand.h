// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <cstdio>

// A subcommand of quorvel-cli. Each command's source file registers itself with
// QUORVEL_CLI_COMMAND, so adding a command never touches main.cpp.
struct CliContext {
    QStringList args; // the arguments after the command name
    FILE* out = stdout;
    FILE* err = stderr;
};

using CliRunFunction = int (*)(CliContext&);

struct CliCommandInfo {
    const char* name;
    const char* synopsis; // one line for the usage text
    CliRunFunction run;
};

// Exit statuses shared by every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailures = 1;
inline constexpr int kExitUsage = 2;

void registerCliCommand(const CliCommandInfo& info);
const CliCommandInfo* findCliCommand(const QString& name);
QList<CliCommandInfo> cliCommands();
// A command's synopsis as the usage text shows it, in the user's language.
QString cliSynopsisText(const CliCommandInfo& info);
// The text printed for --help and after a usage error: every command's synopsis.
QString cliUsage();

// Runs quorvel-cli with argv-style arguments (without the program name).
int runCli(const QStringList& arguments, FILE* out = stdout, FILE* err = stderr);

#define QUORVEL_CLI_COMMAND(ident, name, synopsis, fn)                                             \
    namespace {                                                                                    \
    const bool ident##_registered = (registerCliCommand({name, synopsis, fn}), true);              \
    }
