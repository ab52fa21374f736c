// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/base/FileError.h"
#include "core/base/InputError.h"
#include "core/tags/Id3v2Access.h"
#include "support/Fixtures.h"
#include "support/Id3v2Fixtures.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using namespace fixtures;

// Everything behind the ID3v2 tag that a write must leave byte for byte: audio, an
// APE tag, a Lyrics3 block and the ID3v1 tag.
QByteArray tail() {
    // Built anew on each call with the same content, so tests compare a written file with a fresh
    // tail() instead of keeping the bytes they put there.
    return mpegFrames(4) + QByteArray("APETAGEX") + QByteArray(24, '\x01') +
           QByteArray("LYRICSBEGININD00002110LYR00005hello000039LYRICS200") +
           id3v1Tag({"v1 title", "v1 artist", "v1 album", "1990", "v1 comment", 7, 12});
}

// Cuts at the length that the file's first tag declares, padding included. A second tag directly
// behind it therefore counts as part of the rest.
QByteArray behindTag(const QByteArray& file) {
    return file.mid(tagLength(file));
}

// Gives the first frame with the id, or nullptr if there is none. The pointer leads into the
// caller's list, so that list has to be a named variable that outlives it; the result of
// tagFrames() passed in directly would be gone before the pointer is used.
const RawFrame* findFrame(const QList<RawFrame>& frames, const QByteArray& id) {
    for (const RawFrame& frame : frames) {
        if (frame.id == id)
            return &frame;
    }
    return nullptr;
}

// GoogleTest creates a new fixture for each test, so tests get their own directory, while the
// cases inside one test share a single path and start over with put().
class Id3v2Write : public testing::Test {
protected:
    QString put(const QByteArray& tag) {
        writeFile(m_path, tag + tail());
        return m_path;
    }
    // Reads from disk on each call, so a comparison sees what the last write left there.
    QByteArray now() const { return readFile(m_path); }

    // Has to stay above m_path: members are initialised in the order of their declaration, and
    // m_path asks the directory for its name.
    TempDir m_dir;
    QString m_path = m_dir.file("t.mp3");
};

// The ids in idsAfter are separated by spaces and stand in tag order, so a case checks where a
// frame ends up as well as whether it exists.
struct FieldCase {
    const char* name;
    QByteArray tag;
    QList<FieldWrite> writes;
    QByteArray idsAfter;
};

TEST_F(Id3v2Write, FieldWritesReplaceOrRemoveTheirFrames) {
    // A replaced frame keeps its place and a new one goes to the end: writing an artist to "TPE2
    // TIT2" gives "TPE2 TIT2 TPE1". An empty text removes the field's own frame, for the artist
    // TPE1 and not the band, conductor or composer frames that reading falls back to. Comments
    // with a description are left in place, hence the single COMM that survives the empty comment.
    const FieldCase cases[] = {
        {"new artist keeps the band frame",
         id3v2Tag(3, {textFrame("TPE2", "Band"), textFrame("TIT2", "T")}),
         {{TagField::Artist, "Solo"}},
         "TPE2 TIT2 TPE1"},
        {"empty artist removes the lead artist only",
         id3v2Tag(3, {textFrame("TPE1", "A"), textFrame("TPE2", "B"), textFrame("TPE3", "C"),
                      textFrame("TCOM", "D")}),
         {{TagField::Artist, {}}},
         "TPE2 TPE3 TCOM"},
        {"empty comment keeps the ID3v1 copy",
         id3v2Tag(3, {commentFrame("ID3v1 Comment", "v1"), commentFrame({}, "mine")}),
         {{TagField::Comment, {}}},
         "COMM"},
        {"comment replaces the text of the one shown",
         id3v2Tag(3, {commentFrame({}, "a"), commentFrame("iTunNORM", "0 0"),
                      commentFrame({}, "b", Enc::Latin1, "deu")}),
         {{TagField::Comment, "new"}},
         "COMM COMM COMM"},
        {"empty title removes only the title",
         id3v2Tag(3, {textFrame("TIT2", "T"), textFrame("TALB", "A")}),
         {{TagField::Title, {}}},
         "TALB"},
        {"all seven at once",
         id3v2Tag(3, {textFrame("TIT2", "old")}),
         {{TagField::Title, "T"},
          {TagField::Artist, "A"},
          {TagField::Album, "B"},
          {TagField::Year, "1999"},
          {TagField::Comment, "C"},
          {TagField::Track, "3/12"},
          {TagField::Genre, "Rock"}},
         "TIT2 TPE1 TALB TYER COMM TRCK TCON"},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        put(c.tag);
        // Passes the writes of a case in one call, so the case with seven fields also shows that
        // they end up together in one tag.
        writeId3v2Fields(m_path, c.writes);
        EXPECT_EQ(frameIds(now()), c.idsAfter);
        EXPECT_EQ(behindTag(now()), tail());
    }
}

TEST_F(Id3v2Write, WrittenFieldsReadBackAsGiven) {
    // Both frames could hide a faulty write: the band is read as the artist when there is no TPE1,
    // and the described comment must be neither overwritten nor shown.
    put(id3v2Tag(3, {textFrame("TPE2", "Band"), commentFrame("ID3v1 Comment", "v1")}));
    // Separate calls on purpose: each later write has to carry over the fields written before it,
    // which the record read at the end confirms.
    writeId3v2Field(m_path, TagField::Title, QStringLiteral("Bj\u00F6rk"));
    writeId3v2Field(m_path, TagField::Artist, "Solo");
    writeId3v2Field(m_path, TagField::Comment, "mine");
    writeId3v2Field(m_path, TagField::Genre, "Rock");
    writeId3v2Field(m_path, TagField::Track, "3/12");
    const Id3v2Record rec = readId3v2Record(m_path);
    EXPECT_EQ(rec.title, QStringLiteral("Bj\u00F6rk"));
    EXPECT_EQ(rec.artist, QStringLiteral("Solo"));
    EXPECT_EQ(rec.comment, QStringLiteral("mine"));
    EXPECT_EQ(rec.genre, QStringLiteral("Rock"));
    EXPECT_EQ(rec.track, QStringLiteral("3/12"));
    EXPECT_EQ(rec.noTag, 0);

    const QList<RawFrame> frames = tagFrames(now());
    const RawFrame* comment = nullptr;
    for (const RawFrame& frame : frames) {
        // A COMM body starts with one encoding byte and three language letters, followed by the
        // description and its terminator. "XXX" and a zero at offset 1 thus mean language XXX with
        // an empty description. The length 4 is given so that the zero is part of the comparison.
        if (frame.id == "COMM" && frame.body.mid(1, 4) == QByteArray("XXX\0", 4))
            comment = &frame;
    }
    ASSERT_NE(comment, nullptr) << "a comment in language XXX without description";
    EXPECT_EQ(frameText(*comment), QStringLiteral("mine"));
}

// An empty year asks for removal, and an empty idsAfter means that no frame is left.
struct YearCase {
    const char* name;
    QByteArray tag;
    QString year;
    QByteArray idsAfter;
    QString yearReadBack;
};

TEST_F(Id3v2Write, YearGoesToTheFrameOfTheTagsVersion) {
    // Version 2.3 spreads a date over TYER, TDAT and TIME, while v2.4 keeps it in TDRC alone. A
    // new plain year therefore has to drop the old TDAT: if "0101" stayed beside the new "2001",
    // the year would read back as 2001-01-01. Removing the year takes the date and time frames
    // with it for the same reason.
    const YearCase cases[] = {
        {"v2.3 plain year", id3v2Tag(3, {textFrame("TYER", "1990"), textFrame("TDAT", "0101")}),
         "2001", "TYER", "2001"},
        {"v2.3 full date split", id3v2Tag(3, {}), "2004-05-06", "TYER TDAT", "2004-05-06"},
        {"v2.3 date and time split", id3v2Tag(3, {}), "2004-05-06T12:30", "TYER TDAT TIME",
         "2004-05-06T12:30"},
        {"v2.4 year", id3v2Tag(4, {textFrame("TDRC", "1990", Enc::Utf8)}), "1999", "TDRC", "1999"},
        {"v2.4 full date kept", id3v2Tag(4, {}), "2004-05-06", "TDRC", "2004-05-06"},
        {"v2.4 month kept", id3v2Tag(4, {}), "2004-05", "TDRC", "2004-05"},
        {"v2.3 year removed with its date",
         id3v2Tag(
             3, {textFrame("TYER", "1990"), textFrame("TDAT", "0101"), textFrame("TIME", "1200")}),
         {},
         "",
         {}},
    };
    for (const YearCase& c : cases) {
        SCOPED_TRACE(c.name);
        put(c.tag);
        writeId3v2Field(m_path, TagField::Year, c.year);
        EXPECT_EQ(frameIds(now()), c.idsAfter);
        EXPECT_EQ(readId3v2Record(m_path).year, c.yearReadBack);
        const QList<RawFrame> frames = tagFrames(now());
        // Cases without a date frame skip this check. Those that have one were written with 6 May,
        // and TDAT puts the day first: 2004-05-06 becomes "0605".
        if (const RawFrame* tdat = findFrame(frames, "TDAT")) {
            EXPECT_EQ(frameText(*tdat), QStringLiteral("0605"));
        }
    }
}

// A track or year the tag cannot hold is refused with its reason, and the file keeps every
// byte, the other fields of the same write included.
TEST_F(Id3v2Write, RefusedValuesLeaveTheFileAlone) {
    // What is refused depends on the version. "2004-05" is fine in v2.4 but not in v2.3, whose
    // TDAT needs a day beside the month, and TIME there has four digits for hours and minutes and
    // so no room for seconds.
    const struct {
        const char* name;
        int version;
        TagField field;
        QString text;
    } cases[] = {
        {"letters as track", 3, TagField::Track, "abc"},
        {"track with a word", 4, TagField::Track, "3 of 12"},
        {"year in words", 4, TagField::Year, "ca. 1900"},
        {"quoted year", 3, TagField::Year, "'99"},
        {"date without dashes", 4, TagField::Year, "20040506"},
        {"impossible day", 4, TagField::Year, "2004-02-30"},
        {"month alone in v2.3", 3, TagField::Year, "2004-05"},
        {"seconds in v2.3", 3, TagField::Year, "2004-05-06T12:30:15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The 64 bytes of padding leave room for the new title, so lack of space cannot be what
        // keeps the file unchanged.
        put(id3v2Tag(c.version, {textFrame("TIT2", "old")}, 64));
        const QByteArray before = now();
        try {
            // The valid title comes first in the list: if fields were saved one after another, it
            // would already be in the file when the second one is refused.
            writeId3v2Fields(m_path, {{TagField::Title, "new"}, {c.field, c.text}});
            // Reached when nothing was thrown; without it an accepted value could slip through the
            // try block unnoticed.
            ADD_FAILURE() << "not refused";
        } catch (const InputError& e) {
            EXPECT_FALSE(e.m_reason.isEmpty());
        }
        EXPECT_EQ(now(), before);
    }
}

struct EncodingCase {
    const char* name;
    int version;
    QString text;
    Enc encoding;
};

TEST_F(Id3v2Write, TextIsLatin1WhenItFitsElseUnicodeOfTheVersion) {
    const QString bjork = QStringLiteral("Bj\u00F6rk");
    // Mixes characters outside Latin-1 with one inside it, since a single character that does not
    // fit must move the whole text to Unicode.
    const QString tokyo = QStringLiteral("\u6771\u4EAC \u00F6");
    const EncodingCase cases[] = {
        {"v2.3 Latin-1", 3, bjork, Enc::Latin1},
        {"v2.3 beyond Latin-1", 3, tokyo, Enc::Utf16},
        {"v2.4 Latin-1", 4, bjork, Enc::Latin1},
        {"v2.4 beyond Latin-1", 4, tokyo, Enc::Utf8},
    };
    for (const EncodingCase& c : cases) {
        SCOPED_TRACE(c.name);
        put(id3v2Tag(c.version, {}, 200));
        // Title, comment and lyrics go through two different write functions, and the loop below
        // expects the same choice of encoding from both: for the Japanese text UTF-16 in v2.3 and
        // UTF-8 in v2.4.
        writeId3v2Fields(m_path, {{TagField::Title, c.text}, {TagField::Comment, c.text}});
        writeId3v2Lyrics(m_path, c.text);
        const QByteArray file = now();
        // Byte 3 of the header is the major version; the choice of encoding must follow it and not
        // change it.
        EXPECT_EQ(int(file[3]), c.version);
        const QList<RawFrame> frames = tagFrames(file);
        for (const QByteArray id : {"TIT2", "COMM", "USLT"}) {
            const RawFrame* frame = findFrame(frames, id);
            // Stops the test on a missing frame, because the next lines dereference the pointer.
            ASSERT_NE(frame, nullptr) << id.constData();
            EXPECT_EQ(frameEncoding(*frame), c.encoding) << id.constData();
            EXPECT_EQ(frameText(*frame), c.text) << id.constData();
        }
        EXPECT_EQ(readId3v2Record(m_path).title, c.text);
    }
}

TEST_F(Id3v2Write, UntouchedFramesStayByteForByte) {
    // Frames TagLib would convert or drop when it reads v2.3 for showing.
    const RawFrame rvad{"RVAD", QByteArray("\x03\x10\x12\x34\x56\x78\x00\x00", 8)};
    const QList<RawFrame> v23 = {
        textFrame("TYER", "1990"),
        textFrame("TDAT", "3112"),
        textFrame("TIME", "2359"),
        textFrame("TORY", "1985"),
        rvad,
        textFrame("TSIZ", "12345"),
        RawFrame{"PRIV", QByteArray("owner\0data", 10)},
        RawFrame{"TXXX", QByteArray(1, char(Enc::Utf16)) + encodeText("key", Enc::Utf16) +
                             QByteArray(2, '\0') +
                             encodeText(QStringLiteral("\u00E9"), Enc::Utf16)},
        commentFrame("ID3v1 Comment", "v1")};
    const QList<RawFrame> v24 = {textFrame("TDRC", "1990-12-31T23:59", Enc::Utf8),
                                 textFrame("TSOP", QStringLiteral("\u00E9"), Enc::Utf8),
                                 RawFrame{"PRIV", QByteArray("owner\0data", 10)},
                                 textFrame("TIPL", "producer", Enc::Utf8)};
    // The title is in neither list, so writing it adds exactly one frame and gives no reason to
    // touch the others.
    for (const auto& [version, frames] : {std::pair{3, v23}, std::pair{4, v24}}) {
        SCOPED_TRACE(version);
        put(id3v2Tag(version, frames, 100));
        writeId3v2Field(m_path, TagField::Title, "New");
        QList<RawFrame> after = tagFrames(now());
        ASSERT_EQ(after.size(), frames.size() + 1);
        // takeLast() also removes the new title from the list, so that the remaining frames line
        // up by index with the originals.
        EXPECT_EQ(after.takeLast().id, QByteArray("TIT2"));
        for (qsizetype i = 0; i < frames.size(); ++i) {
            EXPECT_EQ(after[i].id, frames[i].id);
            EXPECT_EQ(after[i].body, frames[i].body) << frames[i].id.constData();
        }
    }
}

TEST_F(Id3v2Write, TagKeepsItsVersionAndNewTagsAreV23) {
    struct Case {
        const char* name;
        QByteArray tag;
        int versionAfter;
    };
    // A v2.2 tag is not written back as such: its three-letter frame ids do not exist in v2.3, so
    // the whole tag is converted. A file without a tag gets a new one in v2.3.
    const Case cases[] = {
        {"v2.3", id3v2Tag(3, {textFrame("TIT2", "x")}), 3},
        {"v2.4", id3v2Tag(4, {textFrame("TIT2", "x")}), 4},
        {"v2.2 becomes v2.3", id3v2Tag(2, {textFrame("TT2", "x"), textFrame("TAL", "Album")}), 3},
        {"no tag", {}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        put(c.tag);
        writeId3v2Field(m_path, TagField::Artist, "A");
        const QByteArray file = now();
        // Checked before byte 3 is read, as that byte is a version only if a tag really starts the
        // file.
        ASSERT_TRUE(file.startsWith("ID3"));
        EXPECT_EQ(int(file[3]), c.versionAfter);
        EXPECT_EQ(behindTag(file), tail());
        EXPECT_EQ(readId3v2Record(m_path).artist, QStringLiteral("A"));
    }
    // Looks at the file of the last case, the one without a tag: the new tag must not take over
    // the title of the ID3v1 tag behind it.
    EXPECT_EQ(readId3v2Record(m_path).title, QString());
}

TEST_F(Id3v2Write, TagThatFitsIsWrittenInPlaceElseTheFileIsRewritten) {
    struct Case {
        const char* name;
        QByteArray tag;
        QString title;
        bool inPlace;
    };
    // What counts is whether the new frames fit the space of the old tag, padding included. "old"
    // to "a longer title" needs 11 more bytes and has 300; 50 letters need 47 more and have 5, so
    // the file grows. "abc" to "xyz" needs none and works without padding. The artists of 6000
    // letters repeat both outcomes for long tags.
    const Case cases[] = {
        {"fits the padding", id3v2Tag(3, {textFrame("TIT2", "old")}, 300), "a longer title", true},
        {"shrinks", id3v2Tag(3, {textFrame("TIT2", QString(500, 'x'))}), "short", true},
        {"exactly fills", id3v2Tag(3, {textFrame("TIT2", "abc")}), "xyz", true},
        {"grows past the padding", id3v2Tag(3, {textFrame("TIT2", "old")}, 5), QString(50, 'y'),
         false},
        {"no tag yet", {}, "first", false},
        {"longer than the first read, shrinks",
         id3v2Tag(3, {textFrame("TPE1", QString(6000, 'a')), textFrame("TIT2", "old")}), "new",
         true},
        {"longer than the first read, grows",
         id3v2Tag(3, {textFrame("TPE1", QString(6000, 'a')), textFrame("TIT2", "old")}),
         QString(50, 'y'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        put(c.tag);
        const QByteArray before = now();
        writeId3v2Field(m_path, TagField::Title, c.title);
        const QByteArray after = now();
        EXPECT_EQ(behindTag(after), tail());
        EXPECT_EQ(readId3v2Record(m_path).title, c.title);
        if (c.inPlace) {
            // Equal sizes are the sign of a write in place: bytes freed by a shorter title stay in
            // the tag as padding, and the audio does not move.
            EXPECT_EQ(after.size(), before.size());
            EXPECT_EQ(tagLength(after), tagLength(before));
        } else {
            EXPECT_GT(tagLength(after), tagLength(before));
            // Subtracting the body of the first frame, the 6000 letters in the long case, leaves
            // headers, small frames and padding. At least 1024 bytes there means that a grown tag
            // gets spare room, so the next small edit can be done in place.
            EXPECT_GE(tagLength(after) - qint64(tagFrames(after).first().body.size()), 1024)
                << "room left for the next edit";
        }
        // Hidden files are listed too, so a temporary copy left beside the song would be noticed
        // even under a name with a leading dot.
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"t.mp3"});
    }
}

TEST_F(Id3v2Write, WritesThatChangeNothingLeaveTheFileAlone) {
    const QByteArray noTag = tail();
    const QByteArray bareTag = id3v2Tag(3, {textFrame("TIT2", "T")}, 20);
    struct Case {
        const char* name;
        QByteArray file;
        std::function<void(const QString&)> write;
    };
    // Clearing a field that is not there must not create an empty tag. Lyrics of nothing but white
    // space count as cleared, and a picture without data is not stored.
    const Case cases[] = {
        {"empty title on no tag", noTag,
         [](const QString& p) { writeId3v2Field(p, TagField::Title, {}); }},
        {"empty lyrics on no tag", noTag, [](const QString& p) { writeId3v2Lyrics(p, " \n"); }},
        {"remove pictures on no tag", noTag, [](const QString& p) { removeId3v2Pictures(p); }},
        {"remove lyrics when there are none", bareTag + noTag,
         [](const QString& p) { removeId3v2Lyrics(p); }},
        {"empty picture", bareTag + noTag,
         [](const QString& p) {
             writeId3v2Picture(p, {{}, "image/png", 3, {}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(m_path, c.file);
        c.write(m_path);
        EXPECT_EQ(now(), c.file);
    }
}

TEST_F(Id3v2Write, LyricsLoseTrailingWhiteSpaceAndBlankLyricsAreRemoved) {
    // Two lyrics frames, so that the write has to replace both with one; the new frame goes behind
    // the title, giving "TIT2 USLT".
    put(id3v2Tag(3, {lyricsFrame("one"), textFrame("TIT2", "T"), lyricsFrame("two")}));
    writeId3v2Lyrics(m_path, QStringLiteral("line 1\n\nline 2 \t\r\n\n  "));
    EXPECT_EQ(frameIds(now()), QByteArray("TIT2 USLT"));
    EXPECT_EQ(readId3v2Lyrics(m_path), QStringLiteral("line 1\n\nline 2"));
    // Offset 1 skips the encoding byte; the three letters behind it are the language, XXX as for
    // comments.
    EXPECT_EQ(tagFrames(now()).last().body.mid(1, 3), QByteArray("XXX"));
    EXPECT_EQ(readId3v2Record(m_path).noLyrics, 0);

    writeId3v2Lyrics(m_path, QStringLiteral("  \r\n \n\t"));
    EXPECT_EQ(frameIds(now()), QByteArray("TIT2"));
    EXPECT_EQ(readId3v2Record(m_path).noLyrics, 1);
    EXPECT_EQ(behindTag(now()), tail());
}

TEST_F(Id3v2Write, PictureReplacesTheFirstOfItsTypeOnly) {
    // The added text makes the old front picture differ from a plain fakePng(), and from the back
    // picture, so a mix-up of the two types cannot pass.
    const QByteArray oldFront = fakePng() + "old front";
    const QByteArray back = fakePng() + "back";
    put(id3v2Tag(3, {pictureFrame(3, oldFront), pictureFrame(4, back, "image/png", "b")}));
    writeId3v2Picture(m_path, {fakeJpeg(), "image/jpg", 3, "front"});
    EXPECT_EQ(frameIds(now()), QByteArray("APIC APIC"));
    const std::optional<Id3v2PictureData> front = readId3v2Picture(m_path, 3);
    ASSERT_TRUE(front.has_value());
    EXPECT_EQ(front->data, fakeJpeg());
    // The caller said "image/jpg"; the stored type is the proper name found from the picture's
    // data.
    EXPECT_EQ(front->mimeType, QStringLiteral("image/jpeg"));
    EXPECT_EQ(front->description, QStringLiteral("front"));
    ASSERT_TRUE(readId3v2Picture(m_path, 4).has_value());
    EXPECT_EQ(readId3v2Picture(m_path, 4)->data, back);
    EXPECT_EQ(behindTag(now()), tail());

    // Removal by type takes the front and leaves the back cover, whereas removeId3v2Pictures()
    // below clears what remains, whatever its type.
    removeId3v2Picture(m_path, 3);
    EXPECT_FALSE(readId3v2Picture(m_path, 3).has_value());
    EXPECT_TRUE(readId3v2Picture(m_path, 4).has_value());
    removeId3v2Pictures(m_path);
    EXPECT_EQ(readId3v2Record(m_path).noPicture, 1);
    // ID3v2 defines picture types 0 to 20, so 21 is an error of the caller and is reported as
    // std::invalid_argument rather than as a FileError.
    EXPECT_THROW(writeId3v2Picture(m_path, {fakePng(), "image/png", 21, {}}),
                 std::invalid_argument);
}

TEST(Id3v2Picture, MimeTypeComesFromTheDataWhenItCan) {
    // The leading bytes win over the type that was passed in, so PNG data called "image/jpeg"
    // becomes "image/png". The given type is kept where the data says nothing, as with no data at
    // all.
    EXPECT_EQ(pictureMimeType(fakeJpeg(), "image/jpg"), QStringLiteral("image/jpeg"));
    EXPECT_EQ(pictureMimeType(fakePng(), "image/jpeg"), QStringLiteral("image/png"));
    EXPECT_EQ(pictureMimeType("GIF89a....", "image/gif"), QStringLiteral("image/gif"));
    EXPECT_EQ(pictureMimeType({}, "image/bmp"), QStringLiteral("image/bmp"));
}

TEST_F(Id3v2Write, RemovingLyricsAndPicturesKeepsTheRest) {
    // Uses two picture types, 3 and 0, so removing the pictures has to go beyond the front cover.
    put(id3v2Tag(4, {textFrame("TIT2", "T"), lyricsFrame("la"), pictureFrame(3, fakePng()),
                     pictureFrame(0, fakeJpeg())}));
    removeId3v2Lyrics(m_path);
    EXPECT_EQ(frameIds(now()), QByteArray("TIT2 APIC APIC"));
    removeId3v2Pictures(m_path);
    EXPECT_EQ(frameIds(now()), QByteArray("TIT2"));
    EXPECT_EQ(behindTag(now()), tail());
}

TEST_F(Id3v2Write, BrokenTagsAreNotRewritten) {
    const QByteArray frames = id3v2Tag(3, {textFrame("TIT2", "x")});
    struct Case {
        const char* name;
        QByteArray file;
        int cause;
    };
    // Reading such files gives an empty record, but writing must throw, since without a reliable
    // tag end there is no telling where the audio starts. The size 00 7F 00 00 is 127 * 16384 =
    // 2080768 bytes, far past the end of this short file, and has a cause of its own; the other
    // two headers are invalid in themselves and give the generic one.
    const Case cases[] = {
        {"size past the end", QByteArray("ID3\x03\x00\x00\x00\x7F\x00\x00", 10) + frames.mid(10),
         kCauseEndOfFile},
        {"bad size byte",
         QByteArray("ID3\x03\x00\x00\x00\x00\x80\x00", 10) + frames.mid(10) + tail(),
         kCauseGeneric},
        {"unknown version",
         QByteArray("ID3\x07\x00\x00\x00\x00\x00\x20", 10) + frames.mid(10) + tail(),
         kCauseGeneric},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(m_path, c.file);
        try {
            writeId3v2Field(m_path, TagField::Title, "new");
            ADD_FAILURE() << "written";
        } catch (const FileError& e) {
            EXPECT_EQ(e.m_cause, c.cause);
        }
        EXPECT_EQ(now(), c.file);
    }
}

TEST_F(Id3v2Write, SecondTagInARowIsLeftAsItIs) {
    const QByteArray second = id3v2Tag(3, {textFrame("TALB", "Second")});
    // The 50 bytes of padding let "Changed" replace "First" without moving anything; the second
    // tag must come through whole, as part of what lies behind the first.
    writeFile(m_path, id3v2Tag(3, {textFrame("TIT2", "First")}, 50) + second + tail());
    writeId3v2Field(m_path, TagField::Title, "Changed");
    EXPECT_EQ(behindTag(now()), second + tail());
}

TEST_F(Id3v2Write, PermissionsAreKeptAndAReadOnlyFileBecomesWritable) {
    // The padding picks the path: 100 bytes let the longer title fit in place, 0 forces the file
    // to be rewritten. Both have to end with the same permissions.
    for (const bool grows : {false, true}) {
        SCOPED_TRACE(grows ? "rewritten" : "in place");
        put(id3v2Tag(3, {textFrame("TIT2", "x")}, grows ? 0 : 100));
        ASSERT_EQ(::chmod(m_path.toUtf8().constData(), 0444), 0);
        writeId3v2Field(m_path, TagField::Title, "new title");
        struct stat st {};
        ASSERT_EQ(::stat(m_path.toUtf8().constData(), &st), 0);
        // The mask drops the file type bits from st_mode. From 0444 to 0644 the owner gains write
        // permission, and the read permissions of the others stay.
        EXPECT_EQ(st.st_mode & 07777, mode_t(0644));
        EXPECT_EQ(readId3v2Record(m_path).title, QStringLiteral("new title"));
    }
}

// Through a symbolic link: the link stays, the file it names is written.
TEST_F(Id3v2Write, WritingThroughALinkWritesTheFileItNames) {
    const QString link = m_dir.file("l.mp3");
    ASSERT_TRUE(QFile::link(m_path, link));
    for (const bool grows : {false, true}) {
        SCOPED_TRACE(grows ? "rewritten" : "in place");
        put(id3v2Tag(3, {textFrame("TIT2", "x")}, grows ? 0 : 100));
        writeId3v2Field(link, TagField::Title, "new title");
        // A rewrite that put its new file under the link's own name would turn the link into a
        // regular file and leave the real one with the old title.
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(readId3v2Record(m_path).title, QStringLiteral("new title"));
        EXPECT_EQ(behindTag(now()), tail());
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  (QStringList{"l.mp3", "t.mp3"}));
    }
}

TEST_F(Id3v2Write, MissingFileThrows) {
    // Written as try and catch instead of EXPECT_THROW because the cause inside the exception is
    // checked too.
    try {
        writeId3v2Field(m_dir.file("missing.mp3"), TagField::Title, "x");
        ADD_FAILURE() << "no exception";
    } catch (const FileError& e) {
        EXPECT_EQ(e.m_cause, kCauseFileNotFound);
    }
}

// A frame of size 0 in the middle of the tag must not hide the frames behind it from a
// rewrite; the empty frame itself holds nothing to keep.
TEST_F(Id3v2Write, FramesBehindAnEmptyFrameSurviveAWrite) {
    for (const int padding : {256, 0}) { // in place, and grown through a copy
        SCOPED_TRACE(padding);
        put(id3v2Tag(3,
                     {textFrame("TIT2", "Old"), RawFrame{"TPE2", {}}, textFrame("TALB", "Album"),
                      textFrame("TCOP", "Owner")},
                     padding));
        // The title grows from 3 to 23 letters, which fits into 256 bytes of padding. With none,
        // the 10 bytes freed by the empty frame's header are too few for the 20 more that are
        // needed, so the file has to grow.
        writeId3v2Field(m_path, TagField::Title, QStringLiteral("A much longer new title"));
        EXPECT_EQ(frameIds(now()), "TIT2 TALB TCOP");
        EXPECT_EQ(readId3v2Record(m_path).album, "Album");
        EXPECT_EQ(behindTag(now()), tail());
    }
}

} // namespace
