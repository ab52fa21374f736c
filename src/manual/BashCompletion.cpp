// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliHelp.h"
#include "core/naming/TagPlaceholders.h"
#include "core/tags/GenreTable.h"
#include "core/tags/ListColumns.h"
#include "core/tags/TagField.h"
#include "manual/Manuals.h"

namespace {

// `text` as one word of bash, in single quotes.
QString bashQuoted(const QString& text) {
    QString quoted = text;
    // Bash knows no escape inside single quotes, so an apostrophe closes the quoted part, stands
    // as \' outside it and opens a new part: it's becomes 'it'\''s'. The outer quotes come after
    // the replacement, or they would be rewritten too.
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

// "name=('a' 'b c' ...)": an array of the completion's values.
QString bashArray(const QString& name, const QStringList& values) {
    // Quoting each value by itself is what lets the plain space of the join separate the elements:
    // a value with a space in it stays one element.
    QStringList words;
    for (const QString& value : values)
        words.append(bashQuoted(value));
    // Both texts go into one arg() call, which fills the markers in a single pass, so a value that
    // holds "%1" or "%2" itself is left as it is. An empty list gives "=()", which bash reads as
    // an empty array. The fixed prefix keeps the names apart from other variables of the user's
    // shell.
    return QStringLiteral("_quorvel_cli_%1=(%2)\n").arg(name, words.join(u' '));
}

// The texts of the codes from 0 up to the first code without one. The codes must therefore run
// without a gap: with texts for 0, 1 and 3 the list would end after 1.
QStringList placeholders() {
    QStringList texts;
    for (int code = 0; !placeholderText(code).isEmpty(); ++code)
        texts.append(placeholderText(code));
    return texts;
}

// The fields are listed by hand, so a new TagField is not offered by the completion until it is
// added here. The order here is the order of the words in the script's array.
QStringList fieldNames() {
    QStringList names;
    for (TagField field : {TagField::Title, TagField::Artist, TagField::Album, TagField::Year,
                           TagField::Comment, TagField::Genre, TagField::Track})
        names.append(tagFieldName(field));
    return names;
}

} // namespace

// Fills one script template with three pieces: %1 the array of commands, %2 a case branch for each
// command, %3 the arrays of values. %3 stands right after %1, so the arrays are set when the
// script is loaded, before a function uses them. One arg() call fills all three in one pass, so
// percent signs in the values do no harm, and the script's own ones, as in ${cur%%=*}, stay
// because no digit follows them.
QString cliBashCompletion() {
    // --help and --version join this list where the array is made and get no case branch, so the
    // script offers them as the first word and then nothing of its own after them.
    QStringList commands;
    QString cases;
    for (const CliCommandHelp& help : cliCommandHelp()) {
        commands.append(QString::fromUtf8(help.name));
        // For a command rename with the words -r and --dry-run this gives: rename) options="-r
        // --dry-run" ;;. The words go in unescaped, and the script later splits them at spaces and
        // looks for the typed option between two spaces, so a word may hold neither a space nor a
        // character that is special in double quotes.
        cases += QStringLiteral("    %1) options=\"%2\" ;;\n")
                     .arg(QString::fromUtf8(help.name), cliOptionWords(help).join(u' '));
    }
    // The script names these arrays literally, as in _quorvel_cli_genres, so a name changed here
    // must change there too. For --columns and --fields it matches what follows the last comma and
    // keeps the rest: "Title,Ar" is matched as "Ar", and a title Artist is offered as
    // "Title,Artist". For the formats it matches from the last "<" not yet closed: "<Artist> -
    // <Ti" keeps "<Artist> - " and looks for "<Ti". For --columns it takes the columns_v2 titles
    // once --v2 stands before the cursor, else those of columns_v1.
    const QString values =
        bashArray(QStringLiteral("columns_v1"), columnTitles(TrackList::Id3v1)) +
        bashArray(QStringLiteral("columns_v2"), columnTitles(TrackList::Id3v2)) +
        bashArray(QStringLiteral("genres"), genreNames()) +
        bashArray(QStringLiteral("fields"), fieldNames()) +
        bashArray(QStringLiteral("placeholders"), placeholders()) +
        bashArray(QStringLiteral("dir_placeholders"), QStringList{kCurrentFolder} + placeholders());
    // Options after a dash; the values of --columns, --fields, --genre, --format and
    // --dir-format; paths otherwise (the shell's own file completion). What the user typed
    // is only ever compared with the fixed words, never expanded or run, and each word
    // offered is quoted for the shell unless the user opened a quote.
    return QStringLiteral(
               "# bash completion for quorvel-cli, made from its command table\n"
               "%1%3"
               "\n"
               "# _quorvel_cli_offer ARRAY PARTIAL LEAD: each word of ARRAY that begins with\n"
               "# PARTIAL, after LEAD, into COMPREPLY; quoted for the shell unless QUOTE is set.\n"
               "_quorvel_cli_offer() {\n"
               "  local -n _quorvel_cli_words=$1\n"
               "  local word reply\n"
               "  for word in \"${_quorvel_cli_words[@]}\"; do\n"
               "    [[ $word == \"$2\"* ]] || continue\n"
               "    reply=$3$word\n"
               "    [ -n \"$quote\" ] || _quorvel_cli_escape\n"
               "    COMPREPLY+=(\"$reply\")\n"
               "  done\n"
               "}\n"
               "\n"
               "# A backslash before each character of $reply that the shell would read.\n"
               "_quorvel_cli_escape() {\n"
               "  local escaped= c i\n"
               "  for ((i = 0; i < ${#reply}; i++)); do\n"
               "    c=${reply:i:1}\n"
               "    case $c in\n"
               "      [[:alnum:],.:/=+@%_-]) escaped+=$c ;;\n"
               "      *) escaped+=\\\\$c ;;\n"
               "    esac\n"
               "  done\n"
               "  reply=$escaped\n"
               "}\n"
               "\n"
               "_quorvel_cli() {\n"
               "  local cur=${COMP_WORDS[COMP_CWORD]} options option value quote= lead= i\n"
               "  COMPREPLY=()\n"
               "  if [ \"$COMP_CWORD\" -eq 1 ]; then\n"
               "    _quorvel_cli_offer _quorvel_cli_commands \"$cur\" \"\"\n"
               "    return\n"
               "  fi\n"
               "  case ${COMP_WORDS[1]} in\n"
               "%2"
               "    *) return ;;\n"
               "  esac\n"
               "  for ((i = 2; i < COMP_CWORD; i++)); do\n"
               "    [ \"${COMP_WORDS[i]}\" = -- ] && return\n"
               "  done\n"
               "  # The option whose value this is: \"--genre V\", \"--genre=V\" as one word, or\n"
               "  # \"--genre\" \"=\" \"V\" as bash splits it at the =.\n"
               "  option=${COMP_WORDS[COMP_CWORD-1]}\n"
               "  value=$cur\n"
               "  if [ \"$cur\" = = ]; then\n"
               "    value=\n"
               "  elif [ \"$option\" = = ] && [ \"$COMP_CWORD\" -ge 3 ]; then\n"
               "    option=${COMP_WORDS[COMP_CWORD-2]}\n"
               "  elif [[ $cur == --*=* ]]; then\n"
               "    option=${cur%%=*}\n"
               "    value=${cur#*=}\n"
               "    lead=$option=\n"
               "  fi\n"
               "  # A value in an opened quote is matched without it; else its backslashes go.\n"
               "  case $value in\n"
               "    \\'* | \\\"*)\n"
               "      quote=${value:0:1}\n"
               "      value=${value:1}\n"
               "      ;;\n"
               "    *) value=${value//\\\\/} ;;\n"
               "  esac\n"
               "  if [[ \" $options \" == *\" $option \"* ]]; then\n"
               "    case $option in\n"
               "      --columns)\n"
               "        local list=_quorvel_cli_columns_v1\n"
               "        for ((i = 2; i < COMP_CWORD; i++)); do\n"
               "          [ \"${COMP_WORDS[i]}\" = --v2 ] && list=_quorvel_cli_columns_v2\n"
               "        done\n"
               "        _quorvel_cli_offer \"$list\" \"${value##*,}\" "
               "\"$lead${value%\"${value##*,}\"}\"\n"
               "        return\n"
               "        ;;\n"
               "      --fields)\n"
               "        _quorvel_cli_offer _quorvel_cli_fields \"${value##*,}\" "
               "\"$lead${value%\"${value##*,}\"}\"\n"
               "        return\n"
               "        ;;\n"
               "      --genre)\n"
               "        _quorvel_cli_offer _quorvel_cli_genres \"$value\" \"$lead\"\n"
               "        return\n"
               "        ;;\n"
               "      --format | --dir-format)\n"
               "        local list=_quorvel_cli_placeholders partial=\n"
               "        [ \"$option\" = --dir-format ] && list=_quorvel_cli_dir_placeholders\n"
               "        # Within a placeholder begun after the last one closed, complete it;\n"
               "        # otherwise offer the next placeholder after what is there.\n"
               "        if [[ ${value##*>} == *'<'* ]]; then\n"
               "          partial=\"<${value##*<}\"\n"
               "          value=${value%<*}\n"
               "        fi\n"
               "        _quorvel_cli_offer \"$list\" \"$partial\" \"$lead$value\"\n"
               "        return\n"
               "        ;;\n"
               "    esac\n"
               "  fi\n"
               "  if [[ $cur == -* ]]; then\n"
               "    local -a _quorvel_cli_options=($options)\n"
               "    _quorvel_cli_offer _quorvel_cli_options \"$cur\" \"\"\n"
               "  fi\n"
               "}\n"
               "complete -o default -F _quorvel_cli quorvel-cli\n")
        .arg(bashArray(QStringLiteral("commands"),
                       commands +
                           QStringList{QStringLiteral("--help"), QStringLiteral("--version")}),
             cases, values);
}
