/*
 * Keeps the list of subcommands and sends a command line to the one it names. Commands add
 * themselves before main() through static initialisers, and runCli() then looks the first argument
 * up, answers requests for help or the version itself and passes the remaining arguments on in a
 * context.
 */
#include "cli/CliCommand.h"

#include "cli/CliHelp.h"

#include <QList>

// A static inside a function is built on first use. Registrations run from static initialisers of
// several source files, whose order is not fixed, so a global list might not exist yet when the
// first command registers.
static QList<CliCommandInfo>& registry() {
    static QList<CliCommandInfo> commands;
    return commands;
}

void registerCliCommand(const CliCommandInfo& info) {
    registry().append(info);
}

// Gives a pointer into the list, which a later registration may move; use it once the
// registrations are done.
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

QString cliUsage() {
    QString text = QStringLiteral("Quorvel Tag Editor " QUORVEL_VERSION "\n"
                                  "usage: quorvel-cli COMMAND [OPTIONS] PATH...\n\ncommands:\n");
    for (const CliCommandInfo& info : registry())
        text += QStringLiteral("  %1\n").arg(QString::fromUtf8(info.synopsis));
    text += QStringLiteral("\n'quorvel-cli COMMAND --help' describes a command.\n");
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
        // Without arguments the usage is an error and goes to stderr with status 2; when asked
        // for, it goes to stdout with status 0.
        std::fputs(qPrintable(cliUsage()), arguments.isEmpty() ? err : out);
        return arguments.isEmpty() ? kExitUsage : kExitOk;
    }
    if (arguments.first() == QLatin1String("--version")) {
        std::fputs("quorvel-cli " QUORVEL_VERSION "\n", out);
        return kExitOk;
    }
    const CliCommandInfo* command = findCliCommand(arguments.first());
    if (!command) {
        std::fprintf(err, "quorvel-cli: unknown command '%s'\n\n", qPrintable(arguments.first()));
        std::fputs(qPrintable(cliUsage()), err);
        return kExitUsage;
    }
    // Answered here so that a command's own parser need not handle it.
    if (asksForHelp(arguments.mid(1))) {
        std::fputs(qPrintable(cliCommandHelpText(arguments.first())), out);
        return kExitOk;
    }
    CliContext context{arguments.mid(1), out, err};
    return command->run(context);
}
