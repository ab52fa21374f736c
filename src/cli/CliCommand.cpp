// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliCommand.h"

#include "cli/CliHelp.h"

#include <QCoreApplication>
#include <QList>

// Holds the table of subcommands and turns an argument list into one call. Commands enter the
// table through registerCliCommand during static initialisation, so the list lives inside a
// function and is built on first use, whichever source file is initialised first. Lookup, usage
// text and dispatch all read this one list. runCli answers help and version requests itself and
// passes the remaining arguments and both streams to the command's run function, whose result
// becomes the exit status.
static QList<CliCommandInfo>& registry() {
    static QList<CliCommandInfo> commands;
    return commands;
}

void registerCliCommand(const CliCommandInfo& info) {
    // Names are not compared here; if two commands share one, findCliCommand() gives the one
    // registered first.
    registry().append(info);
}

// The pointer leads into the list's own storage, which a later registration may move, so look
// commands up only when registration is over.
const CliCommandInfo* findCliCommand(const QString& name) {
    for (const CliCommandInfo& info : registry()) {
        if (name == QLatin1String(info.name))
            return &info;
    }
    return nullptr;
}

QList<CliCommandInfo> cliCommands() {
    return registry();
}

QString cliSynopsisText(const CliCommandInfo& info) {
    // The synopsis is itself the key for the translation; without a translation it comes back
    // unchanged.
    return QCoreApplication::translate("CliUsage", info.synopsis);
}

QString cliUsage() {
    QString text = QStringLiteral("Quorvel Tag Editor " QUORVEL_VERSION "\n") +
                   cliUsageLine(QStringLiteral("COMMAND [OPTIONS] PATH...")) +
                   QStringLiteral("\n\n") + QCoreApplication::translate("CliUsage", "commands:") +
                   QLatin1Char('\n');
    for (const CliCommandInfo& info : registry())
        text += QStringLiteral("  %1\n").arg(cliSynopsisText(info));
    text += QLatin1Char('\n') +
            QCoreApplication::translate("CliUsage",
                                        "'quorvel-cli COMMAND --help' describes a command, "
                                        "'quorvel-cli help filter' the language of --filter.") +
            QLatin1Char('\n');
    return text;
}

// True when the command's arguments ask for its help (before any "--").
static bool asksForHelp(const QStringList& args) {
    for (const QString& arg : args) {
        if (arg == QLatin1String("--"))
            return false;
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
            return true;
    }
    return false;
}

int runCli(const QStringList& arguments, FILE* out, FILE* err) {
    if (arguments.isEmpty() || arguments.first() == QLatin1String("--help") ||
        arguments.first() == QLatin1String("-h")) {
        // Usage that was asked for is a result and goes to `out`; with no arguments it is an error
        // and goes to `err`.
        std::fputs(qPrintable(cliUsage()), arguments.isEmpty() ? err : out);
        return arguments.isEmpty() ? kExitUsage : kExitOk;
    }
    // "help" alone is the usage, "help filter" the filter language, "help COMMAND" the
    // command's help.
    if (arguments.first() == QLatin1String("help")) {
        // value(1) gives an empty string when nothing follows "help", where at(1) would be out of
        // range.
        const QString topic = arguments.value(1);
        if (topic.isEmpty()) {
            std::fputs(qPrintable(cliUsage()), out);
            return kExitOk;
        }
        if (topic == QLatin1String("filter")) {
            std::fputs(cliFilterHelpText().toUtf8().constData(), out);
            return kExitOk;
        }
        if (findCliCommand(topic)) {
            std::fputs(qPrintable(cliCommandHelpText(topic)), out);
            return kExitOk;
        }
        std::fprintf(err, "quorvel-cli help: %s\n",
                     qPrintable(QCoreApplication::translate(
                                    "CliUsage", "no help for '%1'; try 'quorvel-cli help filter' "
                                                "or a command")
                                    .arg(topic)));
        return kExitUsage;
    }
    if (arguments.first() == QLatin1String("--version")) {
        std::fputs("quorvel-cli " QUORVEL_VERSION "\n", out);
        return kExitOk;
    }
    // The words handled above come first, so a command registered as "help" or "--version" would
    // not be reached.
    const CliCommandInfo* command = findCliCommand(arguments.first());
    if (!command) {
        std::fprintf(err, "quorvel-cli: %s\n\n",
                     qPrintable(QCoreApplication::translate("CliUsage", "unknown command '%1'")
                                    .arg(arguments.first())));
        std::fputs(qPrintable(cliUsage()), err);
        return kExitUsage;
    }
    // Checked before the command sees its arguments: --help in front of any "--" wins, even where
    // it stands as another option's value, and no file is touched.
    if (asksForHelp(arguments.mid(1))) {
        std::fputs(qPrintable(cliCommandHelpText(arguments.first())), out);
        return kExitOk;
    }
    CliContext context{arguments.mid(1), out, err};
    return command->run(context);
}
