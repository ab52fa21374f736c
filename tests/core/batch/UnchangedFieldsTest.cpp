// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/base/InputError.h"
#include "core/batch/BatchCommands.h"
#include "core/batch/BatchRefresh.h"
#include "core/batch/TagOperations.h"
#include "core/tags/FolderLoader.h"
#include "core/tags/Id3v1.h"
#include "core/tags/Id3v2Access.h"
#include "support/Fixtures.h"
#include "support/Id3v2Fixtures.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

// A page write as a user makes it: every field ticked, every text as the file shows it,
// one of them edited. Whatever was not edited must come through byte for byte.
namespace {

using namespace fixtures;

const QByteArray kAudio = mpegFrames(3);

// The frames of the tag by id and body, in order.
QList<QByteArray> frameBytes(const QByteArray& file) {
    QList<QByteArray> out;
    // Id and body are joined as "TIT2:" plus the bytes, so a changed tag header or different
    // padding does not count as a difference, but a changed encoding byte does.
    for (const RawFrame& frame : tagFrames(file))
        out.append(frame.id + ':' + frame.body);
    return out;
}

// The first four bytes of each entry are the frame id, as ID3v2.3 and v2.4 ids have four
// characters. The order is kept, so frames that merely swapped places also compare as different.
QList<QByteArray> framesOtherThan(const QByteArray& file, const QList<QByteArray>& ids) {
    QList<QByteArray> out;
    for (const QByteArray& frame : frameBytes(file)) {
        if (!ids.contains(frame.left(4)))
            out.append(frame);
    }
    return out;
}

// The pointer leads into the caller's list and is null when no frame has the id. A temporary list
// lasts just to the end of the full expression, so a caller that uses the frame in later
// statements must hold the list in a variable.
const RawFrame* firstFrame(const QList<RawFrame>& frames, const QByteArray& id) {
    for (const RawFrame& frame : frames) {
        if (frame.id == id)
            return &frame;
    }
    return nullptr;
}

struct V2Case {
    const char* name;
    QByteArray tag;
    TagField field; // the one field the user edits
    QString text;
    QList<QByteArray> mayChange; // frame ids the edit may touch
    // Runs after the general comparison, with the bytes of the written file and the record read
    // back from it.
    std::function<void(const QByteArray& file, const Id3v2Record& after)> check;
};

// Reads the texts the file shows now, replaces one and submits them all with all fields ticked.
// The write is not told which field was edited: it has to find that out by comparing the texts
// with the file.
void writePageWithOneEdit(const QString& path, TagSide side, TagField field, const QString& text) {
    TagFieldTexts shown = side == TagSide::Id3v1 ? TagFieldTexts::of(id3v1::readTag(path))
                                                 : TagFieldTexts::of(readId3v2Record(path));
    shown[field] = text;
    writeFileFields(path, FieldWriteInput{side, TagFieldSet::all(), shown});
}

TEST(UnchangedFields, Id3v2PageWriteKeepsWhatWasNotEdited) {
    // ID3v2.4 separates several values in one text frame with a null character. They are shown
    // joined as "piman / jzig", and that joined text comes back with the title edit; storing it
    // would turn two artists into one.
    const QString twoArtists = QStringLiteral("piman") + QChar(0) + QStringLiteral("jzig");
    const V2Case cases[] = {
        {"iTunes comment and a real one",
         id3v2Tag(3, {textFrame("TIT2", "Old"), commentFrame("iTunes_CDDB_TrackNumber", "3"),
                      commentFrame({}, "Waterbug Records, 1999", Enc::Latin1, "eng")}),
         TagField::Title,
         "New",
         {"TIT2"},
         [](const QByteArray&, const Id3v2Record& after) {
             // The shown comment comes from the second COMM frame, so writing it back must not
             // land in the first.
             EXPECT_EQ(after.comment, QStringLiteral("Waterbug Records, 1999"));
         }},
        {"two artists in v2.4",
         id3v2Tag(4, {textFrame("TIT2", "Old"), textFrame("TPE1", twoArtists)}),
         TagField::Title,
         "New",
         {"TIT2"},
         [](const QByteArray&, const Id3v2Record& after) {
             EXPECT_EQ(after.artist, QStringLiteral("piman / jzig"));
         }},
        {"band frame only",
         id3v2Tag(3, {textFrame("TIT2", "Old"), textFrame("TPE2", "The Band")}),
         TagField::Title,
         "New",
         {"TIT2"},
         [](const QByteArray& file, const Id3v2Record& after) {
             EXPECT_EQ(after.artist, QStringLiteral("The Band"));
             // The artist shown is taken from TPE2 here. Handing it back unedited must not create
             // a TPE1 frame with the same text.
             EXPECT_EQ(firstFrame(tagFrames(file), "TPE1"), nullptr);
         }},
        {"artist written beside band, conductor and composer",
         id3v2Tag(3, {textFrame("TPE1", "Lead"), textFrame("TPE2", "Band"),
                      textFrame("TPE3", "Conductor"), textFrame("TCOM", "Composer")}),
         TagField::Artist,
         "New Lead",
         {"TPE1"},
         [](const QByteArray&, const Id3v2Record& after) {
             EXPECT_EQ(after.artist, QStringLiteral("New Lead"));
         }},
        {"comment language kept on an edit",
         id3v2Tag(3, {commentFrame({}, "old", Enc::Latin1, "eng")}),
         TagField::Comment,
         "new",
         {"COMM"},
         [](const QByteArray& file, const Id3v2Record& after) {
             EXPECT_EQ(after.comment, QStringLiteral("new"));
             const QList<RawFrame> frames = tagFrames(file);
             const RawFrame* comm = firstFrame(frames, "COMM");
             ASSERT_NE(comm, nullptr);
             // A COMM body starts with one encoding byte, followed by the three-letter language.
             EXPECT_EQ(comm->body.mid(1, 3), QByteArray("eng"));
         }},
        {"stored genre numbers",
         id3v2Tag(3, {textFrame("TIT2", "Old"), textFrame("TCON", "(17)")}),
         TagField::Title,
         "New",
         {"TIT2"},
         [](const QByteArray&, const Id3v2Record& after) {
             // The page hands back "Rock", yet TCON is not among the frames that may change, so
             // the stored "(17)" has to stay as it is.
             EXPECT_EQ(after.genre, QStringLiteral("Rock"));
         }},
        {"v2.4 date",
         id3v2Tag(4, {textFrame("TIT2", "Old")}),
         TagField::Year,
         "2004-05-06",
         {"TDRC"},
         [](const QByteArray& file, const Id3v2Record& after) {
             EXPECT_EQ(after.year, QStringLiteral("2004-05-06"));
             EXPECT_EQ(frameText(*firstFrame(tagFrames(file), "TDRC")),
                       QStringLiteral("2004-05-06"));
         }},
        {"v2.3 date",
         id3v2Tag(3, {textFrame("TIT2", "Old")}),
         TagField::Year,
         "2004-05-06",
         {"TYER", "TDAT"},
         [](const QByteArray& file, const Id3v2Record& after) {
             EXPECT_EQ(after.year, QStringLiteral("2004-05-06"));
             EXPECT_EQ(frameText(*firstFrame(tagFrames(file), "TYER")), QStringLiteral("2004"));
             // ID3v2.3 splits the date: TYER holds the year and TDAT the day and month as DDMM, so
             // 6 May becomes "0605".
             EXPECT_EQ(frameText(*firstFrame(tagFrames(file), "TDAT")), QStringLiteral("0605"));
         }},
    };
    for (const V2Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const QString path = dir.file("a.mp3");
        const QByteArray v1 = id3v1Tag({"v1"});
        writeFile(path, c.tag + kAudio + v1);
        const QByteArray before = readFile(path);
        writePageWithOneEdit(path, TagSide::Id3v2, c.field, c.text);
        const QByteArray after = readFile(path);
        EXPECT_EQ(framesOtherThan(after, c.mayChange), framesOtherThan(before, c.mayChange));
        // Compared from the end, because the tag in front may change its size and shift the audio.
        EXPECT_TRUE(after.endsWith(kAudio + v1));
        c.check(after, readId3v2Record(path));
    }
}

TEST(UnchangedFields, WritingWhatTheFileShowsLeavesItUntouched) {
    TempDir dir;
    const QString path = dir.file("a.mp3");
    // Both genres are shown in another form than they are stored: "(17)" as "Rock" and the byte
    // 200 as the text "200". An unedited text must be recognised as the stored value for the write
    // to be skipped.
    writeFile(path, id3v2Tag(3, {textFrame("TIT2", "Same"), textFrame("TCON", "(17)"),
                                 commentFrame("iTunNORM", "0 0")}) +
                        kAudio + id3v1Tag({.title = "Same", .genre = 200}));
    const QByteArray before = readFile(path);
    for (TagSide side : {TagSide::Id3v1, TagSide::Id3v2}) {
        const TagFieldTexts shown = side == TagSide::Id3v1
                                        ? TagFieldTexts::of(id3v1::readTag(path))
                                        : TagFieldTexts::of(readId3v2Record(path));
        const TagWriteResult result =
            writeFileFields(path, FieldWriteInput{side, TagFieldSet::all(), shown});
        EXPECT_FALSE(result.changed);
    }
    EXPECT_EQ(readFile(path), before);
}

TEST(UnchangedFields, Id3v10TagsKeepTheirCommentUntilATrackIsSet) {
    QByteArray v10 = id3v1Tag({.title = "Old", .comment = QByteArray(28, 'c'), .genre = 200});
    // The comment field covers bytes 97 to 126. ID3v1.1 marks a track by a zero in byte 125 and
    // its number in byte 126; with letters in both, the tag is ID3v1.0 with a comment of 30
    // characters, 28 times "c" and then "de".
    v10[125] = 'd';
    v10[126] = 'e';
    TempDir dir;
    const QString path = dir.file("a.mp3");
    writeFile(path, kAudio + v10);
    const Id3v1Record shown = id3v1::readTag(path);
    EXPECT_EQ(shown.comment, QString(28, QLatin1Char('c')) + QStringLiteral("de"));
    EXPECT_EQ(shown.track, QString());
    EXPECT_EQ(shown.genre, QStringLiteral("200"));

    writePageWithOneEdit(path, TagSide::Id3v1, TagField::Title, "New");
    QByteArray expected = v10;
    // The title starts at byte 3, behind "TAG", and both titles have three letters, so the rest of
    // the tag must match byte for byte.
    expected.replace(3, 3, "New");
    EXPECT_EQ(readFile(path), kAudio + expected);

    TagFieldTexts withTrack = TagFieldTexts::of(id3v1::readTag(path));
    withTrack[TagField::Track] = "7";
    const TagWriteResult result =
        writeFileFields(path, FieldWriteInput{TagSide::Id3v1, TagFieldSet::all(), withTrack});
    // Track 7 needs bytes 125 and 126, so the comment loses its "de", and the result carries a
    // note.
    EXPECT_FALSE(result.note.isEmpty());
    const Id3v1Record after = id3v1::readTag(path);
    EXPECT_EQ(after.track, QStringLiteral("7"));
    EXPECT_EQ(after.comment, QString(28, QLatin1Char('c')));
    EXPECT_EQ(after.genre, QStringLiteral("200"));
}

TEST(UnchangedFields, RefusedTracksWriteNothing) {
    // An ID3v1 track is a single byte, so 300 cannot fit; "abc" is no number for either side.
    const struct {
        TagSide side;
        const char* track;
    } cases[] = {{TagSide::Id3v1, "300"}, {TagSide::Id3v1, "abc"}, {TagSide::Id3v2, "abc"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.track);
        TempDir dir;
        const QString path = dir.file("a.mp3");
        writeFile(path, id3v2Tag(3, {textFrame("TIT2", "Old")}) + kAudio + id3v1Tag({"Old"}));
        const QByteArray before = readFile(path);
        TagFieldTexts texts;
        // The title is valid on its own. It is sent along to show that a bad track stops the whole
        // write before any field reaches the file.
        texts[TagField::Title] = "New";
        texts[TagField::Track] = QLatin1String(c.track);
        const FieldWriteInput input{c.side, TagFieldSet().set(TagField::Title).set(TagField::Track),
                                    texts};
        EXPECT_THROW(writeFileFields(path, input), InputError);
        EXPECT_EQ(readFile(path), before);
    }
}

// Several files, one field edited: the others keep their own values.
TEST(UnchangedFields, MassTagWritesOnlyTheFieldsGiven) {
    TempDir dir;
    for (const char* title : {"One", "Two", "Three"}) {
        const QString path = dir.file(QString::fromLatin1(title) + QStringLiteral(".mp3"));
        writeFile(path, id3v2Tag(3, {textFrame("TIT2", title), textFrame("TPE1", title)}) + kAudio);
    }
    TrackStore store;
    loadTracks(store, dir.path(), LoadOptions{});
    TagFieldTexts texts;
    // Title and artist stay empty in these texts. A write that ignored the field set would blank
    // them in all three files.
    texts[TagField::Album] = "Shared";
    const BatchJob job =
        massTagJob(FieldWriteInput{TagSide::Id3v2, TagFieldSet().set(TagField::Album), texts});
    BatchHooks hooks;
    hooks.refresh = refreshFileRecords;
    const BatchResult result =
        runBatch(store, TrackList::Id3v2, allRows(store, TrackList::Id3v2), job, hooks);
    EXPECT_EQ(result.succeeded(), 3);
    EXPECT_TRUE(result.allSucceeded());
    for (const char* title : {"One", "Two", "Three"}) {
        // Read from disk again rather than from the store, so the check doesn't depend on the
        // refresh hook.
        const Id3v2Record rec =
            readId3v2Record(dir.file(QString::fromLatin1(title) + QStringLiteral(".mp3")));
        EXPECT_EQ(rec.title, QLatin1String(title));
        EXPECT_EQ(rec.artist, QLatin1String(title));
        EXPECT_EQ(rec.album, QStringLiteral("Shared"));
    }
}

} // namespace
