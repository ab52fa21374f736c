// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliCommand.h"
#include "cli/CliHelp.h"
#include "manual/ManualPage.h"
#include "manual/Manuals.h"

namespace {

// Writes one command's part of the page: its name, synopsis, summary, own options, the batch
// options it takes and an example. The texts come from two tables joined by the command's name,
// the help entry passed in and the entry findCliCommand returns for it.
void addCommand(ManualPage& page, const CliCommandHelp& help) {
    const CliCommandInfo* info = findCliCommand(QString::fromUtf8(help.name));
    page.subheading(QString::fromUtf8(help.name));
    // Without a matching entry the synopsis is left out and the rest is still written. The
    // synopsis text is cut at its first run of three spaces: "rename PATH...   more words" gives
    // "quorvel-cli rename PATH...", and one without such a run is used whole.
    if (info)
        page.boldLine(QStringLiteral("quorvel-cli ") +
                      QString::fromUtf8(info->synopsis).section(QStringLiteral("   "), 0, 0));
    page.paragraph(QString::fromUtf8(help.summary));
    for (const CliOptionHelp& option : help.options)
        page.item(QString::fromUtf8(option.spelling), QString::fromUtf8(option.text));
    // The batch options are described once, under their own heading, so here they are just named.
    // The two cuts take the first spelling and then drop its value: "-r, --recursive" gives "-r"
    // and "--settings FILE" gives "--settings".
    QStringList batchOptions;
    for (const CliOptionHelp& option : cliBatchOptionHelp(help))
        batchOptions.append(QString::fromUtf8(option.spelling)
                                .section(QStringLiteral(", "), 0, 0)
                                .section(u' ', 0, 0));
    // A command that takes no batch options gets no sentence, rather than one that ends in an
    // empty list.
    if (!batchOptions.isEmpty())
        page.paragraph(QStringLiteral("Also the batch options %1.")
                           .arg(batchOptions.join(QStringLiteral(", "))));
    page.paragraph(QStringLiteral("Example:"));
    page.example(QString::fromUtf8(help.example));
}

} // namespace

// The page is the text of these calls in their order, so a heading must come before what belongs
// under it. The commands, batch options, filter terms and exit statuses are read from the tables
// behind the program's help; the other sections are prose kept by hand and have to be changed here
// when the program's behaviour changes.
QString cliManualPage() {
    ManualPage page(QStringLiteral("quorvel-cli"), 1,
                    QStringLiteral("Quorvel Tag Editor " QUORVEL_VERSION));
    page.heading(QStringLiteral("Name"));
    // Tools such as whatis and apropos index a page by this "name - description" line under NAME,
    // so it keeps that form.
    page.paragraph(QStringLiteral("quorvel-cli - edit the tags and names of MP3 files from a "
                                  "terminal"));
    page.heading(QStringLiteral("Synopsis"));
    page.boldLine(QStringLiteral("quorvel-cli COMMAND [OPTIONS] PATH..."));
    page.boldLine(QStringLiteral("quorvel-cli COMMAND --help"));
    page.boldLine(QStringLiteral("quorvel-cli help filter"));
    page.boldLine(QStringLiteral("quorvel-cli --help | --version"));

    page.heading(QStringLiteral("Description"));
    page.paragraph(QStringLiteral(
        "quorvel-cli runs the commands of the Quorvel Tag Editor window, quorvel(1), from a "
        "terminal. A PATH is an MP3 file or a folder, which gives the MP3 files in it (with -r "
        "also those of its subfolders). The files are taken in the order the window lists "
        "them, sorted by file name, and a command works on all of them."));
    // The quoted lines are copies of what the program prints, with nothing that ties them to it: a
    // change of that wording has to be repeated here.
    page.paragraph(QStringLiteral(
        "Each file gives one line on standard output: \"OK\" and its path (and \"->\" and its "
        "new path when it was renamed or moved), \"ERROR:\" with the reason and its path when it "
        "failed, or with --dry-run its path, \"->\" and what a real run would do. A status line "
        "such as \"Status: Mass Tagged 3 of 3 Files\" ends the output; that of a dry run says "
        "what would be done, such as \"Status: Would rename 8 of 9 Files\". A file that failed "
        "is also told on standard error after the program's and the command's name, unless "
        "standard error is the same file or terminal as standard output. A format that cannot "
        "be used is refused with what is wrong and where, such as \"quorvel-cli rename: Invalid "
        "Format: '<Artst>' is not a placeholder; the placeholders are ...\"."));
    page.paragraph(QStringLiteral(
        "When standard error is a terminal it shows the progress of the reading and of the work "
        "on one line that fits the terminal's width and is redrawn in the new width after a "
        "resize: the status with its count, a bar, the percentage and the time left. Otherwise "
        "nothing is written there but messages and failures. Ctrl+C stops after the current "
        "file."));
    // Another hand-kept list: output that starts or stops being translated must be moved across
    // it.
    page.paragraph(QStringLiteral(
        "Messages, status lines and --help are in the user's language (LANGUAGE, LC_ALL, "
        "LC_MESSAGES or LANG) where a translation exists, such as German. What scripts read "
        "stays English in every language: the \"OK\", \"ERROR:\" and \"WARNING:\" that "
        "start a file's line and its Status cell (the reason after them is translated), the "
        "column titles and the other cells of list, --json and the export file, the table of "
        "undo --list and this page."));

    page.heading(QStringLiteral("Commands"));
    // The commands appear in the order of the table, the same table the bash completion is made
    // from.
    for (const CliCommandHelp& help : cliCommandHelp())
        addCommand(page, help);

    page.heading(QStringLiteral("Batch options"));
    page.paragraph(QStringLiteral("Each command takes those of these options that it uses:"));
    // Walked by index because two lists are read side by side: entry i of the help must describe
    // the option whose bit is kBatchOptionBits[i]. An option added or moved in one list must be
    // added or moved in the other, or the page names the wrong commands for it.
    for (qsizetype i = 0; i < cliBatchOptionHelp().size(); ++i) {
        const CliOptionHelp& option = cliBatchOptionHelp()[i];
        // The commands that take the option follow its text in brackets, as in "text (rename,
        // list)". Both go in by one arg() call, so a "%2" within the option's text would not be
        // filled.
        page.item(QString::fromUtf8(option.spelling),
                  QStringLiteral("%1 (%2)").arg(
                      QString::fromUtf8(option.text),
                      cliCommandsTaking(kBatchOptionBits[i]).join(QStringLiteral(", "))));
    }
    // These exceptions are not worked out from the option bits, so a command that starts to use
    // --settings or --journal changes this sentence too.
    page.paragraph(QStringLiteral("The commands that read no settings accept --settings and "
                                  "ignore it, so that a script may give it to every command; "
                                  "export and trash, which record no batch, accept --journal "
                                  "in the same way."));
    page.paragraph(QStringLiteral("Every command, list too, takes:"));
    page.item(QString::fromUtf8(cliHelpOptionHelp().spelling),
              QString::fromUtf8(cliHelpOptionHelp().text));
    // Written by hand beside the table's help option. The bash completion follows the same rule:
    // once "--" stands before the cursor it offers no words of its own.
    page.item(QStringLiteral("--"), QStringLiteral("the arguments after it are paths, even "
                                                   "when they begin with a dash"));

    page.heading(QStringLiteral("Filters"));
    page.paragraph(QString::fromUtf8(cliFilterSummary()));
    // The summary and the terms come from the help functions, which is what the sentence below
    // about "help filter" rests on.
    for (const CliOptionHelp& term : cliFilterTermHelp())
        page.item(QString::fromUtf8(term.spelling), QString::fromUtf8(term.text));
    page.paragraph(QStringLiteral("quorvel-cli help filter prints the same."));
    page.paragraph(QStringLiteral("Example:"));
    page.example(QStringLiteral("quorvel-cli rename --dry-run --filter 'bitrate:>=256 "
                                "-has:picture' -r ~/Music"));

    page.heading(QStringLiteral("Exit status"));
    // The number is the term and its meaning the description, so the list follows the order of the
    // table.
    for (const CliExitStatusHelp& status : cliExitStatusHelp())
        page.item(QString::number(status.status), QString::fromUtf8(status.text));

    page.heading(QStringLiteral("Files"));
    // This path and the next are plain text, not asked of the code that opens the files.
    // windowManualPage() names the same two, so a change of place belongs in both pages.
    page.item(QStringLiteral("~/.config/Quorvel/brl.ini"),
              QStringLiteral("the settings the window keeps; the commands take their formats, "
                             "word lists and options from it unless --settings names another "
                             "file"));
    page.item(QStringLiteral("~/.local/share/Quorvel/undo"),
              QStringLiteral("the undo journal: the batches the commands and the window "
                             "recorded, which undo puts back; --journal names another folder"));
    page.heading(QStringLiteral("See also"));
    page.paragraph(QStringLiteral("quorvel(1)"));
    // text() refers to a member of the local page; the return by value copies the string before
    // the page is gone.
    return page.text();
}
