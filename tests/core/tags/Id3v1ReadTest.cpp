// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/base/FileError.h"
#include "core/tags/Id3v1.h"
#include "support/Mp3Sample.h"

#include <QDir>
#include <gtest/gtest.h>
#include <unistd.h>

using fixtures::makeMp3;
using fixtures::TempDir;
using fixtures::V1Fields;

namespace {

// The defaults are what a tag with empty fields reads as, so a case names only what differs. The
// texts are UTF-8, unlike the raw bytes in V1Fields.
struct Expected {
    const char* title = "";
    const char* artist = "";
    const char* album = "";
    const char* year = "";
    const char* comment = "";
    const char* track = "0";
    const char* genre = "Other";
};

struct ReadCase {
    // Also becomes part of the test's name, where GoogleTest allows only letters, digits and
    // underscores.
    const char* name;
    V1Fields fields;
    Expected expected;
    // Zero marks ID3v1.1, where the last comment byte is a track number; another value makes both
    // bytes part of the comment.
    int marker = 0; // the byte in front of the track number
};

// The fields are raw bytes and the expectations decoded text. In Id3v10Comment the 28 comment
// bytes end in 7, the marker adds 8 and the track byte 9, so the comment reads as 30 digits and
// the track is empty.
const ReadCase kReadCases[] = {
    {"EmptyFields", {}, {}},
    {"SongThenZeros", {.title = "Song"}, {.title = "Song"}},
    {"ZeroInsideAFieldReadsAsSpace", {.title = QByteArray("Song\0XYZ", 8)}, {.title = "Song XYZ"}},
    {"TrailingWhiteSpaceGoesLeadingStays", {.artist = "  Band \t\r\n\v\f  "}, {.artist = "  Band"}},
    {"NoBreakSpaceIsText", {.album = "x\xA0"}, {.album = "x\u00A0"}},
    {"Windows1252Text",
     {.title = "Bj\xF6rk Caf\xE9 \x96 \x91x\x92 \x80", .comment = "\x81\x8D\x9D"},
     {.title = "Björk Café – ‘x’ €", .comment = "\u0081\u008D\u009D"}},
    {"FullFieldsMeetAtTheirEdges",
     {.title = QByteArray(30, 'T'),
      .artist = QByteArray(30, 'A'),
      .album = QByteArray(30, 'L'),
      .year = "1999",
      .comment = QByteArray(28, 'C'),
      .track = 255,
      .genre = 147},
     {.title = "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
      .artist = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
      .album = "LLLLLLLLLLLLLLLLLLLLLLLLLLLLLL",
      .year = "1999",
      .comment = "CCCCCCCCCCCCCCCCCCCCCCCCCCCC",
      .track = "255",
      .genre = "Synthpop"}},
    {"GenreInTable", {.genre = 17}, {.genre = "Rock"}},
    {"GenreOther", {.genre = 12}, {.genre = "Other"}},
    // A number outside the table shows as itself, so that writing it back keeps it.
    {"GenreBeyondTable", {.genre = 200}, {.genre = "200"}},
    // Without the zero marker byte the tag is ID3v1.0: a 30-byte comment and no track.
    {"Id3v10Comment",
     {.comment = "0123456789012345678901234567", .track = '9'},
     {.comment = "012345678901234567890123456789", .track = ""},
     '8'},
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class Id3v1Read : public testing::TestWithParam<ReadCase> {};

TEST_P(Id3v1Read, ReadsTheFields) {
    const ReadCase& c = GetParam();
    TempDir dir;
    QByteArray tag = fixtures::id3v1Tag(c.fields);
    // The comment starts at offset 97 (3 + 30 + 30 + 30 + 4), so its 28 bytes end just before 125,
    // and the track number follows at 126.
    tag[125] = char(c.marker);
    const auto sample = makeMp3(dir, QStringLiteral("song.mp3"), tag);

    const Id3v1Record rec = id3v1::readTag(sample.path);
    EXPECT_EQ(rec.noTag, 0);
    EXPECT_EQ(rec.title, QString::fromUtf8(c.expected.title));
    EXPECT_EQ(rec.artist, QString::fromUtf8(c.expected.artist));
    EXPECT_EQ(rec.album, QString::fromUtf8(c.expected.album));
    EXPECT_EQ(rec.year, QString::fromUtf8(c.expected.year));
    EXPECT_EQ(rec.comment, QString::fromUtf8(c.expected.comment));
    EXPECT_EQ(rec.track, QString::fromUtf8(c.expected.track));
    EXPECT_EQ(rec.genre, QString::fromUtf8(c.expected.genre));
    // Reading must leave the file as it was, byte for byte.
    EXPECT_EQ(sample.bytes(), sample.audio + tag);
}

// Names each instance after its case, so a failure shows the name rather than an index.
INSTANTIATE_TEST_SUITE_P(Cases, Id3v1Read, testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A missing tag does not mean that all fields are empty: track and genre carry the values 0 and
// Other.
void expectNoTagRecord(const Id3v1Record& rec) {
    EXPECT_EQ(rec.noTag, 1);
    EXPECT_TRUE(rec.title.isEmpty());
    EXPECT_TRUE(rec.artist.isEmpty());
    EXPECT_TRUE(rec.album.isEmpty());
    EXPECT_TRUE(rec.year.isEmpty());
    EXPECT_TRUE(rec.comment.isEmpty());
    EXPECT_EQ(rec.track, QStringLiteral("0"));
    EXPECT_EQ(rec.genre, QStringLiteral("Other"));
}

// The marker counts only in capitals and exactly 128 bytes before the end. With one byte appended,
// the last 128 bytes begin with the marker's second letter.
TEST(Id3v1ReadNoTag, FilesWithoutTheMarkerAtTheTagPositionGiveTheNoTagRecord) {
    TempDir dir;
    const QByteArray tag = fixtures::id3v1Tag({.title = "Song"});
    const struct {
        const char* name;
        QByteArray tail;
    } cases[] = {
        {"no tag", {}},
        {"lower-case marker", "tag" + tag.mid(3)},
        {"marker one byte early", tag + 'x'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto sample = makeMp3(dir, QStringLiteral("song.mp3"), c.tail);
        expectNoTagRecord(id3v1::readTag(sample.path));
    }
}

// Every file here holds a valid tag, so only the name decides. The name cmp3 ends in the right
// letters but has no dot.
TEST(Id3v1ReadNoTag, OnlyMp3NamesAreRead) {
    TempDir dir;
    const QByteArray tag = fixtures::id3v1Tag({.title = "Song"});
    for (const char* name : {"a.mp3", "b.MP3", "c.Mp3", "d.mP3"}) {
        const auto sample = makeMp3(dir, QString::fromLatin1(name), tag);
        EXPECT_EQ(id3v1::readTag(sample.path).title, QStringLiteral("Song")) << name;
    }
    for (const char* name : {"a.mp3.bak", "b.wav", "cmp3", "d.mp4"}) {
        const auto sample = makeMp3(dir, QString::fromLatin1(name), tag);
        expectNoTagRecord(id3v1::readTag(sample.path));
    }
    // Not even looked at: a missing file without the extension is no error.
    expectNoTagRecord(id3v1::readTag(dir.file(QStringLiteral("missing.ogg"))));
}

TEST(Id3v1ReadNoTag, SetNoTagKeepsTheFileLink) {
    Id3v1Record rec;
    rec.title = QStringLiteral("t");
    rec.genre = QStringLiteral("Rock");
    rec.track = QStringLiteral("3");
    // The link is no part of the tag. Clearing it would detach the record from its file's entry.
    rec.file = 7;
    id3v1::setNoTag(rec);
    expectNoTagRecord(rec);
    EXPECT_EQ(rec.file, 7);
}

// Turns the exception into a value that can be compared. kCauseNone means that the read raised no
// FileError; other exceptions pass through.
int readCause(const QString& path) {
    try {
        id3v1::readTag(path);
    } catch (const FileError& e) {
        return e.m_cause;
    }
    return kCauseNone;
}

TEST(Id3v1ReadFailure, BadFilesRaiseFileExceptions) {
    TempDir dir;
    // One byte less than the 128 a tag takes, so seeking to the tag's start would land before the
    // beginning of the file.
    fixtures::writeFile(dir.file(QStringLiteral("short.mp3")), QByteArray(127, 'x'));
    fixtures::writeFile(dir.file(QStringLiteral("empty.mp3")), {});
    // A folder passes the check of the name, and the failure comes from trying to read it as a
    // file.
    QDir(dir.path()).mkdir(QStringLiteral("folder.mp3"));

    EXPECT_EQ(readCause(dir.file(QStringLiteral("short.mp3"))), kCauseBadSeek);
    EXPECT_EQ(readCause(dir.file(QStringLiteral("empty.mp3"))), kCauseBadSeek);
    EXPECT_EQ(readCause(dir.file(QStringLiteral("missing.mp3"))), kCauseFileNotFound);
    EXPECT_EQ(readCause(dir.file(QStringLiteral("folder.mp3"))), kCauseAccessDenied);
    EXPECT_EQ(fixtures::readFile(dir.file(QStringLiteral("short.mp3"))), QByteArray(127, 'x'));
}

TEST(Id3v1ReadFailure, UnreadableFileRaisesAccessDenied) {
    // For root the mode set below would not stop the read, and no error would be raised.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads files whatever their permissions";
    TempDir dir;
    const auto sample =
        makeMp3(dir, QStringLiteral("locked.mp3"), fixtures::id3v1Tag({.title = "x"}));
    fixtures::setFileMode(sample.path, 0);
    EXPECT_EQ(readCause(sample.path), kCauseAccessDenied);
    // EXPECT does not end the test on failure, so the mode is restored in either case.
    fixtures::setFileMode(sample.path, 0644);
}

} // namespace
