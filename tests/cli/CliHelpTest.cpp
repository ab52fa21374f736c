// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliHelp.h"

#include "cli/CliCommand.h"
#include "support/CliCapture.h"
#include "support/Fixtures.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Holds the help table, the command table and the printed output of quorvel-cli to one another.
// registeredNames() gives the names of the runnable commands as a set, and the tests compare it
// with cliCommandHelp() and with the general usage text. Other tests walk the help table and run
// each entry through runCliCaptured, so a new command or option is covered as soon as it is in the
// tables.
QSet<QString> registeredNames() {
    QSet<QString> names;
    for (const CliCommandInfo& info : cliCommands())
        names.insert(QString::fromUtf8(info.name));
    return names;
}

TEST(CliHelp, EveryCommandHasHelpAndEveryHelpACommand) {
    QSet<QString> documented;
    for (const CliCommandHelp& help : cliCommandHelp())
        documented.insert(QString::fromUtf8(help.name));
    // Equal sets mean that neither table has a name the other lacks. A name listed twice in one
    // table would not show, since a set keeps it once.
    EXPECT_EQ(documented, registeredNames());
}

// Each command's --help prints its usage, its options (the batch options too) and an
// example that runs that command, on stdout with status 0, and does no work.
TEST(CliHelp, CommandHelpShowsUsageOptionsAndExample) {
    fixtures::TempDir dir;
    const QByteArray audio = fixtures::mpegFrames(3);
    fixtures::writeFile(dir.file("a.mp3"), audio);
    for (const CliCommandHelp& help : cliCommandHelp()) {
        const QString name = QString::fromUtf8(help.name);
        SCOPED_TRACE(name.toStdString());
        // The file is a real one, so a command that went to work in spite of --help would have
        // something to change; its bytes are compared at the end.
        const CliResult r = runCliCaptured({name, "--help", dir.file("a.mp3")});
        EXPECT_EQ(r.code, kExitOk);
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        EXPECT_TRUE(r.out.startsWith("usage: quorvel-cli " + name + " ")) << r.out.toStdString();
        // Looks for just the first 20 characters, so line breaks further along the summary do not
        // matter.
        EXPECT_TRUE(r.out.contains(QString::fromUtf8(help.summary).left(20)));
        for (const QString& word : cliOptionWords(help))
            EXPECT_TRUE(r.out.contains(word)) << word.toStdString();
        // Works both ways: a command with the bit set must show the option, and one without it
        // must not.
        EXPECT_EQ((help.batchOptions & kPreserveTimesOption) != 0,
                  r.out.contains("--preserve-times"));
        EXPECT_TRUE(r.out.contains("example:\n  quorvel-cli " + name + " "));
        EXPECT_EQ(fixtures::readFile(dir.file("a.mp3")), audio);
    }
    EXPECT_EQ(runCliCaptured({"rename", "-h"}).out, runCliCaptured({"rename", "--help"}).out);
}

// After "--" a "--help" is a path like any other.
TEST(CliHelp, HelpAfterTheEndOfOptionsIsAPath) {
    fixtures::TempDir dir;
    const CliResult r =
        runCliCaptured({"clean-v1", "--settings", dir.file("brl.ini"), "--", "--help"});
    // No file named "--help" exists, so the command fails on a missing path, where the option
    // would have ended with status 0.
    EXPECT_EQ(r.code, kExitFailures);
    EXPECT_FALSE(r.out.contains("usage:"));
}

// The parser of each command accepts every option its help names.
TEST(CliHelp, EveryDocumentedOptionIsAccepted) {
    fixtures::TempDir dir;
    const QString missing = dir.file("missing.mp3");
    for (const CliCommandHelp& help : cliCommandHelp()) {
        for (const CliOptionHelp& option : cliAllOptionHelp(help)) {
            const QString spelling = QString::fromUtf8(option.spelling);
            // "--format F" takes a value; "-r, --recursive" is two spellings of one flag.
            const bool takesValue = spelling.section(QStringLiteral(", "), -1).contains(u' ');
            // Split at a comma with a space, so "-r, --recursive" gives two words while
            // "--lead-zero[=P1,P2]" stays whole.
            for (QString word : spelling.split(QStringLiteral(", "))) {
                // Cuts off the value's name and any optional part: "--format F" becomes
                // "--format", and "--lead-zero[=P1,P2]" becomes "--lead-zero".
                word = word.section(u' ', 0, 0).section(u'[', 0, 0);
                QStringList args{QString::fromUtf8(help.name), word};
                if (takesValue)
                    args << dir.file("value");
                // The path does not exist, so no command finds a file to work on.
                args << missing;
                SCOPED_TRACE(args.join(u' ').toStdString());
                const CliResult r = runCliCaptured(args);
                // The exit status is left unchecked, since the command may well fail over the
                // missing file; only the parser's three complaints about options count here.
                EXPECT_FALSE(r.err.contains("unknown option")) << r.err.toStdString();
                EXPECT_FALSE(r.err.contains("needs a value")) << r.err.toStdString();
                EXPECT_FALSE(r.err.contains("takes no value")) << r.err.toStdString();
            }
        }
    }
}

TEST(CliHelp, CompletionWordsSplitSpellings) {
    const CliCommandHelp* rename = findCliCommandHelp("rename");
    ASSERT_TRUE(rename);
    const QStringList words = cliOptionWords(*rename);
    for (const char* word :
         {"--v1", "--v2", "--format", "--lead-zero", "-r", "--recursive", "--settings", "--help"})
        EXPECT_TRUE(words.contains(word)) << word;
    EXPECT_FALSE(words.contains("--lead-zero[=P1,P2]"));
    // Help texts can name an option more than once, but the completion list must offer it once.
    EXPECT_EQ(words.count("--v1"), 1);
}

TEST(CliHelp, UsageAndVersion) {
    const CliResult usage = runCliCaptured({"--help"});
    EXPECT_EQ(usage.code, kExitOk);
    // The newline and two spaces in front and the space behind make this match an entry in the
    // command list, not a name inside other text.
    for (const QString& name : registeredNames())
        EXPECT_TRUE(usage.out.contains("\n  " + name + " ")) << name.toStdString();
    EXPECT_TRUE(usage.out.contains("'quorvel-cli COMMAND --help'"));
    const CliResult version = runCliCaptured({"--version"});
    EXPECT_EQ(version.code, kExitOk);
    // The version macro has to expand to a string literal, because it is joined with its
    // neighbours at compile time.
    EXPECT_EQ(version.out, QStringLiteral("quorvel-cli " QUORVEL_VERSION "\n"));
}

} // namespace
