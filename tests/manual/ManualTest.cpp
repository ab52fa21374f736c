// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliHelp.h"
#include "gui/app/StartupOptions.h"
#include "manual/ManualPage.h"
#include "manual/Manuals.h"
#include "support/Fixtures.h"
#include "support/QtPrint.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// Checks the generated manual pages and the bash completion of quorvel-cli against the help tables
// and options they are made to describe. The page tests build a page as one string and search it
// for escaped help text, so they lean on the roffEscaped results fixed by the first test. The
// completion tests write the generated script into a temporary folder, and completions() has a
// real bash source it and call its completion function on a list of words. Where bash is not
// installed, those tests are skipped.
TEST(Manual, RoffEscapesWhatWouldBeMarkup) {
    const struct {
        const char* text;
        const char* roff;
    } cases[] = {
        {"--dry-run", "\\-\\-dry\\-run"},
        {"a\\b", "a\\eb"},
        {".hidden", "\\&.hidden"},
        {"'quoted'", "\\&'quoted'"},
        {"<Artist> - <Title>", "<Artist> \\- <Title>"},
        {"plain text.", "plain text."},
    };
    // A dot or an apostrophe gets its \& at the start of the text alone, where roff would read a
    // request: "plain text." keeps its last dot, and 'quoted' its closing apostrophe.
    for (const auto& c : cases)
        EXPECT_EQ(roffEscaped(QString::fromUtf8(c.text)), QString::fromUtf8(c.roff)) << c.text;
}

// The page of quorvel-cli holds every command with every option of its --help, its
// example, and every exit status.
TEST(Manual, CliPageDescribesEveryCommandOptionAndExitStatus) {
    const QString page = cliManualPage();
    EXPECT_TRUE(page.startsWith(".TH \"QUORVEL-CLI\" 1 "));
    for (const CliCommandHelp& help : cliCommandHelp()) {
        // The trace adds the command's name to a failure below, which would otherwise show just
        // the expression that was false.
        SCOPED_TRACE(help.name);
        EXPECT_TRUE(page.contains(QStringLiteral(".SS \"%1\"\n").arg(roffEscaped(help.name))));
        // An option must appear as one whole entry, its bold spelling directly followed by its
        // text, so a text printed under another option fails. The two-argument arg() fills both
        // places in one pass, so a "%1" inside a spelling is not replaced again.
        for (const CliOptionHelp& option : help.options)
            EXPECT_TRUE(
                page.contains(QStringLiteral(".TP\n\\fB%1\\fR\n%2\n")
                                  .arg(roffEscaped(option.spelling), roffEscaped(option.text))))
                << option.spelling;
        EXPECT_TRUE(page.contains(roffEscaped(help.example)));
    }
    // The batch options are looked for by spelling alone; their texts are not compared.
    for (const CliOptionHelp& option : cliBatchOptionHelp())
        EXPECT_TRUE(page.contains(roffEscaped(option.spelling))) << option.spelling;
    EXPECT_TRUE(page.contains(".SH \"EXIT STATUS\""));
    for (const CliExitStatusHelp& status : cliExitStatusHelp())
        EXPECT_TRUE(page.contains(QStringLiteral(".TP\n\\fB%1\\fR\n%2\n")
                                      .arg(status.status)
                                      .arg(roffEscaped(status.text))));
}

TEST(Manual, WindowPageDescribesTheStartupOptions) {
    const QString page = windowManualPage();
    EXPECT_TRUE(page.startsWith(".TH \"QUORVEL\" 1 "));
    // The hyphens are expected in escaped form, as in the cases of the first test, while the angle
    // brackets stay as they are.
    EXPECT_TRUE(page.contains("\\fB\\-\\-settings <file>\\fR\n"));
    EXPECT_TRUE(page.contains("\\fB\\-\\-journal <folder>\\fR\n"));
    // The page holds roff text, so a description has to be escaped the same way before it can be
    // found in it.
    for (const QCommandLineOption& option : StartupOptions::commandLineOptions())
        EXPECT_TRUE(page.contains(roffEscaped(option.description())));
    EXPECT_TRUE(page.contains(roffEscaped(StartupOptions::argumentsDescription())));
}

// What bash offers after the given words, with the generated completion loaded.
QStringList completions(const QString& script, const QStringList& words) {
    QProcess bash;
    // After "bash -c program", the next argument becomes $0 and the script $1. The shift drops the
    // script, so "$@" holds just the words and the last one is the word being completed: for
    // "quorvel-cli re", $# is 2 and COMP_CWORD is 1.
    const QString program = QStringLiteral(
        "source \"$1\"; shift; COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); _quorvel_cli; "
        "printf '%s\\n' \"${COMPREPLY[@]}\"");
    // QProcess starts bash without a shell in between, so quotes, backslashes and dollar signs in
    // the words reach COMP_WORDS exactly as typed.
    bash.start(QStringLiteral("bash"),
               QStringList{QStringLiteral("-c"), program, QStringLiteral("bash"), script} + words);
    bash.waitForFinished();
    // With nothing to offer, printf still prints one empty line; skipping empty parts turns that
    // into an empty list.
    return QString::fromUtf8(bash.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

TEST(Manual, BashCompletesCommandsAndTheirOptions) {
    if (QStandardPaths::findExecutable(QStringLiteral("bash")).isEmpty())
        GTEST_SKIP() << "bash is not installed";
    fixtures::TempDir dir;
    const QString script = dir.file("quorvel-cli.bash");
    fixtures::writeFile(script, cliBashCompletion().toUtf8());

    // The lists are compared in order, so the order in which the completion offers its words is
    // part of the expectation.
    EXPECT_EQ(completions(script, {"quorvel-cli", "re"}), QStringList({"rename", "remove"}));
    EXPECT_EQ(completions(script, {"quorvel-cli", "rename", "--dr"}), QStringList({"--dry-run"}));
    EXPECT_EQ(completions(script, {"quorvel-cli", "copy", "--v"}),
              QStringList({"--v1-to-v2", "--v2-to-v1", "--v1-codepage"}));
    // "--d" finds --dry-run for rename above but nothing here: the options offered depend on the
    // command.
    EXPECT_EQ(completions(script, {"quorvel-cli", "sync", "--d"}), QStringList());
    // A path is left to the shell's own file completion.
    EXPECT_EQ(completions(script, {"quorvel-cli", "sync", "Mus"}), QStringList());
}

// The values of --columns, --genre, --fields, --format and --dir-format, in each way bash
// hands over the word being completed: after the option, after "--option=" as one word or
// split at the "=", inside an opened quote, and after a comma of a list.
TEST(Manual, BashCompletesOptionValues) {
    if (QStandardPaths::findExecutable(QStringLiteral("bash")).isEmpty())
        GTEST_SKIP() << "bash is not installed";
    fixtures::TempDir dir;
    const QString script = dir.file("quorvel-cli.bash");
    fixtures::writeFile(script, cliBashCompletion().toUtf8());
    // The offer has to replace what bash takes as the current word. "--columns=Co" in one word
    // gets the option name back in front, while the form split at "=" gets the bare value. An open
    // quote keeps the space of "Classic Rock" plain; without one it is escaped. After a comma, the
    // earlier items are repeated.
    const struct {
        QStringList words;
        QStringList offered;
    } cases[] = {
        {{"list", "--columns", "File"}, {"FileName", "FilePath", "FileSize"}},
        {{"list", "--columns", "FileName,Ti"}, {"FileName,Title"}},
        {{"export", "--columns", "=", "Art"}, {"Artist"}},
        {{"export", "--columns=Co"}, {"--columns=Comment", "--columns=Copyright"}},
        {{"export", "--v2", "--columns=Ly"}, {"--columns=Lyrics"}},
        {{"list", "--v2", "--columns", "Pic"}, {"Picture"}},
        {{"write", "--genre", "Classic"}, {"Classic\\ Rock", "Classical"}},
        {{"write", "--genre", "'Classic"}, {"Classic Rock", "Classical"}},
        {{"write", "--genre", "Classic\\ R"}, {"Classic\\ Rock"}},
        {{"write", "--genre", "R&"}, {"R\\&B"}},
        {{"copy", "--fields", "title,ar"}, {"title,artist"}},
        {{"copy", "--fields", "ye"}, {"year"}},
        {{"rename", "--format", "'<Artist> - <Ti"}, {"<Artist> - <Title>"}},
        {{"rename", "--format", "'<Artist> - "},
         {"<Artist> - <Ignore>", "<Artist> - <Artist>", "<Artist> - <Title>", "<Artist> - <Album>",
          "<Artist> - <Year>", "<Artist> - <Comment>", "<Artist> - <Track>", "<Artist> - <Genre>"}},
        {{"tag-from-name", "--format", "\"<Tr"}, {"<Track>"}},
        {{"move", "--dir-format", "'<Cu"}, {"<Current Folder>"}},
        {{"move", "--dir-format", "'<Current Folder>/<Al"}, {"<Current Folder>/<Album>"}},
        {{"rename", "--format", "'<Bogus"}, {}},
        // A command without the option offers no values for it.
        {{"sync", "--genre", "Class"}, {}},
        {{"move", "--format", "'<Ti"}, {}},
        // Each command offers the batch options it uses, and only those.
        {{"write", "--pre"}, {"--preserve-times"}},
        {{"trash", "--pre"}, {}},
        {{"rename", "--pre"}, {}},
        {{"rename", "--se"}, {"--settings"}},
        {{"write", "--se"}, {}},
        // Options still complete after a value, and "--" ends them.
        {{"write", "--genre", "Jazz", "--ti"}, {"--title"}},
        {{"write", "--", "--genre", "Class"}, {}},
    };
    for (const auto& c : cases) {
        // Bash puts the command's own name at index 0 of COMP_WORDS, so it goes in front of each
        // case's words.
        const QStringList words = QStringList{"quorvel-cli"} + c.words;
        SCOPED_TRACE(words.join(u' ').toStdString());
        EXPECT_EQ(completions(script, words), c.offered);
    }
}

// What the user typed is compared, never expanded or run; a word offered after it is
// quoted for the shell.
TEST(Manual, BashCompletionRunsNothingTheUserTyped) {
    if (QStandardPaths::findExecutable(QStringLiteral("bash")).isEmpty())
        GTEST_SKIP() << "bash is not installed";
    fixtures::TempDir dir;
    const QString script = dir.file("quorvel-cli.bash");
    fixtures::writeFile(script, cliBashCompletion().toUtf8());
    // The typed texts would create this file if they were run, so its existence is the sign that a
    // word was executed.
    const QString marker = dir.file("ran");
    const QStringList commandOptions[] = {
        {"write", "--genre"}, {"list", "--columns"}, {"copy", "--fields"}, {"rename", "--format"}};
    for (const QStringList& commandOption : commandOptions) {
        // The three forms put a command substitution bare, in backquotes after an opening quote,
        // and after the comma of a list, since each takes its own way through the completion.
        for (const QString& typed :
             {"$(touch " + marker + ")", "'`touch " + marker + "`", "x,$(touch " + marker + ")"}) {
            const QStringList words =
                QStringList{"quorvel-cli"} + commandOption + QStringList{typed};
            SCOPED_TRACE(words.join(u' ').toStdString());
            // What is offered does not matter here, just whether the call leaves the marker
            // behind. The program text in completions() names the words through "$@" alone, so it
            // does not expand them itself.
            completions(script, words);
            EXPECT_FALSE(QFile::exists(marker));
        }
    }
}

} // namespace
