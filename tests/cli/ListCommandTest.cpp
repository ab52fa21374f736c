// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mp3Builder.h"
#include "support/CliCapture.h"
#include "support/Fixtures.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

using fixtures::TempDir;

// Runs the list command through runCliCaptured on small folders made for each test and checks exit
// code, rows and messages. mp3 writes the files, with 200 filler bytes where the content does not
// matter. lines cuts the output into rows, at CRLF for the export format and at a plain newline
// for JSON. The last test starts the built program as a process of its own and compares its output
// too.
void mp3(const TempDir& dir, const QString& name, const QByteArray& bytes = QByteArray(200, 'x')) {
    fixtures::writeFile(dir.file(name), bytes);
}

// Only the empty piece behind the final separator is dropped: "a\r\nb\r\n" gives a and b. An empty
// row in the middle stays in the list and so makes the row counts fail.
QStringList lines(const QString& text, const QString& separator) {
    QStringList out = text.split(separator);
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

TEST(ListCommand, PrintsHeaderAndRowsSortedByNameInExportFormat) {
    TempDir dir;
    mp3(dir, QStringLiteral("b.mp3"));
    mp3(dir, QStringLiteral("A.mp3"));
    mp3(dir, QStringLiteral("notes.txt"));
    mp3(dir, QStringLiteral("sub/c.mp3"));

    // The column asked for as filepath must still be headed FilePath. notes.txt must not be
    // listed, nor sub/c.mp3 as long as -r is not given.
    const CliResult flat = runCliCaptured({"list", "--columns", "FileName,filepath", dir.path()});
    ASSERT_EQ(flat.code, 0) << flat.err.toStdString();
    EXPECT_EQ(lines(flat.out, QStringLiteral("\r\n")),
              (QStringList{"\"FileName\"\t\"FilePath\"",
                           "\"A.mp3\"\t\"" + dir.file(QStringLiteral("A.mp3")) + "\"",
                           "\"b.mp3\"\t\"" + dir.file(QStringLiteral("b.mp3")) + "\""}));

    const CliResult deep = runCliCaptured({"list", "-r", "--columns=FileName", dir.path()});
    EXPECT_EQ(lines(deep.out, QStringLiteral("\r\n")),
              (QStringList{"\"FileName\"", "\"A.mp3\"", "\"b.mp3\"", "\"c.mp3\""}));
}

TEST(ListCommand, DefaultColumnsAreEveryColumnOfTheChosenList) {
    TempDir dir;
    mp3(dir, QStringLiteral("a.mp3"));
    const CliResult v1 = runCliCaptured({"list", dir.path()});
    const QStringList v1Lines = lines(v1.out, QStringLiteral("\r\n"));
    ASSERT_EQ(v1Lines.size(), 2);
    // The header is cut at its tabs, so 23 columns mean 22 tabs. A new column in the list changes
    // this number and the 25 of the ID3v2 list below.
    EXPECT_EQ(v1Lines[0].split(u'\t').size(), 23);
    EXPECT_TRUE(v1Lines[0].endsWith(QLatin1String("\"Emphasis\"\t\"Status\"")));

    const CliResult v2 = runCliCaptured({"list", "--v2", dir.path()});
    const QStringList v2Lines = lines(v2.out, QStringLiteral("\r\n"));
    ASSERT_EQ(v2Lines.size(), 2);
    EXPECT_EQ(v2Lines[1].split(u'\t').size(), 25);
    EXPECT_TRUE(v2Lines[0].endsWith(QLatin1String("\"Lyrics\"\t\"Picture\"\t\"Status\"")));
}

TEST(ListCommand, JsonGivesOneObjectPerRowKeyedByTitle) {
    TempDir dir;
    mp3(dir, QStringLiteral("b.mp3"));
    mp3(dir, QStringLiteral("a.mp3"));
    const CliResult result =
        runCliCaptured({"list", "--json", "--v2", "--columns", "FileName,TagInfo", dir.path()});
    ASSERT_EQ(result.code, 0);
    const QStringList rows = lines(result.out, QStringLiteral("\n"));
    ASSERT_EQ(rows.size(), 2);
    const QJsonObject first = QJsonDocument::fromJson(rows[0].toUtf8()).object();
    EXPECT_EQ(first.value(QStringLiteral("FileName")).toString(), QStringLiteral("a.mp3"));
    EXPECT_EQ(first.value(QStringLiteral("TagInfo")).toString(), QStringLiteral("No ID3v2.x Tag"));
    // A missing key would read as an empty string and a surplus one would go unseen, so the number
    // of keys is checked as well.
    EXPECT_EQ(first.size(), 2);
}

TEST(ListCommand, ShowsTagsAudioAndFailuresOfRealFiles) {
    TempDir dir;
    mp3::V1Tag v1;
    v1.title = "Caf\xE9"; // Windows-1252
    v1.track = 7;
    v1.genre = 17;
    mp3(dir, QStringLiteral("good.mp3"), mp3::frames(10) + mp3::id3v1(v1));
    // These 100 bytes are fewer than the 128 of an ID3v1 tag, and the row must report an error;
    // the 200 filler bytes of the other tests are listed as OK.
    mp3(dir, QStringLiteral("short.mp3"), QByteArray(100, 'x'));
    const CliResult result = runCliCaptured(
        {"list", "--columns", "FileName,Title,Track,Genre,Bitrate,TagInfo,Status", dir.path()});
    // The listing is printed whole, but a row with an error makes it a failure.
    ASSERT_EQ(result.code, 1);
    const QStringList rows = lines(result.out, QStringLiteral("\r\n"));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1], QStringLiteral("\"good.mp3\"\t\"Café\"\t\"7\"\t\"Rock\"\t\"128 kbps\"\t"
                                      "\"ID3v1.1 Tag\"\t\"OK\""));
    // Only the start of the row is compared, which leaves the wording of the error open. The other
    // columns still show their values for a file without a tag: track 0, genre Other, 0 kbps.
    EXPECT_TRUE(rows[2].startsWith(QStringLiteral(
        "\"short.mp3\"\t\"\"\t\"0\"\t\"Other\"\t\"0 kbps\"\t\"No ID3v1.1 Tag\"\t\"ERROR: ")))
        << rows[2].toStdString();
}

TEST(ListCommand, UsageErrorsExitWithTwo) {
    TempDir dir;
    mp3(dir, QStringLiteral("file.mp3"));
    // The cases cover a missing folder, a file in place of a folder, no folder or two of them,
    // unknown names, and options whose value is out of range, not a number, empty or absent. For
    // --reads, 0 and 257 must be refused, while the next test runs with values from 1 to 64.
    const QList<QStringList> cases = {
        {"list", dir.file(QStringLiteral("absent"))},
        {"list", dir.file(QStringLiteral("file.mp3"))},
        {"list"},
        {"list", "--columns", "Nonsense", dir.path()},
        {"list", "--bogus", dir.path()},
        {"list", dir.path(), dir.path()},
        {"list", "--reads", "0", dir.path()},
        {"list", "--reads=257", dir.path()},
        {"list", "--reads", "two", dir.path()},
        {"list", "--reads=", dir.path()},
        {"list", dir.path(), "--reads"},
        {"list", dir.path(), "--settings"},
    };
    for (const QStringList& args : cases) {
        const CliResult result = runCliCaptured(args);
        EXPECT_EQ(result.code, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_FALSE(result.err.isEmpty());
    }
}

// However many files are read at once, from the option or the settings file, the rows
// and the failures come out the same and in the same order.
TEST(ListCommand, ReadsInFlightNeverChangeTheRows) {
    TempDir dir;
    for (int i = 0; i < 60; ++i) {
        // For i = 0 this gives "./song 59.mp3", for i = 1 "sub1/Song 58.mp3". The number falls as
        // i grows and is different for each file, so names never collide and the order of creation
        // is not the order of the numbers.
        const QString name = QStringLiteral("%1/%2 %3.mp3")
                                 .arg(i % 4 ? QStringLiteral("sub%1").arg(i % 3) : QString("."))
                                 .arg(i % 2 ? QStringLiteral("Song") : QStringLiteral("song"))
                                 .arg(59 - i);
        // Every seventh file, i = 0, 7 and so on up to 56, is too short and fails: 9 files, hence
        // the 9 lines expected on stderr. The others get 2 to 6 frames, so their sizes and frame
        // counts differ and a mixed-up row would show.
        mp3(dir, name, i % 7 ? mp3::frames(2 + i % 5) : QByteArray(50, 'x'));
    }
    // The settings file lies in the folder that is listed, but it is no mp3 file and adds no row:
    // 60 files and the header make 61.
    const QString settings = dir.file(QStringLiteral("brl.ini"));
    fixtures::writeFile(settings, "[Preferences]\nnReadsInFlight=7\n");
    const QStringList columns = {"--columns", "FileName,FilePath,FileSize,Frames,Status"};
    // One read at a time gives the reference that the runs below must repeat byte for byte, on
    // stdout and on stderr.
    const CliResult one = runCliCaptured(QStringList{"list", "-r", "--reads", "1"} + columns +
                                         QStringList{dir.path()});
    ASSERT_EQ(one.code, 1) << one.err.toStdString();
    ASSERT_EQ(lines(one.out, QStringLiteral("\r\n")).size(), 61);
    EXPECT_EQ(lines(one.err, QStringLiteral("\n")).size(), 9);
    // The last entry passes no --reads, so the 7 can only come from the settings file.
    const QList<QStringList> options = {{"--reads=3"}, {"--reads", "64"}, {"--settings", settings}};
    for (const QStringList& option : options) {
        SCOPED_TRACE(option.join(u' ').toStdString());
        const CliResult many =
            runCliCaptured(QStringList{"list", "-r"} + option + columns + QStringList{dir.path()});
        EXPECT_EQ(many.code, one.code);
        EXPECT_EQ(many.out, one.out);
        EXPECT_EQ(many.err, one.err);
    }
}

TEST(ListCommand, RealProgramPrintsTheSameRows) {
    TempDir dir;
    mp3(dir, QStringLiteral("only.mp3"));
    QProcess process;
    process.start(QStringLiteral(QUORVEL_CLI_PATH),
                  {"list", "--columns", "FileName,Status", dir.path()});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()),
              QStringLiteral("\"FileName\"\t\"Status\"\r\n\"only.mp3\"\t\"OK\"\r\n"));
    // Not a terminal: no progress on stderr.
    EXPECT_TRUE(process.readAllStandardError().isEmpty());
}

} // namespace
