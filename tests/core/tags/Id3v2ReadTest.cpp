// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/base/FileError.h"
#include "core/tags/Id3v2Access.h"
#include "support/Fixtures.h"
#include "support/Id3v2Fixtures.h"
#include "support/RecordCompare.h"

#include <gtest/gtest.h>

namespace {

using namespace fixtures;

// The seven texts and three flags a record should hold; by default no lyrics and no
// picture, unlike a fresh record.
struct Expected {
    // Cases fill these members by position, as in {{}, "The Band"} for an artist alone, so a
    // changed order would move expected texts to other fields without a compile error.
    QString title = {}, artist = {}, album = {}, year = {}, comment = {}, track = {}, genre = {};
    // A 1 says that something is absent. With noTag at 0, a plain Expected{} stands for a tag that
    // was found but gave no text, lyrics or picture, which is a different result from kNoTag.
    int noLyrics = 1, noPicture = 1, noTag = 0;
};

// Builds the Id3v2Record by position as well, so the arguments have to keep the member order of
// that struct: seven texts, then the lyrics, picture and tag flags.
void expectRecord(const Id3v2Record& rec, const Expected& e) {
    expectSameTags(rec, Id3v2Record{e.title, e.artist, e.album, e.year, e.comment, e.track, e.genre,
                                    e.noLyrics, e.noPicture, e.noTag});
}

// Differs from Expected{} in the last flag alone, which is what separates a file without a usable
// tag from one whose tag is empty.
const Expected kNoTag{{}, {}, {}, {}, {}, {}, {}, 1, 1, 1};

// One tag and the record it should give. The tag holds just the ID3v2 bytes; expectReadsAs() adds
// what follows them in the file.
struct ReadCase {
    const char* name;
    QByteArray tag;
    Expected expected;
};

// The ID3v1 tag at the end carries a title, artist, year and genre that no case expects, so a
// reader that filled gaps from it would fail the comparison.
QByteArray withAudio(const QByteArray& tag) {
    return tag + mpegFrames(3) + id3v1Tag({"v1 title", "v1 artist", {}, "1990", {}, 1, 12});
}

// Reads the same file four times, once by path alone and three times with a head of a different
// length, and expects the same record each time. How much of the file the caller has already read
// must not change the result.
void expectReadsAs(const ReadCase& c) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const QString path = dir.file("t.mp3");
    // Kept in memory so that the heads can be cut from the very bytes on disk. The cut is limited
    // to the file's size because QByteArray::first() must not be asked for more bytes than there
    // are, and most of these files are far shorter than 64 KiB.
    const QByteArray file = withAudio(c.tag);
    writeFile(path, file);
    expectRecord(readId3v2Record(path), c.expected);
    // The loader's head read, whole, cut inside the tag and cut inside the header.
    for (const qsizetype head : {qsizetype(64 * 1024), qsizetype(30), qsizetype(4)})
        expectRecord(readId3v2Record(path, file.first(qMin(head, file.size()))), c.expected);
}

TEST(Id3v2Read, TextsInEveryEncodingAndVersion) {
    // The o with diaeresis exists in Latin-1, so this text can be used with each encoding, while
    // the Japanese one below needs a Unicode encoding and is left out of the Latin-1 case.
    const QString bjork = QStringLiteral("Bj\u00F6rk");
    const QString tokyo = QStringLiteral("\u6771\u4EAC");
    // The frame ids change with the version: the title is TT2 in v2.2 and TIT2 later, the year
    // TYE, TYER or TDRC. In the date case TDAT "0512" is day 05 and month 12, so with TYER "1999"
    // it reads as 1999-12-05. The tag without frames still counts as a tag, hence Expected{} with
    // noTag 0.
    const ReadCase cases[] = {
        {"v2.3 UTF-16",
         id3v2Tag(3, {textFrame("TIT2", bjork, Enc::Utf16), textFrame("TPE1", tokyo, Enc::Utf16),
                      textFrame("TALB", "Homogenic", Enc::Utf16)}),
         {bjork, tokyo, "Homogenic", {}, {}, {}, {}}},
        {"v2.4 UTF-8",
         id3v2Tag(4,
                  {textFrame("TIT2", bjork, Enc::Utf8), textFrame("TPE1", tokyo, Enc::Utf8),
                   textFrame("TDRC", "1997", Enc::Utf8), textFrame("TRCK", "3/12", Enc::Utf8)},
                  100),
         {bjork, tokyo, {}, "1997", {}, "3/12", {}}},
        {"v2.4 UTF-16BE",
         id3v2Tag(4, {textFrame("TIT2", tokyo, Enc::Utf16BE)}),
         {tokyo, {}, {}, {}, {}, {}, {}}},
        {"v2.3 Latin-1",
         id3v2Tag(3, {textFrame("TIT2", bjork), textFrame("TYER", "1997"),
                      textFrame("TCON", "Rock"), commentFrame({}, "nice")}),
         {bjork, {}, {}, "1997", "nice", {}, "Rock"}},
        {"v2.2",
         id3v2Tag(2, {textFrame("TT2", "Old"), textFrame("TP1", "Band"), textFrame("TAL", "Album"),
                      textFrame("TYE", "1995")}),
         {"Old", "Band", "Album", "1995", {}, {}, {}}},
        // TagLib merges v2.3's day and month into the year; genre numbers show as names.
        {"v2.3 date and numbered genre",
         id3v2Tag(
             3, {textFrame("TYER", "1999"), textFrame("TDAT", "0512"), textFrame("TCON", "(17)")}),
         {{}, {}, {}, "1999-12-05", {}, {}, "Rock"}},
        {"a tag without frames", id3v2Tag(3, {}, 64), {}},
        {"lyrics and a picture",
         id3v2Tag(3, {lyricsFrame("la la"), pictureFrame(3, fakePng())}),
         {{}, {}, {}, {}, {}, {}, {}, 0, 0, 0}},
    };
    for (const ReadCase& c : cases)
        expectReadsAs(c);
}

TEST(Id3v2Read, ArtistIsTheFirstOfLeadBandConductorComposer) {
    // The rank of the frame decides, not its place in the tag: TPE1 comes last in the third case
    // and still wins over TCOM and TPE3, and in the fourth TPE3 wins although TCOM is stored
    // before it.
    const ReadCase cases[] = {
        {"band only", id3v2Tag(3, {textFrame("TPE2", "The Band")}), {{}, "The Band"}},
        {"composer only", id3v2Tag(3, {textFrame("TCOM", "Bach")}), {{}, "Bach"}},
        {"lead wins though later",
         id3v2Tag(3, {textFrame("TCOM", "Bach"), textFrame("TPE3", "Karajan"),
                      textFrame("TPE1", "Lead")}),
         {{}, "Lead"}},
        {"conductor before composer",
         id3v2Tag(3, {textFrame("TCOM", "Bach"), textFrame("TPE3", "Karajan")}),
         {{}, "Karajan"}},
    };
    for (const ReadCase& c : cases)
        expectReadsAs(c);
}

// Comments with a description (iTunes data, a copy of the ID3v1 comment) belong to
// other programs; the comment shown is the first without one, in any language.
TEST(Id3v2Read, CommentIsTheFirstWithoutADescription) {
    // With just a described comment in the tag the field stays empty and noTag stays 0; the
    // description is not ignored for want of something better. Where two comments have no
    // description, tag order decides, so "deutsch" is shown and "english" is not.
    const ReadCase cases[] = {
        {"copy first",
         id3v2Tag(3, {commentFrame("ID3v1 Comment", "v1"), commentFrame({}, "mine")}),
         {{}, {}, {}, {}, "mine"}},
        {"copy only", id3v2Tag(3, {commentFrame("ID3v1 Comment", "v1")}), {}},
        {"copy second",
         id3v2Tag(3, {commentFrame({}, "mine"), commentFrame("ID3v1 Comment", "v1")}),
         {{}, {}, {}, {}, "mine"}},
        {"iTunes data first",
         id3v2Tag(3, {commentFrame("iTunes_CDDB_TrackNumber", "3"),
                      commentFrame({}, "Waterbug Records", Enc::Latin1, "eng")}),
         {{}, {}, {}, {}, "Waterbug Records"}},
        {"any language",
         id3v2Tag(4,
                  {commentFrame({}, "deutsch", Enc::Latin1, "deu"), commentFrame({}, "english")}),
         {{}, {}, {}, {}, "deutsch"}},
        {"UTF-16 comment",
         id3v2Tag(3, {commentFrame("ID3v1 Comment", "v1", Enc::Utf16),
                      commentFrame({}, QStringLiteral("\u00E9t\u00E9"), Enc::Utf16)}),
         {{}, {}, {}, {}, QStringLiteral("\u00E9t\u00E9")}},
    };
    for (const ReadCase& c : cases)
        expectReadsAs(c);
}

// Several values of a frame show joined; genre numbers in any of their forms show as
// names.
TEST(Id3v2Read, SeveralValuesAndGenreForms) {
    // The null character between the names separates two values of one frame. It is appended as a
    // QChar because a null inside a plain literal is easily taken for the end of the text.
    const QString twoArtists = QStringLiteral("piman") + QChar(0) + QStringLiteral("jzig");
    // Values are joined with " / ", and so are a genre number and a differing name behind it:
    // "(4)Eurodisco" gives "Disco / Eurodisco". "(17)Rock" gives a single "Rock", since 17 already
    // means that, and 200, which has no name, stays as the digits.
    const ReadCase cases[] = {
        {"two artists in v2.4", id3v2Tag(4, {textFrame("TPE1", twoArtists)}), {{}, "piman / jzig"}},
        {"two artists in UTF-16",
         id3v2Tag(4, {textFrame("TPE1", twoArtists, Enc::Utf16)}),
         {{}, "piman / jzig"}},
        {"bare number", id3v2Tag(4, {textFrame("TCON", "35")}), {.genre = "House"}},
        {"number in brackets in v2.4", id3v2Tag(4, {textFrame("TCON", "(17)")}), {.genre = "Rock"}},
        {"number and its name", id3v2Tag(3, {textFrame("TCON", "(17)Rock")}), {.genre = "Rock"}},
        {"number and a refinement",
         id3v2Tag(3, {textFrame("TCON", "(4)Eurodisco")}),
         {.genre = "Disco / Eurodisco"}},
        {"remix", id3v2Tag(3, {textFrame("TCON", "(RX)")}), {.genre = "Remix"}},
        {"number beyond the table", id3v2Tag(4, {textFrame("TCON", "200")}), {.genre = "200"}},
        {"plain name", id3v2Tag(3, {textFrame("TCON", "Trip-Hop")}), {.genre = "Trip-Hop"}},
        {"two genres in v2.4",
         id3v2Tag(4, {textFrame("TCON", QStringLiteral("17") + QChar(0) + QStringLiteral("Jazz"))}),
         {.genre = "Rock / Jazz"}},
    };
    for (const ReadCase& c : cases)
        expectReadsAs(c);
}

TEST(Id3v2Read, FilesWithoutAReadableTagGiveTheEmptyRecord) {
    // A sound tag whose own 10-byte header is cut off with mid(10) below, so that real frames
    // follow a handmade header and the header alone decides the result.
    const QByteArray frames = id3v2Tag(3, {textFrame("TIT2", "Title")});
    // A header that cannot be accepted gives kNoTag; a good header with nothing readable behind it
    // gives Expected{}. Size bytes carry 7 bits each, so 0x80 is not valid there, and 00 00 01 00
    // means 128, the length of the garbage that follows. The literals are passed with their length
    // because they contain zero bytes, at which a plain C string would end.
    const ReadCase cases[] = {
        {"no tag", {}, kNoTag},
        {"bad size byte", QByteArray("ID3\x03\x00\x00\x00\x00\x80\x00", 10) + frames.mid(10),
         kNoTag},
        {"unknown version", QByteArray("ID3\x05\x00\x00\x00\x00\x00\x20", 10) + frames.mid(10),
         kNoTag},
        {"garbage after a good header",
         QByteArray("ID3\x03\x00\x00\x00\x00\x01\x00", 10) + QByteArray(128, '\xEE'), Expected{}},
        {"frame size past the tag end",
         QByteArray("ID3\x03\x00\x00\x00\x00\x00\x20", 10) + "TIT2" +
             QByteArray("\x7F\xFF\xFF\xFF\x00\x00", 6) + QByteArray(16, 'x'),
         Expected{}},
        {"zero tag size", QByteArray("ID3\x04\x00\x00\x00\x00\x00\x00", 10), Expected{}},
    };
    for (const ReadCase& c : cases)
        expectReadsAs(c);
}

TEST(Id3v2Read, TagCutShortByTheEndOfTheFileIsUnreadable) {
    TempDir dir;
    const QString path = dir.file("cut.mp3");
    // Used without audio behind it, because further bytes would fill up the declared size and the
    // tag would no longer be cut short. The first 15 bytes are the 10-byte tag header and half of
    // the first frame's header.
    const QByteArray tag =
        id3v2Tag(3, {textFrame("TIT2", "Whole"), textFrame("TALB", "Cut off in the middle")});
    struct Case {
        const char* name;
        QByteArray file;
    };
    // In the first case the title frame is complete and only the album loses its last 5 bytes, yet
    // the title is not reported either: a tag is read whole or not at all. The size 7F 7F 7F 7F is
    // 268435455, the largest that four 7-bit bytes can hold.
    const Case cases[] = {
        {"cut in the second frame", tag.chopped(5)},
        {"cut in the first frame", tag.first(15)},
        {"cut in the header", tag.first(7)},
        {"size far past the end", QByteArray("ID3\x04\x00\x00\x7F\x7F\x7F\x7F", 10) + tag.mid(10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(path, c.file);
        expectRecord(readId3v2Record(path), kNoTag);
        // Here the head is the entire file, so the reader has to tell a tag cut by the end of the
        // file from one that merely goes on behind the head.
        expectRecord(readId3v2Record(path, c.file), kNoTag);
    }
}

TEST(Id3v2Read, LongTagBeyondTheSuppliedHeadIsReadFromTheFile) {
    TempDir dir;
    const QString path = dir.file("long.mp3");
    // At more than 200 KiB the picture pushes the title frame far behind the 4096 bytes passed as
    // head, so the title can be found only by going back to the file.
    const QByteArray picture = fakeJpeg() + QByteArray(200 * 1024, 'z');
    const QByteArray file = withAudio(
        id3v2Tag(3, {pictureFrame(3, picture, "image/jpeg"), textFrame("TIT2", "After picture")}));
    writeFile(path, file);
    const Id3v2Record rec = readId3v2Record(path, file.first(4096));
    EXPECT_EQ(rec.title, QStringLiteral("After picture"));
    EXPECT_EQ(rec.noPicture, 0);
    const std::optional<Id3v2PictureData> read = readId3v2Picture(path, 3);
    // ASSERT rather than EXPECT, because the lines below dereference the optional and must not run
    // when it is empty.
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->data, picture);
    EXPECT_EQ(read->mimeType, QStringLiteral("image/jpeg"));
}

TEST(Id3v2Read, LyricsAndPicturesByType) {
    TempDir dir;
    const QString path = dir.file("t.mp3");
    // The back cover is stored before the front cover, so asking for type 4 and getting "back"
    // follows from the type; of the two lyrics frames the first is the one returned.
    writeFile(path, withAudio(id3v2Tag(3, {lyricsFrame(QStringLiteral("first\nverse"), Enc::Utf16),
                                           lyricsFrame("second"),
                                           pictureFrame(4, fakePng(), "image/png", "back"),
                                           pictureFrame(3, fakeJpeg(), "image/jpeg", "front")})));
    EXPECT_EQ(readId3v2Lyrics(path), QStringLiteral("first\nverse"));
    const std::optional<Id3v2PictureData> back = readId3v2Picture(path, 4);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->data, fakePng());
    EXPECT_EQ(back->description, QStringLiteral("back"));
    EXPECT_EQ(back->type, 4);
    // A type that the tag lacks gives no picture, even though pictures of other types are there.
    EXPECT_FALSE(readId3v2Picture(path, 0).has_value());

    // Replaces the file with bare audio: a missing tag is an ordinary empty answer for both
    // readers and not an error.
    writeFile(path, mpegFrames(2));
    EXPECT_TRUE(readId3v2Lyrics(path).isEmpty());
    EXPECT_FALSE(readId3v2Picture(path, 3).has_value());
}

TEST(Id3v2Read, OnlyTheFirstOfTwoTagsInARowIsRead) {
    TempDir dir;
    const QString path = dir.file("dup.mp3");
    // The two tags set different fields, so anything taken from the second would show up as an
    // album that the expected record leaves empty.
    writeFile(path, withAudio(id3v2Tag(3, {textFrame("TIT2", "First")}) +
                              id3v2Tag(3, {textFrame("TALB", "Second")})));
    expectRecord(readId3v2Record(path), {"First"});
}

// Some players leave frames of size 0 inside a tag; the frames behind one still count.
TEST(Id3v2Read, FramesBehindAnEmptyFrameAreRead) {
    for (const int major : {3, 4}) {
        SCOPED_TRACE(major);
        // The body lacks even the encoding byte. TPE2 is also a source for the artist, so an empty
        // frame must not be mistaken for one that supplies it.
        const RawFrame empty{"TPE2", {}};
        // The 32 bytes of padding matter here: the reader has to tell a frame with an id and size
        // 0, which it steps over, from the zero bytes that end the frames.
        expectReadsAs({"empty frame in the middle",
                       id3v2Tag(major,
                                {textFrame("TIT2", "Title"), empty, textFrame("TALB", "Album"),
                                 empty, textFrame("TPE1", "Artist")},
                                32),
                       {"Title", "Artist", "Album"}});
        expectReadsAs(
            {"empty frame first", id3v2Tag(major, {empty, textFrame("TIT2", "Title")}), {"Title"}});
    }
}

TEST(Id3v2Read, MissingFileThrows) {
    TempDir dir;
    EXPECT_THROW(readId3v2Record(dir.file("missing.mp3")), FileError);
    // An empty head does not show whether a tag is there, so the file still has to be opened and
    // its absence is reported as with the overload without a head.
    EXPECT_THROW(readId3v2Record(dir.file("missing.mp3"), {}), FileError);
    // Nothing is read from the file when the head holds the whole tag.
    expectRecord(readId3v2Record(dir.file("missing.mp3"), withAudio({})), kNoTag);
}

} // namespace
