/*
 * Builds the help text from a heading with the version and one indented synopsis line for each
 * entry of cliCommands().
 */
#include "cli/Usage.h"

#include "cli/CliCommand.h"

QString cliUsage() {
    QString text = QStringLiteral("Quorvel Tag Editor " QUORVEL_VERSION "\n"
                                  "usage: quorvel-cli COMMAND [OPTIONS] PATH...\n\ncommands:\n");
    for (const CliCommandInfo& info : cliCommands())
        text += QStringLiteral("  %1\n").arg(QString::fromUtf8(info.synopsis));
    return text;
}
