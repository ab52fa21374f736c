// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CliCapture.h"
#include "support/Fixtures.h"
#include "support/QtPrint.h"
#include "support/TagFixtures.h"

#include <QFile>
#include <gtest/gtest.h>

// What the command line tells about failures: each failed file on stderr too (the
// results stay on stdout), bad formats with their reason, options only where they work.

namespace {

// Compares the exact texts, streams and exit statuses of quorvel-cli for failing files, bad
// formats and misplaced options. Each test fills a Folder and calls its run(), which adds a
// private settings file; tests about stored formats write that file first. Tables of cases hold
// the arguments beside the expected text and run one after another on the same files, so a case
// must leave these as they were. A failed file gives status 1 and a refused command 2, while a bad
// stored format gives a notice and still 0.
const QByteArray kAudio = fixtures::mpegFrames(3);

// Keeps the music in a subfolder, with the settings and other files beside it, where a command
// working on folder() does not meet them. dir must stay the first member, as settings is
// initialised from it.
struct Folder {
    fixtures::TempDir dir;
    QString settings = dir.file("brl.ini");
    QString file(const QString& name) const { return dir.file("music/" + name); }
    QString folder() const { return dir.file("music"); }
    void add(const QString& name, const QByteArray& bytes) const {
        fixtures::writeFile(file(name), bytes);
    }
    // Puts the settings option right behind the command's name, so args must not be empty. Options
    // and paths added by the caller keep their order after it.
    CliResult run(QStringList args) const {
        args.insert(1, QStringLiteral("--settings"));
        args.insert(2, settings);
        return runCliCaptured(args);
    }
};

// Without the empty piece behind the last newline, last() is the status line and an empty stream
// gives an empty list.
QStringList linesOf(const QString& text) {
    return text.split(u'\n', Qt::SkipEmptyParts);
}

TEST(CliFailures, EachFailedFileIsAlsoOnStderrAndInTheExitStatus) {
    Folder f;
    f.add("a.mp3", kAudio);
    f.add("c.mp3", kAudio);
    fixtures::writeFile(f.dir.file("notes.txt"), "not music");
    // b.mp3 does not exist, and notes.txt exists but is no MP3 file. The second is given last, yet
    // its error comes first and it is not counted: the status line says 3 files for 4 paths.
    const CliResult r = f.run({"write", "--title", "T", f.file("a.mp3"), f.file("b.mp3"),
                               f.file("c.mp3"), f.dir.file("notes.txt")});
    EXPECT_EQ(r.code, 1);
    // The results as they always were.
    EXPECT_EQ(linesOf(r.out),
              QStringList({"ERROR: not an MP3 file or folder " + f.dir.file("notes.txt"),
                           "OK " + f.file("a.mp3"), "ERROR: file was not found. " + f.file("b.mp3"),
                           "OK " + f.file("c.mp3"), "Status: Mass Tagged 2 of 3 Files"}));
    EXPECT_EQ(linesOf(r.err),
              QStringList(
                  {"quorvel-cli write: ERROR: not an MP3 file or folder " + f.dir.file("notes.txt"),
                   "quorvel-cli write: ERROR: file was not found. " + f.file("b.mp3")}));

    // Nothing failed: nothing on stderr.
    const CliResult ok = f.run({"write", "--title", "T", f.folder()});
    EXPECT_EQ(ok.code, 0);
    EXPECT_TRUE(ok.err.isEmpty()) << ok.err.toStdString();
}

TEST(CliFailures, ADryRunsFailuresAndAListsUnreadableRowsToo) {
    Folder f;
    f.add("Artist - Title.mp3", kAudio);
    f.add("NoSeparator.mp3", kAudio);
    f.add("broken.mp3", QByteArray("ID3\x03\0\0\x7F\x7F\x7F\x7F", 10) + kAudio);
    const CliResult dry =
        f.run({"tag-from-name", "--dry-run", "--format", "<Artist> - <Title>", f.folder()});
    EXPECT_EQ(dry.code, 1);
    EXPECT_TRUE(dry.err.contains("quorvel-cli tag-from-name: ERROR: The file name does not "
                                 "match the filename format. " +
                                 f.file("NoSeparator.mp3")))
        << dry.err.toStdString();
    // Only "Artist - Title" has the separator. "NoSeparator" and "broken" both lack it, which
    // leaves 1 of 3.
    EXPECT_EQ(linesOf(dry.out).last(), QStringLiteral("Status: Would tag 1 of 3 Files"));

    const CliResult list = runCliCaptured({"list", "--columns", "FileName", f.folder()});
    EXPECT_EQ(list.code, 1);
    // A header and one row for each of the three files: the unreadable one keeps its row on stdout
    // and is reported on stderr as well.
    EXPECT_EQ(linesOf(list.out).size(), 4);
    // NoSeparator.mp3 failed above only because of its name; for a list it is a readable file, so
    // a single error is left.
    ASSERT_EQ(linesOf(list.err).size(), 1) << list.err.toStdString();
    EXPECT_TRUE(list.err.startsWith("quorvel-cli list: ERROR: "));
    EXPECT_TRUE(list.err.endsWith(" " + f.file("broken.mp3") + "\n"));
}

TEST(CliDryRun, EachDryRunSaysWhatItWouldDo) {
    Folder f;
    // Gives the rename case its format, as that one is run without --format.
    fixtures::writeFile(f.settings, "[CustomFormat]\nFilenameFormat=<Artist> - <Title>\n");
    f.add("x.mp3", kAudio + fixtures::id3v1Tag({"Title", "Artist"}));
    f.add("some_name.mp3", kAudio + fixtures::id3v1Tag({"T2", "A2"}));
    const struct {
        QStringList args;
        QString status;
    } cases[] = {
        {{"rename", "--v1"}, "Status: Would rename 2 of 2 Files"},
        {{"move", "--v1", "--dir-format", "<Current Folder>/<Artist>"},
         "Status: Would move 2 of 2 Files"},
        {{"clean-names"}, "Status: Would clean the names of 2 of 2 Files"},
        {{"tag-from-name", "--format", "<Artist>_<Title>"}, "Status: Would tag 1 of 2 Files"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliResult r = f.run(c.args + QStringList{"--dry-run", f.folder()});
        EXPECT_EQ(linesOf(r.out).last(), c.status) << r.out.toStdString();
        // Both files must keep their names after every case, also because the next case counts on
        // finding them.
        EXPECT_TRUE(QFile::exists(f.file("x.mp3")));
        EXPECT_TRUE(QFile::exists(f.file("some_name.mp3")));
    }
}

// Each refused format: the command's name, "Invalid Format", what is wrong and where, the
// option and the text given; nothing is touched.
TEST(CliFormats, EveryFormatErrorSaysWhatIsWrongAndWhere) {
    Folder f;
    f.add("a.mp3", kAudio + fixtures::id3v1Tag({"Title", "Artist"}));
    const QString placeholders = "the placeholders are <Ignore>, <Artist>, <Title>, <Album>, "
                                 "<Year>, <Comment>, <Track>, <Genre>";
    // Positions count from 1 in the text given: in "<Artist> - <Title" the artist takes 8
    // characters and the separator 3, so the open '<' is at 12. For a folder format they count
    // within the named folder: in "<Artist>/<Title><Album>" the fault is at 8, right behind the 7
    // characters of '<Title>', not at 17.
    const struct {
        const char* option;
        const char* format;
        QString reason;
    } cases[] = {
        {"--format", "<Artst> - <Title>", "'<Artst>' is not a placeholder; " + placeholders},
        {"--format", "<Artist> - <title>", "'<title>' is not a placeholder; " + placeholders},
        {"--format", "Artist - Title", "'Artist - Title' holds no placeholder; " + placeholders},
        {"--format", "", "the format is empty; it needs a placeholder such as <Artist>"},
        {"--format", "<Artist - Title", "the '<' at character 1 is not closed by '>'"},
        {"--format", "<Artist> - <Title", "the '<' at character 12 is not closed by '>'"},
        {"--format", "<Artist>>", "the '>' at character 9 closes no placeholder"},
        {"--format", "<Artist> - Title>", "the '>' at character 17 closes no placeholder"},
        {"--format", "<Artist> / <Title>",
         "the separator after '<Artist>' ' / ' holds '/' at character 10, which a file or "
         "folder name can't contain (any of \\/:*?<>|\")"},
        {"--format", "a:b<Artist>",
         "the text before the first placeholder 'a:b' holds ':' at character 2, which a file "
         "or folder name can't contain (any of \\/:*?<>|\")"},
        {"--format", "<Artist>?",
         "the text after the last placeholder '?' holds '?' at character 9, which a file or "
         "folder name can't contain (any of \\/:*?<>|\")"},
        {"--dir-format", "/srv/what?/<Artist>",
         "the fixed folders '/srv/what?/' hold '?', which a folder name can't contain (any of "
         ":*?<>|\")"},
        {"--dir-format", "<Current Folder>/<Artist>/<Albm>",
         "in the folder '<Albm>': '<Albm>' is not a placeholder; " + placeholders},
        {"--dir-format", "<Artist>/<Title><Album>",
         "in the folder '<Title><Album>': there is no separator between '<Title>' and "
         "'<Album>' at character 8; placeholders need a text between them such as ' - '"},
    };
    const QByteArray before = fixtures::readFile(f.file("a.mp3"));
    for (const auto& c : cases) {
        // Both commands must refuse each format in the same words, the folder formats included, so
        // that only the name in front differs.
        for (const char* command : {"rename", "tag-from-name"}) {
            const QStringList args{command, c.option, c.format, f.folder()};
            SCOPED_TRACE(args.join(u' ').toStdString());
            const CliResult r = f.run(args);
            EXPECT_EQ(r.code, 2);
            // Filling all four places in one call matters: with chained arg() calls, a '%' and a
            // digit inside an inserted text could be taken for a place to fill.
            EXPECT_EQ(r.err, QStringLiteral("quorvel-cli %1: Invalid Format: %2 (in %3 '%4')\n")
                                 .arg(command, c.reason, c.option, c.format));
            EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        }
    }
    // Read once after all cases, since a change made by any of them would still be there.
    EXPECT_EQ(fixtures::readFile(f.file("a.mp3")), before);
    EXPECT_TRUE(QFile::exists(f.file("a.mp3")));
}

TEST(CliFormats, AStoredFormatThatDoesNotParseSaysWhyAndWhatIsUsed) {
    Folder f;
    // '<Titel>' is spelled wrong on purpose. Given with --format, such a text ends the command
    // with status 2; stored in the settings it only costs a notice.
    fixtures::writeFile(f.settings, "[CustomFormat]\nFilenameFormat=<Artist>-<Titel>\n");
    f.add("a.mp3", kAudio + fixtures::id3v1Tag({"Title", "Artist"}));
    const CliResult r = f.run({"rename", "--v1", "--dry-run", f.folder()});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.err, "quorvel-cli rename: Invalid Format: '<Titel>' is not a placeholder; the "
                     "placeholders are <Ignore>, <Artist>, <Title>, <Album>, <Year>, <Comment>, "
                     "<Track>, <Genre> (in the chosen filename format '<Artist>-<Titel>' of the "
                     "settings file; '<Artist> - <Title>' is used instead)\n");
    // The spaces around the dash show that the built-in format made the name, as the stored one
    // has a bare '-'.
    EXPECT_EQ(linesOf(r.out).first(), f.file("a.mp3") + " -> " + f.file("Artist - Title.mp3"));
}

// --preserve-times keeps the times of files whose tags are rewritten; the commands that
// rewrite no tags refuse it, and nothing is done.
TEST(CliOptionsOffered, PreserveTimesOnlyWhereTagsAreRewritten) {
    Folder f;
    f.add("a_b.mp3", kAudio + fixtures::id3v1Tag({"Title", "Artist"}));
    // Apart from --preserve-times, which is added below, these are complete commands, so the extra
    // option is what gets them refused.
    const QStringList refusing[] = {
        {"rename", "--v1", "--format", "<Artist> - <Title>"},
        {"move", "--v1", "--dir-format", "<Current Folder>/<Artist>"},
        {"clean-names"},
        {"export", "-o", f.dir.file("rows.txt")},
        {"trash"},
    };
    for (const QStringList& args : refusing) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const CliResult r = f.run(args + QStringList{"--preserve-times", f.folder()});
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.err.contains("unknown option '--preserve-times'")) << r.err.toStdString();
        EXPECT_TRUE(QFile::exists(f.file("a_b.mp3")));
        // The export is refused before it creates its output file.
        EXPECT_FALSE(QFile::exists(f.dir.file("rows.txt")));
    }
    // These three rewrite tags and so accept the option. Only the exit status is checked here, not
    // the file times.
    for (const char* command : {"sync", "clean-v1", "case"}) {
        SCOPED_TRACE(command);
        EXPECT_EQ(f.run({command, "--preserve-times", f.folder()}).code, 0);
    }
}

} // namespace
