/*
 * Builds the bash completion script as text. One pass over cliCommandHelp() gathers the command
 * names, which fill %1, and a case branch for each command, which together fill %2. In the script
 * the first word is completed from the names, and a later word that begins with a dash from the
 * options of the command given.
 */
#include "cli/CliHelp.h"
#include "manual/Manuals.h"

QString cliBashCompletion() {
    QStringList commands;
    QString cases;
    for (const CliCommandHelp& help : cliCommandHelp()) {
        commands.append(QString::fromUtf8(help.name));
        // A command x with the words -a and -b gives the branch x) options="-a -b" ;; on its own
        // line. Both texts go into one arg call, so a %1 inside a name would not be replaced in
        // turn.
        cases += QStringLiteral("    %1) options=\"%2\" ;;\n")
                     .arg(QString::fromUtf8(help.name), cliOptionWords(help).join(u' '));
    }
    // Options after a dash, paths otherwise (the shell's own file completion).
    return QStringLiteral("# bash completion for quorvel-cli, made from its command table\n"
                          "_quorvel_cli() {\n"
                          "  local cur=${COMP_WORDS[COMP_CWORD]} options\n"
                          "  if [ \"$COMP_CWORD\" -eq 1 ]; then\n"
                          "    COMPREPLY=($(compgen -W \"%1 --help --version\" -- \"$cur\"))\n"
                          "    return\n"
                          "  fi\n"
                          "  case ${COMP_WORDS[1]} in\n"
                          "%2"
                          "    *) return ;;\n"
                          "  esac\n"
                          "  if [[ $cur == -* ]]; then\n"
                          "    COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
                          "  fi\n"
                          "}\n"
                          "complete -o default -F _quorvel_cli quorvel-cli\n")
        .arg(commands.join(u' '), cases);
}
