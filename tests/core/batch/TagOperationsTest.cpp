// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/TagOperations.h"

#include "core/base/FileError.h"
#include "core/tags/Id3v1.h"
#include "core/tags/Id3v2Access.h"
#include "support/Fixtures.h"
#include "support/Id3v2Fixtures.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using fixtures::commentFrame;
using fixtures::id3v1Tag;
using fixtures::id3v2Tag;
using fixtures::lyricsFrame;
using fixtures::mpegFrames;
using fixtures::pictureFrame;
using fixtures::readFile;
using fixtures::textFrame;
using fixtures::writeFile;

// Runs the operations that change one file's tags on small files in a temporary folder, then reads
// the file back as tag records and as raw bytes. Each operation gets its input prepared: the side
// and fields to write with their texts, or, for sync and case correction, the texts read from the
// file just before. The raw bytes show what the records leave out, such as frames that had to
// stay, the audio and the file's length. The account of a case correction is tested on texts
// alone, without a file.
const QByteArray kAudio = mpegFrames(3);

// Starts from a default TagFieldTexts and sets the listed fields only. A field listed twice keeps
// the last text.
TagFieldTexts texts(std::initializer_list<std::pair<TagField, QString>> values) {
    TagFieldTexts t;
    for (const auto& [field, text] : values)
        t[field] = text;
    return t;
}

TEST(WriteFileFields, TitleOnlyGivesAFileWithoutTagAFreshOne) {
    fixtures::TempDir dir;
    const QString path = dir.file("a.mp3");
    writeFile(path, kAudio);
    // The set decides what is written, not the texts: Artist has a text here but is not in the
    // set, so the new tag's artist must come out empty.
    FieldWriteInput input{TagSide::Id3v1, TagFieldSet().set(TagField::Title),
                          texts({{TagField::Title, "New Title"}, {TagField::Artist, "Not Me"}})};
    writeFileFields(path, input);

    const QByteArray bytes = readFile(path);
    // An ID3v1 tag is always 128 bytes at the very end of the file, so the file grows by exactly
    // that and the audio in front keeps its place.
    ASSERT_EQ(bytes.size(), kAudio.size() + 128);
    EXPECT_TRUE(bytes.startsWith(kAudio));
    const Id3v1Record v1 = id3v1::readTag(path);
    EXPECT_EQ(v1.title, QStringLiteral("New Title"));
    EXPECT_EQ(v1.artist, QString());
    // Track and genre were not chosen, so these are the values a fresh tag shows: number 0 and the
    // genre Other.
    EXPECT_EQ(v1.track, QStringLiteral("0"));
    EXPECT_EQ(v1.genre, QStringLiteral("Other"));
}

// The band and composer frames only stand in for a missing lead artist; they stay.
TEST(WriteFileFields, EmptyArtistRemovesTheLeadArtistOnly) {
    fixtures::TempDir dir;
    const QString path = dir.file("a.mp3");
    const QByteArray v1 = id3v1Tag({"T1", "A1", "", "", "", 4, 17});
    writeFile(path, id3v2Tag(3,
                             {textFrame("TIT2", "Song"), textFrame("TPE1", "Solo"),
                              textFrame("TPE2", "Band"), textFrame("TCOM", "Writer")},
                             64) +
                        kAudio + v1);
    // Artist is in the set but has no text, which means remove it; a field outside the set, like
    // the title, is left alone.
    writeFileFields(path, {TagSide::Id3v2, TagFieldSet().set(TagField::Artist), {}});

    const Id3v2Record v2 = readId3v2Record(path);
    EXPECT_EQ(v2.artist, QStringLiteral("Band"));
    EXPECT_EQ(v2.title, QStringLiteral("Song"));
    const QByteArray bytes = readFile(path);
    EXPECT_FALSE(bytes.contains("TPE1"));
    EXPECT_TRUE(bytes.contains("TCOM"));
    // The ID3v1 tag holds an artist too, A1. Comparing the whole end of the file shows that the
    // side in the input confines the removal to the ID3v2 tag.
    EXPECT_TRUE(bytes.endsWith(kAudio + v1));
}

TEST(CopyTagsFile, ToID3v11CutsTitleReadsTrackNumberAndLooksUpGenre) {
    fixtures::TempDir dir;
    const QString path = dir.file("a.mp3");
    writeFile(path, kAudio + id3v1Tag({"old", "", "", "", "", 1, 8}));
    // Forty characters, ten more than the title field of an ID3v1 tag can hold.
    const QString longTitle = QStringLiteral("0123456789012345678901234567890123456789");
    copyTagsFile(path, {TagSide::Id3v1, TagFieldSet::all(),
                        texts({{TagField::Title, longTitle},
                               {TagField::Track, "3/12"},
                               {TagField::Genre, "Rock"}})});
    Id3v1Record v1 = id3v1::readTag(path);
    EXPECT_EQ(v1.title, longTitle.left(30));
    // ID3v1.1 keeps the track in one byte, with no room for a total, so of "3/12" only the 3 is
    // stored.
    EXPECT_EQ(v1.track, QStringLiteral("3"));
    EXPECT_EQ(v1.genre, QStringLiteral("Rock"));

    // ID3v2 tags may give a genre as a number in parentheses; 17 is Rock in the ID3v1 genre list.
    copyTagsFile(path, {TagSide::Id3v1, TagFieldSet().set(TagField::Genre),
                        texts({{TagField::Genre, "(17)"}})});
    EXPECT_EQ(id3v1::readTag(path).genre, QStringLiteral("Rock"));
}

// Comments with a description belong to other programs, even when the copy empties the
// comment.
TEST(CopyTagsFile, EmptyCommentToID3v2RemovesTheCommentShownOnly) {
    fixtures::TempDir dir;
    const QString path = dir.file("a.mp3");
    // The first comment has a description and the second has none. The record shows the second, so
    // that is the one the empty copy has to remove.
    writeFile(path, id3v2Tag(3, {commentFrame("ID3v1 Comment", "one"), commentFrame("", "two"),
                                 textFrame("TIT2", "Keep")}) +
                        kAudio);
    copyTagsFile(path, {TagSide::Id3v2, TagFieldSet().set(TagField::Comment), {}});
    const Id3v2Record v2 = readId3v2Record(path);
    EXPECT_EQ(v2.comment, QString());
    EXPECT_EQ(v2.title, QStringLiteral("Keep"));
    EXPECT_TRUE(readFile(path).contains("ID3v1 Comment"));
    EXPECT_FALSE(readFile(path).contains("two"));
}

TEST(SyncTagsFile, FillsOnlyWhatOneSideLacks) {
    // Each case sets up both tags, syncs the file and names the text that one field must then have
    // on either side. In the ID3v1 values the sixth is the track and the seventh the genre number.
    // Two values count as lacking although the tag stores them: genre 12, Other, gives way to
    // Jazz, and track 0 gives way to 3/12. Where both sides have a real value, as with tracks 5
    // and 7, neither is changed.
    const struct {
        const char* name;
        fixtures::V1Fields v1;
        QList<fixtures::RawFrame> v2Frames;
        TagField field;
        const char* wantV1;
        const char* wantV2;
    } cases[] = {
        {"two titles stay apart", {"A"}, {textFrame("TIT2", "B")}, TagField::Title, "A", "B"},
        {"empty ID3v1.1 title taken", {}, {textFrame("TIT2", "B")}, TagField::Title, "B", "B"},
        {"empty ID3v2 album taken",
         {"", "", "LP"},
         {textFrame("TIT2", "x")},
         TagField::Album,
         "LP",
         "LP"},
        {"genre Other takes Jazz",
         {"", "", "", "", "", 0, 12},
         {textFrame("TCON", "Jazz")},
         TagField::Genre,
         "Jazz",
         "Jazz"},
        {"genre Rock fills an empty one",
         {"", "", "", "", "", 0, 17},
         {textFrame("TIT2", "x")},
         TagField::Genre,
         "Rock",
         "Rock"},
        {"track 5 fills a missing one",
         {"", "", "", "", "", 5},
         {textFrame("TIT2", "x")},
         TagField::Track,
         "5",
         "5"},
        {"tracks 5 and 7 stay",
         {"", "", "", "", "", 5},
         {textFrame("TRCK", "7")},
         TagField::Track,
         "5",
         "7"},
        {"track 0 takes 3/12", {}, {textFrame("TRCK", "3/12")}, TagField::Track, "3", "3/12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fixtures::TempDir dir;
        const QString path = dir.file("s.mp3");
        // The ID3v1 tag is there in every case, so an empty field means a blank one in an existing
        // tag. A file without the tag has its own test below.
        writeFile(path, id3v2Tag(3, c.v2Frames, 32) + kAudio + id3v1Tag(c.v1));
        // Both sides are read before the call and passed as texts; a reading taken before some
        // other write would describe a file that no longer exists.
        syncTagsFile(path, {TagFieldTexts::of(id3v1::readTag(path)),
                            TagFieldTexts::of(readId3v2Record(path))});
        EXPECT_EQ(TagFieldTexts::of(id3v1::readTag(path))[c.field], QLatin1String(c.wantV1));
        EXPECT_EQ(TagFieldTexts::of(readId3v2Record(path))[c.field], QLatin1String(c.wantV2));
    }
}

TEST(SyncTagsFile, GivesAFileWithoutID3v11TagAnEmptyOne) {
    fixtures::TempDir dir;
    const QString path = dir.file("s.mp3");
    writeFile(path, kAudio);
    syncTagsFile(path, {TagFieldTexts::of(id3v1::readTag(path)), {}});
    // The exact size also shows that no ID3v2 tag was added in front: with both sides empty there
    // is nothing to put in one.
    EXPECT_EQ(readFile(path).size(), kAudio.size() + 128);
}

TEST(CorrectCaseFile, ID3v11CorrectsTextsAndLeavesNumbers) {
    fixtures::TempDir dir;
    const QString path = dir.file("c.mp3");
    writeFile(path, kAudio + id3v1Tag({"the BEST of", "dj shadow", "", "1999", "", 7, 17}));
    correctCaseFile(path, {TagSide::Id3v1, TagFieldTexts::of(id3v1::readTag(path)), {}});
    const Id3v1Record v1 = id3v1::readTag(path);
    EXPECT_EQ(v1.title, QStringLiteral("The Best Of"));
    // Correction is more than a capital on each word: "dj" becomes "DJ", while "BEST" in the title
    // is lowered to "Best".
    EXPECT_EQ(v1.artist, QStringLiteral("DJ Shadow"));
    EXPECT_EQ(v1.year, QStringLiteral("1999"));
    EXPECT_EQ(v1.track, QStringLiteral("7"));
    EXPECT_EQ(v1.genre, QStringLiteral("Rock"));
}

// The corrected artist becomes the lead artist; the band frame it came from stays.
TEST(CorrectCaseFile, ID3v2ArtistFromBandFrameIsWrittenAsLeadArtist) {
    fixtures::TempDir dir;
    const QString path = dir.file("c.mp3");
    // There is no TPE1 frame, so the record read below takes its artist from TPE2.
    writeFile(path, id3v2Tag(3, {textFrame("TPE2", "the band"), commentFrame("", "")}) + kAudio);
    correctCaseFile(path, {TagSide::Id3v2, TagFieldTexts::of(readId3v2Record(path)), {}});
    EXPECT_EQ(readId3v2Record(path).artist, QStringLiteral("The Band"));
    const QByteArray bytes = readFile(path);
    EXPECT_TRUE(bytes.contains("TPE1"));
    EXPECT_TRUE(bytes.contains("TPE2"));
}

// The preview's account of Correct Case names the fields that change only, old and new,
// and says so when nothing changes.
TEST(DescribeCorrectCase, NamesEachChangingFieldOldAndNew) {
    // The year 1999 and the album Entroducing are already as the correction would leave them, so
    // the expected texts do not mention them. The last case has no texts at all and must read the
    // same as one with nothing to correct.
    const struct {
        TagSide side;
        TagFieldTexts record;
        const char* expected;
    } cases[] = {
        {TagSide::Id3v1, texts({{TagField::Title, "the BEST of"}, {TagField::Year, "1999"}}),
         "title \"the BEST of\" \u2192 \"The Best Of\""},
        {TagSide::Id3v2, texts({{TagField::Artist, "dj shadow"}, {TagField::Album, "Entroducing"}}),
         "artist \"dj shadow\" \u2192 \"DJ Shadow\""},
        {TagSide::Id3v2, texts({{TagField::Title, "Fine As It Is"}}), "nothing to write"},
        {TagSide::Id3v1, TagFieldTexts{}, "nothing to write"},
    };
    // The arrow in the expected text lies outside Latin-1, so it is decoded as UTF-8.
    for (const auto& c : cases)
        EXPECT_EQ(describeCorrectCase({c.side, c.record, {}}), QString::fromUtf8(c.expected))
            << c.expected;
}

TEST(WriteFileLyrics, BlankLyricsRemoveAllAndTextReplacesThem) {
    fixtures::TempDir dir;
    const QString path = dir.file("l.mp3");
    writeFile(path, id3v2Tag(3, {lyricsFrame("old"), textFrame("TIT2", "Keep")}) + kAudio);
    writeFileLyrics(path, QStringLiteral("la la\nla  \n"));
    // Blanks and line breaks at the end are dropped, while the break between the two lines stays.
    EXPECT_EQ(readId3v2Lyrics(path), QStringLiteral("la la\nla"));
    // Text made of white space alone counts as blank, so the lyrics are removed rather than stored
    // as an empty frame.
    writeFileLyrics(path, QStringLiteral("  \n\t"));
    EXPECT_TRUE(readId3v2Record(path).noLyrics);
    EXPECT_EQ(readId3v2Record(path).title, QStringLiteral("Keep"));
}

TEST(WriteFilePicture, ReplacesOnlyThePictureOfItsType) {
    fixtures::TempDir dir;
    const QString path = dir.file("p.mp3");
    // The eight bytes that open every PNG file, then filler. The length is given with the literal,
    // and the picture is never decoded.
    const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(20, 'p');
    writeFile(path, id3v2Tag(3, {pictureFrame(3, "old front", "image/jpeg"),
                                 pictureFrame(4, "back", "image/jpeg")}) +
                        kAudio);
    writeFile(dir.file("cover.png"), png);
    // In ID3v2, picture type 3 is the front cover and 4 the back cover. The type given here picks
    // the picture to replace.
    writeFilePicture(path, readPictureInput(dir.file("cover.png"), 3, QStringLiteral("front")));
    const auto front = readId3v2Picture(path, 3);
    ASSERT_TRUE(front.has_value());
    EXPECT_EQ(front->data, png);
    EXPECT_EQ(front->mimeType, QStringLiteral("image/png"));
    ASSERT_TRUE(readId3v2Picture(path, 4).has_value());
    EXPECT_EQ(readId3v2Picture(path, 4)->data, QByteArray("back"));
}

TEST(TagOperations, FilesThatCannotBeWrittenThrowAndStayAsTheyWere) {
    fixtures::TempDir dir;
    writeFile(dir.file("plain.mp3"), kAudio);
    QDir().mkpath(dir.file("folder.mp3"));
    // Three ways to be unwritable: no such file, a folder under that name, and a path that runs
    // through a regular file.
    const QString paths[] = {dir.file("gone.mp3"), dir.file("folder.mp3"),
                             dir.file("plain.mp3/inner.mp3")};
    const FieldWriteInput v1{TagSide::Id3v1, TagFieldSet::all(), texts({{TagField::Title, "x"}})};
    const FieldWriteInput v2{TagSide::Id3v2, TagFieldSet::all(), texts({{TagField::Title, "x"}})};
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_THROW(writeFileFields(path, v1), FileError);
        EXPECT_THROW(writeFileFields(path, v2), FileError);
        EXPECT_THROW(writeFileLyrics(path, QStringLiteral("x")), FileError);
    }
    // This file served as a folder in one of the paths, and must not suffer from it.
    EXPECT_EQ(readFile(dir.file("plain.mp3")), kAudio);
    // An empty folder shows that the failed writes left no file of their own inside it.
    EXPECT_TRUE(QDir(dir.file("folder.mp3")).isEmpty());
}

} // namespace
