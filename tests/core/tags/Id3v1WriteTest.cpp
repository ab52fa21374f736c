// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/base/FileError.h"
#include "core/tags/Id3v1.h"
#include "core/text/Windows1252.h"
#include "support/Mp3Sample.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

using fixtures::makeMp3;
using fixtures::TempDir;
using fixtures::V1Fields;

namespace {

// A tag whose every text byte (marker byte included) is 'x', track 'y', genre 17, so a
// write that strays outside its field shows.
QByteArray filledTag() {
    QByteArray tag = fixtures::id3v1Tag({.genre = 17});
    // Bytes 0 to 2 keep the "TAG" mark and byte 127 the genre. Byte 125 becomes 'x' too, and since
    // only a zero there marks ID3v1.1, this tag counts as ID3v1.0.
    for (int i = 3; i < 126; ++i)
        tag[i] = 'x';
    tag[126] = 'y';
    return tag;
}

// The file's bytes with one stretch of the tag replaced.
QByteArray withBytes(QByteArray file, qsizetype tagOffset, const QByteArray& bytes) {
    // The tag is the last 128 bytes, so in a 1128-byte file tag offset 33 is byte 1033. As many
    // bytes go out as come in, which keeps the size. A bare tag works too, its base being 0.
    file.replace(file.size() - 128 + tagOffset, bytes.size(), bytes);
    return file;
}

using TextWriter = bool (*)(const QString&, const Id3v1Text&);

// The tests build expected bytes from offset and length and read back through field, so all three
// must mean the same field as write does.
struct FieldCase {
    const char* name;
    TextWriter write;
    TagField field;
    qsizetype offset; // within the tag
    qsizetype length;
};

// The ranges follow one another without a gap: 3 + 30 = 33, 33 + 30 = 63, 63 + 30 = 93, 93 + 4 =
// 97, and 97 + 30 = 127, the genre byte.
const FieldCase kFieldCases[] = {
    {"Title", &id3v1::writeTitle, TagField::Title, 3, 30},
    {"Artist", &id3v1::writeArtist, TagField::Artist, 33, 30},
    {"Album", &id3v1::writeAlbum, TagField::Album, 63, 30},
    {"Year", &id3v1::writeYear, TagField::Year, 93, 4},
    // filledTag() is an ID3v1.0 tag (marker byte not zero): its comment has 30 bytes.
    {"Comment", &id3v1::writeComment, TagField::Comment, 97, 30},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in FieldCase's namespace.
// Without it a failure would print the struct's raw bytes.
void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << c.name;
}

QString readField(const QString& path, TagField field) {
    return TagFieldTexts::of(id3v1::readTag(path))[field];
}

// GoogleTest builds a new fixture object for each test and row, so m_dir is not shared between
// fields.
class Id3v1TextWriter : public testing::TestWithParam<FieldCase> {
protected:
    // The file as it must be after writing `fieldBytes` (zero padded) into the field:
    // only the field changes.
    QByteArray expectedAfter(const QByteArray& before, const QByteArray& fieldBytes) const {
        const FieldCase& c = GetParam();
        // Callers cut fieldBytes to c.length first; a longer value would run past the field in
        // withBytes(). For Year, "ab" becomes 'a', 'b' and two zero bytes.
        QByteArray padded = fieldBytes + QByteArray(c.length - fieldBytes.size(), '\0');
        return withBytes(before, c.offset, padded);
    }

    TempDir m_dir;
};

TEST_P(Id3v1TextWriter, WritesOnlyItsFieldCutToItsLength) {
    const FieldCase& c = GetParam();
    const auto sample = makeMp3(m_dir, QStringLiteral("song.mp3"), filledTag());
    // The ID3v1.1 length; an ID3v1.0 comment has two bytes more.
    EXPECT_EQ(id3v1::fieldLength(c.field) + (c.field == TagField::Comment ? 2 : 0), c.length);

    const QByteArray before = sample.bytes();
    const QString long40 = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN");
    // Forty characters overrun even the 30-byte fields, so the cut shows in each row; Year keeps
    // "abcd".
    ASSERT_TRUE(c.write(sample.path, long40));
    EXPECT_EQ(sample.bytes(), expectedAfter(before, long40.left(c.length).toLatin1()));
    EXPECT_EQ(readField(sample.path, c.field), long40.left(c.length));

    // A shorter text leaves nothing of the longer one behind.
    ASSERT_TRUE(c.write(sample.path, QStringLiteral("ab")));
    // The expected bytes still start from the filled tag, so a neighbouring byte changed by either
    // write shows here.
    EXPECT_EQ(sample.bytes(), expectedAfter(before, "ab"));
    EXPECT_EQ(readField(sample.path, c.field), QStringLiteral("ab"));
}

TEST_P(Id3v1TextWriter, EmptyTextAndNoValueBothZeroTheField) {
    const FieldCase& c = GetParam();
    // The first value holds an empty string, the second none at all; the streamed has_value()
    // tells which one failed.
    for (const Id3v1Text& value : {Id3v1Text(QString()), Id3v1Text(std::nullopt)}) {
        const auto sample = makeMp3(m_dir, QStringLiteral("song.mp3"), filledTag());
        const QByteArray before = sample.bytes();
        ASSERT_TRUE(c.write(sample.path, value));
        // With no field bytes the whole field is padded with zeros. For the comment row that
        // includes bytes 125 and 126, the marker and the track.
        EXPECT_EQ(sample.bytes(), expectedAfter(before, {})) << value.has_value();
    }
    // The words once used as "no value" markers are ordinary text now.
    const auto sample = makeMp3(m_dir, QStringLiteral("song.mp3"), filledTag());
    ASSERT_TRUE(c.write(sample.path, QStringLiteral("noyear")));
    EXPECT_EQ(readField(sample.path, c.field), QStringLiteral("noyear").left(c.length));
}

TEST_P(Id3v1TextWriter, TextIsStoredAsWindows1252) {
    const FieldCase& c = GetParam();
    // Every character here ends up as one byte, so bytes and readBack can be cut at the same
    // length. The western text has 21 characters: padded in a 30-byte field, cut to "Björ" in
    // Year. If the limit counted UTF-16 units, 30 of them would leave only 15 question marks of
    // the emoji row. In the last row e and its accent are joined into the single byte E9.
    const struct {
        const char* name;
        QString text;
        QByteArray bytes; // before cutting to the field
        QString readBack; // before cutting to the field
    } cases[] = {
        {"western", QString::fromUtf8("Björk Café – ‘x’ € ok"),
         "Bj\xF6rk Caf\xE9 \x96 \x91x\x92 \x80 ok", QString::fromUtf8("Björk Café – ‘x’ € ok")},
        {"outside the code page", QString::fromUtf8("日本"), "??", QStringLiteral("??")},
        // Limits count encoded bytes: 40 characters of two UTF-16 units each.
        {"beyond 16 bits", QString::fromUtf8("😀").repeated(40), QByteArray(40, '?'),
         QString(40, u'?')},
        {"decomposed", QString::fromUtf8("e\u0301").repeated(40), QByteArray(40, '\xE9'),
         QString(40, QChar(0xE9))},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        const auto sample = makeMp3(m_dir, QStringLiteral("song.mp3"), filledTag());
        const QByteArray before = sample.bytes();
        ASSERT_TRUE(c.write(sample.path, t.text));
        EXPECT_EQ(sample.bytes(), expectedAfter(before, t.bytes.left(c.length)));
        EXPECT_EQ(readField(sample.path, c.field), t.readBack.left(c.length));
    }
}

TEST_P(Id3v1TextWriter, AddsATagFirstWhenTheFileHasNone) {
    const FieldCase& c = GetParam();
    const auto sample = makeMp3(m_dir, QStringLiteral("song.mp3"));
    // Four characters fill Year exactly and fit the other fields, so one text serves all rows
    // uncut.
    ASSERT_TRUE(c.write(sample.path, QStringLiteral("1984")));
    EXPECT_TRUE(sample.audioUnchanged());
    QByteArray tag = fixtures::id3v1Tag({});
    tag.replace(c.offset, 4, "1984");
    EXPECT_EQ(sample.tail(), tag);
}

// Runs each TEST_P above once per row. The lambda's result ends the test name, as in
// Fields/Id3v1TextWriter.TextIsStoredAsWindows1252/Year, so row names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Fields, Id3v1TextWriter, testing::ValuesIn(kFieldCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An ID3v1.0 tag: a 30-byte comment runs over the marker byte and the track byte.
QByteArray id3v10Tag() {
    QByteArray tag = fixtures::id3v1Tag({.title = "Song", .comment = QByteArray(28, 'c')});
    tag[125] = 'c';
    tag[126] = 'c';
    return tag;
}

TEST(Id3v1Comment, LongCommentOverAnId3v10TagKeepsItId3v10) {
    TempDir dir;
    const auto sample = makeMp3(dir, QStringLiteral("song.mp3"), id3v10Tag());
    const QString comment40 = QStringLiteral("0123456789").repeated(4);
    ASSERT_TRUE(id3v1::writeComment(sample.path, comment40));
    QByteArray tag = id3v10Tag();
    // The cut comment ends in "89": '8' lands on marker byte 125 and '9' on track byte 126. The
    // marker is not zero, so the tag is still ID3v1.0.
    tag.replace(97, 30, comment40.left(30).toLatin1());
    EXPECT_EQ(sample.tail(), tag);
    EXPECT_TRUE(sample.audioUnchanged());
    EXPECT_EQ(id3v1::readTag(sample.path).comment, comment40.left(30));
    // Byte 126 is comment text here, so the reader must give an empty track and not 57, the code
    // of '9'.
    EXPECT_EQ(id3v1::readTag(sample.path).track, QString());
}

// Track 0 is no track: an ID3v1.0 tag then stays as it is.
TEST(Id3v1Track, OutOfRangeNumbersAreWrittenAsZero) {
    // Cut to its low byte, 300 would be 44 and -1 would be 255, so these rows tell a range check
    // from plain truncation.
    const struct {
        int track;
        char byte;
    } cases[] = {{0, 0}, {7, 7}, {255, char(255)}, {256, 0}, {300, 0}, {-1, 0}, {-300, 0}};
    TempDir dir;
    for (const auto& c : cases) {
        const auto sample = makeMp3(dir, QStringLiteral("song.mp3"), id3v10Tag());
        ASSERT_TRUE(id3v1::writeTrack(sample.path, c.track));
        QByteArray tag = id3v10Tag();
        // A track number needs a zero marker byte, which turns the tag into ID3v1.1 and shortens
        // its comment from 30 bytes to 28.
        if (c.byte != 0) {
            tag[125] = 0;
            tag[126] = c.byte;
        }
        EXPECT_EQ(sample.tail(), tag) << c.track;
        EXPECT_TRUE(sample.audioUnchanged());
    }
}

TEST(Id3v1Genre, WritesTheLowByteAndMinusOneLeavesTheFileAlone) {
    TempDir dir;
    // 200 is beyond a signed char, yet its bits (C8) must arrive unchanged. 17 is the genre
    // already stored, and writing it again still counts as success.
    for (int genre : {0, 17, 147, 200}) {
        const auto sample = makeMp3(dir, QStringLiteral("song.mp3"), filledTag());
        ASSERT_TRUE(id3v1::writeGenre(sample.path, genre));
        EXPECT_EQ(sample.tail(), withBytes(filledTag(), 127, QByteArray(1, char(genre))));
        EXPECT_TRUE(sample.audioUnchanged());
    }

    const auto sample = makeMp3(dir, QStringLiteral("song.mp3"), filledTag());
    // With the file read-only, a write that should not happen would also show in the mode, as
    // writers add the owner's write permission.
    fixtures::setFileMode(sample.path, 0444);
    EXPECT_FALSE(id3v1::writeGenre(sample.path, -1));
    EXPECT_EQ(sample.tail(), filledTag());
    EXPECT_EQ(fixtures::fileMode(sample.path), 0444);
}

TEST(Id3v1CreateTag, AppendsOneEmptyTagOnlyWhenThereIsNone) {
    TempDir dir;
    const auto sample = makeMp3(dir, QStringLiteral("song.mp3"));
    ASSERT_TRUE(id3v1::createTag(sample.path));
    // 3 + 124 + 1 = 128 bytes; genre 12 is read back below as "Other".
    const QByteArray expected = QByteArray("TAG") + QByteArray(124, '\0') + char(12);
    EXPECT_EQ(sample.tail(), expected);

    ASSERT_TRUE(id3v1::createTag(sample.path));
    EXPECT_EQ(sample.tail(), expected);

    const Id3v1Record rec = id3v1::readTag(sample.path);
    EXPECT_EQ(rec.noTag, 0);
    EXPECT_TRUE(rec.title.isEmpty());
    // The new tag's marker byte is zero, so byte 126 is read as a track number and gives "0",
    // unlike the empty track of an ID3v1.0 tag.
    EXPECT_EQ(rec.track, QStringLiteral("0"));
    EXPECT_EQ(rec.genre, QStringLiteral("Other"));

    const auto tagged = makeMp3(dir, QStringLiteral("tagged.mp3"), filledTag());
    ASSERT_TRUE(id3v1::createTag(tagged.path));
    EXPECT_EQ(tagged.tail(), filledTag());
}

TEST(Id3v1RemoveTag, CutsATagAndLeavesAFileWithoutOneAlone) {
    TempDir dir;
    const auto tagged = makeMp3(dir, QStringLiteral("tagged.mp3"), filledTag());
    ASSERT_TRUE(id3v1::removeTag(tagged.path));
    EXPECT_EQ(tagged.bytes(), tagged.audio);

    const auto plain = makeMp3(dir, QStringLiteral("plain.mp3"));
    ASSERT_TRUE(id3v1::removeTag(plain.path));
    EXPECT_EQ(plain.bytes(), plain.audio);
}

TEST(Id3v1CleanTag, ZeroesWhatFollowsEachTrimmedValue) {
    // Trailing spaces and tabs go, and so does what follows a zero byte; leading spaces and byte
    // A0 stay. The marker has its own column because a comment of spaces can run into it. The
    // explicit length 8 keeps "XYZ" behind the zero byte, where a plain literal would end.
    const struct {
        const char* name;
        V1Fields fields;
        char marker;
        V1Fields cleaned;
        char cleanedMarker;
    } cases[] = {
        {"after a zero byte", {.title = QByteArray("Song\0XYZ", 8)}, 0, {.title = "Song"}, 0},
        {"space padding",
         {.title = "  Song  ", .artist = "Band\t ", .year = "99  "},
         0,
         {.title = "  Song", .artist = "Band", .year = "99"},
         0},
        {"high bytes are text", {.album = "Caf\xE9\xA0"}, 0, {.album = "Caf\xE9\xA0"}, 0},
        {"spaces into the marker byte", {.comment = QByteArray(28, ' ')}, ' ', {}, 0},
        {"full ID3v1.0 comment stays whole",
         {.comment = QByteArray(28, 'c'), .track = 'c'},
         'c',
         {.comment = QByteArray(28, 'c'), .track = 'c'},
         'c'},
        {"short ID3v1.0 comment", {.comment = "cc   "}, ' ', {.comment = "cc"}, 0},
        {"already clean",
         {.title = "Song", .comment = "ok", .track = 3, .genre = 17},
         0,
         {.title = "Song", .comment = "ok", .track = 3, .genre = 17},
         0},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray tag = fixtures::id3v1Tag(c.fields);
        tag[125] = c.marker;
        QByteArray cleaned = fixtures::id3v1Tag(c.cleaned);
        cleaned[125] = c.cleanedMarker;
        const auto sample = makeMp3(dir, QStringLiteral("song.mp3"), tag);
        id3v1::cleanTag(sample.path);
        EXPECT_EQ(sample.tail(), cleaned);
        EXPECT_TRUE(sample.audioUnchanged());
    }

    const auto sample =
        makeMp3(dir, QStringLiteral("song.mp3"), fixtures::id3v1Tag({.title = "Song "}));
    id3v1::cleanTag(sample.path);
    EXPECT_EQ(id3v1::readTag(sample.path).title, QStringLiteral("Song"));

    const auto plain = makeMp3(dir, QStringLiteral("plain.mp3"));
    id3v1::cleanTag(plain.path);
    EXPECT_EQ(plain.bytes(), plain.audio);
}

// Every operation that writes, as one callable.
struct WriteOp {
    const char* name;
    // Results are dropped, so the tests judge an operation by the file's bytes, its mode and the
    // exception it throws.
    std::function<void(const QString&)> run;
};

// The values differ from filledTag()'s bytes, such as genre 18 against 17 and track 3 against 'y',
// so that each field writer has something to change.
const WriteOp kWriteOps[] = {
    {"CreateTag", [](const QString& p) { id3v1::createTag(p); }},
    {"RemoveTag", [](const QString& p) { id3v1::removeTag(p); }},
    {"CleanTag", [](const QString& p) { id3v1::cleanTag(p); }},
    {"WriteTitle", [](const QString& p) { id3v1::writeTitle(p, QStringLiteral("t")); }},
    {"WriteArtist", [](const QString& p) { id3v1::writeArtist(p, QStringLiteral("a")); }},
    {"WriteAlbum", [](const QString& p) { id3v1::writeAlbum(p, QStringLiteral("b")); }},
    {"WriteYear", [](const QString& p) { id3v1::writeYear(p, QStringLiteral("1999")); }},
    {"WriteComment", [](const QString& p) { id3v1::writeComment(p, QStringLiteral("c")); }},
    {"WriteTrack", [](const QString& p) { id3v1::writeTrack(p, 3); }},
    {"WriteGenre", [](const QString& p) { id3v1::writeGenre(p, 18); }},
};

// A write that changes bytes gives the owner write permission; one that changes nothing
// (a tag created where there is one, a tag already clean) leaves the mode as it was.
TEST(Id3v1Writers, ReadOnlyFileBecomesWritableOnlyWhenWritten) {
    TempDir dir;
    for (const WriteOp& op : kWriteOps) {
        const auto sample = makeMp3(dir, QStringLiteral("song.mp3"), filledTag());
        const QByteArray before = sample.bytes();
        fixtures::setFileMode(sample.path, 0444);
        op.run(sample.path);
        // filledTag() already is a tag and has nothing to trim, so CreateTag and CleanTag stay at
        // 0444, while RemoveTag and the field writers end at 0644.
        EXPECT_EQ(fixtures::fileMode(sample.path), sample.bytes() == before ? 0444 : 0644)
            << op.name;
        EXPECT_TRUE(sample.audioUnchanged()) << op.name;
    }
}

TEST(Id3v1Writers, NamesWithoutMp3AreNeverTouched) {
    TempDir dir;
    // Near misses of the ending: a further suffix, another type, no dot, and a trailing space.
    for (const char* name : {"song.mp3.bak", "song.wav", "songmp3", "song.mp3 "}) {
        for (const WriteOp& op : kWriteOps) {
            const auto sample = makeMp3(dir, QString::fromLatin1(name), filledTag());
            fixtures::setFileMode(sample.path, 0444);
            op.run(sample.path);
            EXPECT_EQ(sample.bytes(), sample.audio + filledTag()) << name << ' ' << op.name;
            EXPECT_EQ(fixtures::fileMode(sample.path), 0444) << name << ' ' << op.name;
            // The next operation builds its sample under the same name, so write permission is
            // given back first.
            fixtures::setFileMode(sample.path, 0644);
        }
    }
    // A missing file with such a name is no error either.
    EXPECT_TRUE(id3v1::writeTitle(dir.file(QStringLiteral("gone.ogg")), QStringLiteral("t")));
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("gone.ogg"))));
}

// Turns the outcome into one number for EXPECT_EQ; kCauseNone means the operation returned
// normally. An exception of another type passes through and fails the test.
int causeOf(const WriteOp& op, const QString& path) {
    try {
        op.run(path);
    } catch (const FileError& e) {
        return e.m_cause;
    }
    return kCauseNone;
}

TEST(Id3v1Writers, BadFilesRaiseFileExceptionsAndStayAsTheyWere) {
    TempDir dir;
    for (const WriteOp& op : kWriteOps) {
        SCOPED_TRACE(op.name);
        // Too short to hold a tag: the tag position lies before the start.
        for (int size : {0, 100, 127}) {
            // 127 is the largest size that is still too short: 127 - 128 puts the tag at -1.
            const QString path = dir.file(QStringLiteral("short.mp3"));
            fixtures::writeFile(path, QByteArray(size, 'a'));
            EXPECT_EQ(causeOf(op, path), kCauseBadSeek) << size;
            EXPECT_EQ(fixtures::readFile(path), QByteArray(size, 'a'));
        }

        const QString missing = dir.file(QStringLiteral("missing.mp3"));
        EXPECT_EQ(causeOf(op, missing), kCauseFileNotFound);
        EXPECT_FALSE(QFile::exists(missing));

        const QString folder = dir.file(QStringLiteral("folder.mp3"));
        // mkpath() also succeeds when the folder is left from the previous operation, so the loop
        // can reuse the name.
        ASSERT_TRUE(QDir().mkpath(folder));
        // Without a write bit, a permission change made before the failure would show in the mode
        // check below.
        fixtures::setFileMode(folder, 0555);
        EXPECT_EQ(causeOf(op, folder), kCauseAccessDenied);
        EXPECT_EQ(fixtures::fileMode(folder), 0555);
        fixtures::setFileMode(folder, 0755);
    }
}

} // namespace
