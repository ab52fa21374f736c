// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/base/ErrorStatus.h"
#include "core/tags/Id3v1.h"
#include "core/tags/Id3v2Access.h"
#include "core/tags/Id3v2Header.h"
#include "support/CliCapture.h"
#include "support/Fixtures.h"
#include "support/Id3v2Fixtures.h"
#include "support/TagFixtures.h"
#include "support/TrashHome.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using fixtures::id3v1Tag;
using fixtures::id3v2Tag;
using fixtures::mpegFrames;
using fixtures::readFile;
using fixtures::textFrame;
using fixtures::writeFile;

// Runs the batch commands of quorvel-cli through runCliCaptured and checks three things: the exit
// status, the printed lines and the files left on disk. Each test builds a Workspace of its own,
// fills its music folder and calls run(), which adds the private settings file to the command.
// Commands with a dry run go through expectDryRunMatches, which runs them twice and compares both
// outputs and the disk. Throughout, status 0 means that all went well, 1 that a file failed and 2
// that the command itself was refused.
const QByteArray kAudio = mpegFrames(3);

// Skipping empty parts drops the piece behind the final newline, so last() is the status line and
// size() counts printed lines. It also means that a blank line in the output goes unnoticed. Only
// '\n' is split on, so rows that end in CRLF keep their '\r'.
QStringList lines(const CliResult& r) {
    return r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A folder of test files and a settings file of its own, so the user's is never read.
struct Workspace {
    // Must stay declared before settings, whose initialiser calls dir.file(); members are
    // initialised in the order of their declaration.
    fixtures::TempDir dir;
    // Lies beside the music folder, not in it, so that neither snapshot() nor a command working on
    // folder() comes across it. Nothing is written here: a test that wants stored settings writes
    // the file before its first run().
    QString settings = dir.file("brl.ini");

    QString file(const QString& name) const { return dir.file(QStringLiteral("music/") + name); }
    QString folder() const { return dir.file(QStringLiteral("music")); }

    void add(const QString& name, const QByteArray& bytes) const { writeFile(file(name), bytes); }
    // Puts the same artist and title into an ID3v2 tag before the audio and an ID3v1 tag behind
    // it, so a test can use --v1 or --v2 on the same file. The ID3v1 fixture takes the title
    // first, the reverse of the order of the parameters here.
    void addTagged(const QString& name, const char* artist, const char* title) const {
        add(name, id3v2Tag(3, {textFrame("TPE1", artist), textFrame("TIT2", title)}, 64) + kAudio +
                      id3v1Tag({title, artist}));
    }

    // The command's name must be the first entry, since the settings option goes in right behind
    // it: {"write", "--v1", folder} becomes {"write", "--settings", ini, "--v1", folder}. The list
    // is taken by value, so the caller can use its own again.
    CliResult run(QStringList args) const {
        args.insert(1, QStringLiteral("--settings"));
        args.insert(2, settings);
        return runCliCaptured(args);
    }

    // Every file below the folder with its contents, to see that nothing changed.
    QMap<QString, QByteArray> snapshot() const {
        QMap<QString, QByteArray> files;
        // Hidden files count too, so a temporary dot file left behind would show as a difference.
        // Folders are not recorded, so an empty one that a command creates would not be seen.
        QDirIterator it(folder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Keyed by full path, so a renamed file makes two snapshots differ even when its bytes
            // are the same.
            files.insert(path, readFile(path));
        }
        return files;
    }
};

TEST(CliWrite, WritesOnlyTheGivenFieldsAndReportsEachFile) {
    Workspace ws;
    // Added as b before a, so the expected a-before-b output shows an order by name and not by
    // creation.
    ws.addTagged("b.mp3", "Artist B", "Title B");
    ws.addTagged("a.mp3", "Artist A", "Title A");
    const CliResult r = ws.run({"write", "--v1", "--year", "1999", ws.folder()});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(lines(r), QStringList({"OK " + ws.file("a.mp3"), "OK " + ws.file("b.mp3"),
                                     "Status: Mass Tagged 2 of 2 Files"}));
    const Id3v1Record v1 = id3v1::readTag(ws.file("a.mp3"));
    EXPECT_EQ(v1.year, QStringLiteral("1999"));
    // The title was not among the options given, so the rewritten tag must still hold the old one.
    EXPECT_EQ(v1.title, QStringLiteral("Title A"));
}

// 2.mp3 is never created. Its failure in the middle must not stop 3.mp3 from being tagged, yet one
// failed file is enough to turn the exit status into 1.
TEST(CliWrite, TheThreeFileExampleFromTheCommandLine) {
    Workspace ws;
    ws.add("1.mp3", kAudio);
    ws.add("3.mp3", kAudio);
    const CliResult r = ws.run(
        {"write", "--v2", "--title", "T", ws.file("1.mp3"), ws.file("2.mp3"), ws.file("3.mp3")});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(
        lines(r),
        QStringList({"OK " + ws.file("1.mp3"), "ERROR: file was not found. " + ws.file("2.mp3"),
                     "OK " + ws.file("3.mp3"), "Status: Mass Tagged 2 of 3 Files"}));
    EXPECT_EQ(readId3v2Record(ws.file("3.mp3")).title, QStringLiteral("T"));
}

TEST(CliWrite, UsageErrorsTouchNothing) {
    Workspace ws;
    ws.addTagged("a.mp3", "A", "T");
    const auto before = ws.snapshot();
    // Each entry is refused for a reason of its own: no field to write, two tag versions at once,
    // an unknown genre, a track of 300 when ID3v1.1 has one byte for it, an unknown option,
    // placeholders without a separator, two kinds of removal, a copy without a direction and an
    // export without an output file.
    const QList<QStringList> cases = {
        {"write", ws.folder()},
        {"write", "--v1", "--v2", "--title", "x", ws.folder()},
        {"write", "--v1", "--genre", "Rokc", ws.folder()},
        {"write", "--v1", "--track", "300", ws.folder()},
        {"write", "--bogus", ws.folder()},
        {"rename", "--format", "<Artist><Title>", ws.folder()},
        {"remove", "--v1", "--v2", ws.folder()},
        {"copy", ws.folder()},
        {"export", ws.folder()},
    };
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const CliResult r = ws.run(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_FALSE(r.err.isEmpty());
    }
    // One comparison after the loop is enough, as a change made by any of the cases would still be
    // on disk.
    EXPECT_EQ(ws.snapshot(), before);
}

TEST(CliRename, InvalidFormatSaysWhatIsWrongAndWhere) {
    Workspace ws;
    ws.addTagged("a.mp3", "A", "T");
    const CliResult r = ws.run({"rename", "--format", "<Artist><Title>", ws.folder()});
    EXPECT_EQ(r.code, 2);
    // Characters are counted from 1: '<Artist>' takes up 1 to 8, so the missing separator is
    // reported at 9, where '<Title>' begins.
    EXPECT_EQ(r.err, "quorvel-cli rename: Invalid Format: there is no separator between "
                     "'<Artist>' and '<Title>' at character 9; placeholders need a text between "
                     "them such as ' - ' (in --format '<Artist><Title>')\n");
    EXPECT_TRUE(r.out.isEmpty());
}

// The lines of a dry run, and those of the real run that follows, must tell the same story;
// the dry run's status line counts the same files with what it would do ("Would rename").
void expectDryRunMatches(const Workspace& ws, const QStringList& args, const QString& wouldDo,
                         bool movesFiles = true) {
    // Taken before the dry run, which has to come first: the real run changes the files, and a dry
    // run after it would describe another folder.
    const auto before = ws.snapshot();
    QStringList dryArgs = args;
    dryArgs.insert(1, QStringLiteral("--dry-run"));
    const CliResult dry = ws.run(dryArgs);
    EXPECT_EQ(ws.snapshot(), before) << "the dry run changed files";
    const CliResult real = ws.run(args);
    EXPECT_EQ(dry.code, real.code);
    const QStringList dryLines = lines(dry);
    const QStringList realLines = lines(real);
    // Must be an ASSERT, since the loop below indexes realLines by positions in dryLines. It
    // leaves only this helper; the calling test goes on with its own checks.
    ASSERT_EQ(dryLines.size(), realLines.size()) << real.out.toStdString();
    // Stops one short of the end, because the last line is the status line, whose wording differs
    // between the two runs and which is compared separately below.
    for (qsizetype i = 0; i + 1 < dryLines.size(); ++i) {
        // Splits "old -> new" at the first arrow: left(arrow) is the file's present path, and
        // mid(arrow + 4) is what follows the four characters of " -> ". Error lines hold no such
        // pair and are compared whole, before the position is used.
        const qsizetype arrow = dryLines[i].indexOf(QLatin1String(" -> "));
        if (realLines[i].startsWith(QLatin1String("ERROR"))) {
            EXPECT_EQ(dryLines[i], realLines[i]);
        } else if (!movesFiles) {
            // For commands that write tags, the text behind the arrow lists field values, not a
            // path. The real run prints just "OK" and the path, so only the left part can be
            // compared.
            EXPECT_EQ("OK " + dryLines[i].left(arrow), realLines[i]);
        } else {
            EXPECT_EQ("OK " + dryLines[i], realLines[i]);
            // What the dry run said a file becomes is what is on disk now.
            EXPECT_TRUE(QFile::exists(dryLines[i].mid(arrow + 4))) << dryLines[i].toStdString();
        }
    }
    const QString realStatus = realLines.last();
    // This is the position of the count, not the count itself. In "Status: Mass Tagged 2 of 3
    // Files" it points at the space before the 2, so mid() yields " 2 of 3 Files", which is then
    // put behind the dry run's own wording.
    const qsizetype count = realStatus.indexOf(QRegularExpression(QStringLiteral(" \\d+ of ")));
    // Without a match the position is -1, and mid() would return the whole status line and make
    // the next failure hard to read.
    ASSERT_GT(count, 0) << realStatus.toStdString();
    EXPECT_EQ(dryLines.last(), "Status: " + wouldDo + realStatus.mid(count));
}

TEST(CliRename, DryRunTellsWhatTheRealRunDoesIncludingCollisions) {
    Workspace ws;
    ws.addTagged("x1.mp3", "Band", "Song");
    ws.addTagged("x2.mp3", "Band", "Song"); // same name as the first: must fail
    ws.addTagged("x3.mp3", "Other", "Tune");
    // Holds no tag, so it can't be given a name itself, and it occupies the name that x4.mp3
    // wants.
    ws.add("Taken - Name.mp3", kAudio);
    ws.addTagged("x4.mp3", "Taken", "Name"); // target exists on disk
    ws.add("x5.mp3", kAudio);                // no tag: no name
    expectDryRunMatches(ws, {"rename", "--v2", "--format", "<Artist> - <Title>", ws.folder()},
                        "Would rename");
    EXPECT_TRUE(QFile::exists(ws.file("Band - Song.mp3")));
    // x1.mp3 comes first and takes "Band - Song.mp3", so x2.mp3 has to keep its old name instead
    // of replacing it.
    EXPECT_TRUE(QFile::exists(ws.file("x2.mp3")));
    EXPECT_TRUE(QFile::exists(ws.file("Other - Tune.mp3")));
    EXPECT_TRUE(QFile::exists(ws.file("x4.mp3")));
    // x4.mp3 has tags around its audio, so bytes equal to the bare audio prove that it did not
    // overwrite this file.
    EXPECT_EQ(readFile(ws.file("Taken - Name.mp3")), kAudio);
}

TEST(CliMove, DryRunTellsWhatTheRealRunDoes) {
    Workspace ws;
    ws.addTagged("a.mp3", "Band", "Song");
    ws.addTagged("b.mp3", "Band", "Other");
    // A plain file with the name of the folder that a.mp3 and b.mp3 would move into. That folder
    // can't be created, so both moves must fail, in the dry run as well, while c.mp3 still reaches
    // Solo.
    ws.add("Band", "a file where a folder should go");
    ws.addTagged("c.mp3", "Solo", "Piece");
    expectDryRunMatches(ws,
                        {"move", "--v1", "--dir-format", "<Current Folder>/<Artist>/", ws.folder()},
                        "Would move");
    EXPECT_TRUE(QFile::exists(ws.file("Solo/c.mp3")));
    EXPECT_TRUE(QFile::exists(ws.file("a.mp3")));
}

TEST(CliCleanNames, DryRunTellsWhatTheRealRunDoes) {
    Workspace ws;
    ws.add("some_file%20name.MP3", kAudio);
    ws.add("already Clean.mp3", kAudio);
    ws.add("two   spaces.mp3", kAudio);
    ws.add("Two Spaces.mp3", kAudio); // the cleaned name of the one before
    expectDryRunMatches(ws, {"clean-names", ws.folder()}, "Would clean the names of");
    // The underscore and "%20" have become spaces, the words have capitals and the extension is in
    // lower case.
    EXPECT_TRUE(QFile::exists(ws.file("Some File Name.mp3")));
    // Its cleaned name would be "Two Spaces.mp3", which another file already has, so it stays as
    // it was.
    EXPECT_TRUE(QFile::exists(ws.file("two   spaces.mp3")));
}

TEST(CliTagFromName, DryRunTellsWhatTheRealRunWrites) {
    Workspace ws;
    ws.add("Band - Song - Live.mp3", kAudio);
    ws.add("NoSeparator.mp3", kAudio);
    const CliResult dry = ws.run(
        {"tag-from-name", "--dry-run", "--v2", "--format", "<Artist> - <Title>", ws.folder()});
    // A name the format does not match is a failure with its reason, not a quiet success.
    EXPECT_EQ(dry.code, 1);
    // The first " - " ends the artist and the title takes all the rest, so a separator inside the
    // title survives.
    EXPECT_TRUE(dry.out.contains(ws.file("Band - Song - Live.mp3") +
                                 " -> artist \"Band\", title \"Song - Live\""))
        << dry.out.toStdString();
    EXPECT_TRUE((dry.out + dry.err)
                    .contains("ERROR: The file name does not match the filename format. " +
                              ws.file("NoSeparator.mp3")))
        << dry.err.toStdString();
    EXPECT_EQ(QFileInfo(ws.file("NoSeparator.mp3")).size(), kAudio.size());

    // The dry run above wrote nothing, so this pair of runs starts from the same untagged files.
    // The false says that the text behind the arrow is field values and that no file moves.
    expectDryRunMatches(ws,
                        {"tag-from-name", "--v2", "--format", "<Artist> - <Title>", ws.folder()},
                        "Would tag", false);
    const Id3v2Record v2 = readId3v2Record(ws.file("Band - Song - Live.mp3"));
    EXPECT_EQ(v2.artist, QStringLiteral("Band"));
    EXPECT_EQ(v2.title, QStringLiteral("Song - Live"));
}

TEST(CliRemove, EachKindAndPreservedTimes) {
    Workspace ws;
    ws.add("a.mp3", id3v2Tag(3, {textFrame("TIT2", "x")}, 500) + kAudio +
                        fixtures::apeTag(2000, "y", true) + id3v1Tag({"v1"}));
    // The two entries are the access and the modification time, set to second 1000000000, long
    // past, so that any rewrite without --preserve-times shows as a later time.
    struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, ws.file("a.mp3").toUtf8().constData(), old, 0), 0);

    // This step has to come first: the later ones do not preserve times, and after them the old
    // time would be gone.
    EXPECT_EQ(ws.run({"remove", "--preserve-times", "--non-id3", ws.folder()}).code, 0);
    EXPECT_EQ(QFileInfo(ws.file("a.mp3")).lastModified().toSecsSinceEpoch(), 1000000000);
    EXPECT_EQ(ws.run({"remove", "--v2", ws.folder()}).code, 0);
    // The bytes show the work of both runs so far: the APE tag went in the first, the ID3v2 tag in
    // this one, and the audio and the ID3v1 tag are untouched.
    EXPECT_EQ(readFile(ws.file("a.mp3")), kAudio + id3v1Tag({"v1"}));
    EXPECT_GT(QFileInfo(ws.file("a.mp3")).lastModified().toSecsSinceEpoch(), 1000000000);
    const CliResult r = ws.run({"remove", "--v1", ws.folder()});
    EXPECT_EQ(lines(r).last(), QStringLiteral("Status: Removed All Tags 1 of 1 Files"));
    EXPECT_EQ(readFile(ws.file("a.mp3")), kAudio);
}

TEST(CliCopyAndSync, CopyHonoursTheFieldList) {
    Workspace ws;
    // The values run title, artist, album, year, comment, track and genre. Track 4 is a number
    // here and is read back as the text "4" from the ID3v2 tag.
    ws.add("a.mp3", kAudio + id3v1Tag({"Title", "Artist", "Album", "2001", "", 4, 17}));
    const CliResult r = ws.run({"copy", "--v1-to-v2", "--fields", "title,track", ws.folder()});
    EXPECT_EQ(r.code, 0) << r.out.toStdString();
    const Id3v2Record v2 = readId3v2Record(ws.file("a.mp3"));
    EXPECT_EQ(v2.title, QStringLiteral("Title"));
    EXPECT_EQ(v2.track, QStringLiteral("4"));
    // An empty and a null QString compare equal, so this holds whether the field is missing or
    // blank.
    EXPECT_EQ(v2.artist, QString());

    // Sync is given no field list, so the artist that the copy left out now reaches the ID3v2 tag.
    EXPECT_EQ(ws.run({"sync", ws.folder()}).code, 0);
    EXPECT_EQ(readId3v2Record(ws.file("a.mp3")).artist, QStringLiteral("Artist"));
}

TEST(CliCopyAndSync, AMissingOrDamagedSourceTagChangesNothingAndSaysWhy) {
    Workspace ws;
    const QByteArray v2Only = id3v2Tag(3,
                                       {textFrame("TIT2", "T"), textFrame("TPE1", "A"),
                                        textFrame("TALB", "B"), textFrame("TYER", "1999")},
                                       64) +
                              kAudio;
    // A tag header of a version that does not exist: the tag cannot be read.
    const QByteArray damagedV2 = QByteArray("ID3\x07\0\0\0\0\0\x20", 10) + QByteArray(32, 'x') +
                                 kAudio + id3v1Tag({"One", "Two"});
    ws.add("v2only.mp3", v2Only);
    // The header gives major version 7 and a size of 0x20, which matches the 32 'x' bytes behind
    // it. Its length of 10 is passed because the zero bytes would otherwise end the string. The
    // ID3v1 tag at the end is good, yet sync must not use it to replace the tag that it can't
    // read.
    ws.add("damaged.mp3", damagedV2);
    const QMap<QString, QByteArray> before = ws.snapshot();
    const struct {
        QStringList args;
        QStringList lines;
    } cases[] = {
        {{"copy", "--v1-to-v2", ws.file("v2only.mp3")},
         {"ERROR: The file has no ID3v1.1 tag to copy from; nothing was copied. " +
              ws.file("v2only.mp3"),
          "Status: Copied Tags 0 of 1 Files - none succeeded"}},
        {{"copy", "--v2-to-v1", ws.file("damaged.mp3")},
         {"ERROR: " + damagedId3v2Text() + " Nothing was copied. " + ws.file("damaged.mp3"),
          "Status: Copied Tags 0 of 1 Files - none succeeded"}},
        {{"sync", ws.file("damaged.mp3")},
         {"ERROR: " + damagedId3v2Text() + " Nothing was synchronized. " + ws.file("damaged.mp3"),
          "Status: Synchronized Tags 0 of 1 Files - none succeeded"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliResult r = ws.run(c.args);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(lines(r), c.lines);
        // Compared after every case, so that a change is reported under the command that made it.
        EXPECT_EQ(ws.snapshot(), before);
    }
    // A missing side is filled from the other: that is what Synchronize is for.
    EXPECT_EQ(ws.run({"sync", ws.file("v2only.mp3")}).code, 0);
    EXPECT_EQ(id3v1::readTag(ws.file("v2only.mp3")).title, QStringLiteral("T"));
}

TEST(CliMessages, ListFailsOnRowsWithErrorsAndNeverWaitsOnAFifo) {
    Workspace ws;
    ws.addTagged("good.mp3", "A", "T");
    // The four size bytes carry 7 bits each, so 7F 7F 7F 7F claims a tag of 268435455 bytes, far
    // past the end of the file.
    ws.add("broken.mp3", QByteArray("ID3\x03\0\0\x7F\x7F\x7F\x7F", 10) + kAudio);
    // Opening a FIFO for reading normally blocks until something opens it for writing. Nothing
    // does here, so a list that opened it would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(ws.file("pipe.mp3").toUtf8().constData(), 0644), 0);
    const CliResult r = runCliCaptured({"list", "--columns", "FileName,Status", ws.folder()});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(lines(r), QStringList({"\"FileName\"\t\"Status\"\r",
                                     "\"broken.mp3\"\t\"ERROR: " + damagedId3v2Text() + "\"\r",
                                     "\"good.mp3\"\t\"OK\"\r",
                                     "\"pipe.mp3\"\t\"ERROR: " + notRegularFileText() + "\"\r"}));
    // Nothing but good files: a clean exit.
    QFile::remove(ws.file("broken.mp3"));
    QFile::remove(ws.file("pipe.mp3"));
    EXPECT_EQ(runCliCaptured({"list", ws.folder()}).code, 0);
}

TEST(CliMessages, ControlCharactersInNamesAreEscapedInTheOneLineOutput) {
    Workspace ws;
    ws.addTagged("two\nlines.mp3", "A", "T");
    const CliResult write = ws.run({"write", "--v1", "--year", "1999", ws.folder()});
    EXPECT_EQ(write.code, 0);
    // The name holds a real newline. Printed as it is, it would split the result over two lines;
    // escaped, one file stays one line for whoever reads the output.
    EXPECT_EQ(lines(write), QStringList({"OK " + ws.folder() + "/two\\nlines.mp3",
                                         "Status: Mass Tagged 1 of 1 Files"}));
    const CliResult list = runCliCaptured({"list", "--columns", "FileName,Title", ws.folder()});
    // Index 1 is the first row behind the header. value() gives an empty string if that row is
    // missing, where an index out of range would not be allowed.
    EXPECT_EQ(lines(list).value(1), QStringLiteral("\"two\\nlines.mp3\"\t\"T\"\r"));
}

TEST(CliTrash, MovesFilesToTheTrashAndCountsWhatIsLeft) {
    TrashHome home;
    Workspace ws;
    ws.add("a.mp3", kAudio);
    ws.add("b.mp3", kAudio);
    // gone.mp3 does not exist, which makes the status 1 without keeping a.mp3 from the trash.
    // b.mp3 is not named and has to stay.
    const CliResult r = ws.run({"trash", ws.file("a.mp3"), ws.file("gone.mp3")});
    EXPECT_EQ(r.code, 1);
    EXPECT_FALSE(QFile::exists(ws.file("a.mp3")));
    EXPECT_TRUE(QFile::exists(home.filesDir() + "/a.mp3"));
    EXPECT_TRUE(QFile::exists(ws.file("b.mp3")));
    EXPECT_EQ(lines(r).last(), QStringLiteral("Status: 1 Files"));
}

TEST(CliExport, WritesTheChosenColumnsOfEveryFile) {
    Workspace ws;
    ws.addTagged("b.mp3", "Artist B", "Title \"B\"");
    ws.addTagged("a.mp3", "Artist A", "");
    // Outside the music folder, so the export does not write into the folder it is listing.
    const QString out = ws.dir.file("list.txt");
    const CliResult r =
        ws.run({"export", "--columns", "FileName,Title,Artist", "-o", out, ws.folder()});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    // Rows end in CRLF, an empty title still gives its pair of quotes, and quotes inside a value
    // are written as they are, not doubled.
    EXPECT_EQ(readFile(out), QByteArray("\"FileName\"\t\"Title\"\t\"Artist\"\r\n"
                                        "\"a.mp3\"\t\"\"\t\"Artist A\"\r\n"
                                        "\"b.mp3\"\t\"Title \"B\"\"\t\"Artist B\"\r\n"));
}

TEST(CliSettingsFile, StoredFormatsWordListsAndCopyFieldsAreTheDefaults) {
    Workspace ws;
    // Has to be written before the first run(). The three commands below leave out the matching
    // options, so their results can only come from these values. In arCopyTag just the last of the
    // seven digits is set.
    writeFile(ws.settings, "[CustomFormat]\nCFChk=1\nFilenameFormat=<Title> by <Artist>\n"
                           "[Preferences]\nlowerwords=by,the\narCopyTag=0000001\n");
    ws.addTagged("a.mp3", "THE BAND", "SONG BY THE SEA");
    ASSERT_EQ(ws.run({"case", "--v2", ws.folder()}).code, 0);
    // "by" and "the" stay small because of the stored word list. In the artist "THE BAND" the same
    // word comes first and gets its capital, as the file name checked below shows.
    EXPECT_EQ(readId3v2Record(ws.file("a.mp3")).title, QStringLiteral("Song by the Sea"));

    const CliResult renamed = ws.run({"rename", "--v2", ws.folder()});
    EXPECT_EQ(renamed.code, 0) << renamed.out.toStdString();
    EXPECT_TRUE(QFile::exists(ws.file("Song by the Sea by The Band.mp3")));

    const QString moved = ws.file("Song by the Sea by The Band.mp3");
    ASSERT_EQ(ws.run({"copy", "--v2-to-v1", moved}).code, 0);
    const Id3v1Record v1 = id3v1::readTag(moved);
    // The case command was run with --v2 only, so the ID3v1 title still has its capitals; a copy
    // of the title would have replaced it with "Song by the Sea".
    EXPECT_EQ(v1.title, QStringLiteral("SONG BY THE SEA")); // only the track is copied
}

TEST(CliLyricsAndPicture, WriteFromFilesAndRemove) {
    Workspace ws;
    ws.addTagged("a.mp3", "A", "T");
    writeFile(ws.dir.file("words.txt"), "first line\nsecond line\n\n");
    writeFile(ws.dir.file("cover.jpg"), QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(30, 'j'));
    ASSERT_EQ(ws.run({"lyrics", "--file", ws.dir.file("words.txt"), ws.folder()}).code, 0);
    // The text file ends in two newlines; the stored lyrics have neither, while the break between
    // the lines is kept.
    EXPECT_EQ(readId3v2Lyrics(ws.file("a.mp3")), QStringLiteral("first line\nsecond line"));
    const CliResult pic =
        ws.run({"picture", "--file", ws.dir.file("cover.jpg"), "--type", "4", ws.folder()});
    EXPECT_EQ(lines(pic).last(), QStringLiteral("Status: Tagged Picture 1 of 1 Files"));
    // An ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(readId3v2Picture(ws.file("a.mp3"), 4).has_value());
    EXPECT_EQ(readId3v2Picture(ws.file("a.mp3"), 4)->mimeType, QStringLiteral("image/jpeg"));
    ASSERT_EQ(ws.run({"lyrics", "--remove", ws.folder()}).code, 0);
    EXPECT_TRUE(readId3v2Record(ws.file("a.mp3")).noLyrics);
    // The status is 2 and not 1, since the missing file is the picture to be written and not one
    // of the music files.
    EXPECT_EQ(ws.run({"picture", "--file", ws.dir.file("missing.jpg"), ws.folder()}).code, 2);
}

} // namespace
