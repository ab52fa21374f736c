// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/AppendedTags.h"

#include "Mp3Builder.h"
#include "core/io/FileBytes.h"
#include "support/Fixtures.h"
#include "support/TagFixtures.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <vector>

namespace {

using Kind = AppendedTagKind;

// One piece of a test file: its bytes (made knowing where they will stand) and the tag
// the search should report for it, or none for audio and for things that are no tag.
struct Piece {
    std::optional<Kind> kind;
    // Takes the offset because a piece's place is known only once the pieces before it have been
    // built.
    std::function<QByteArray(qint64 offset)> make;
};

// Has no kind, so build() forgets the tags gathered before it: the search works back from the end
// and cannot pass audio.
Piece audio() {
    return {std::nullopt, [](qint64) { return mp3::frames(3, mp3::FrameShape().header()); }};
}
Piece bytes(std::optional<Kind> kind, QByteArray data) {
    // Captures a copy, so the piece stays valid after the caller's array is gone.
    return {kind, [data](qint64) { return data; }};
}
Piece id3v1() {
    return bytes(Kind::ID3v1, fixtures::id3v1Tag({"Title", "Artist", {}, {}, {}}));
}
Piece ape(int version, bool header) {
    return bytes(version == 1000 ? Kind::APEv1 : Kind::APEv2,
                 fixtures::apeTag(version, "A title", header));
}
Piece lyrics1(const QByteArray& text = "[00:01]la la") {
    return bytes(Kind::Lyrics3v1, fixtures::lyrics3v1Tag(text));
}
Piece id3v2() {
    // 10 + 50 + 10 bytes. The footer is what makes the tag recognisable from its end.
    return bytes(Kind::ID3v2, mp3::emptyId3v2Tag(50, 4, true));
}
Piece lyrics2() {
    return bytes(Kind::Lyrics3v2, fixtures::lyrics3v2Tag("[00:01]la la"));
}
Piece musicMatch(fixtures::MusicMatchLayout shape) {
    // The lambda is mutable because it writes the final offset into its own copy of the shape
    // before the tag is made.
    return {Kind::MusicMatch, [shape](qint64 offset) mutable {
                shape.fileOffset = offset;
                return fixtures::musicMatchTag(shape);
            }};
}

struct Layout {
    QByteArray file;
    QList<AppendedTag> tags; // the tagged pieces behind the last untagged one
};

Layout build(const std::vector<Piece>& pieces) {
    Layout layout;
    for (const Piece& piece : pieces) {
        // The file's size before appending is this piece's offset, so the tag has to be recorded
        // before the data is added below.
        const QByteArray data = piece.make(layout.file.size());
        if (piece.kind)
            layout.tags.append({*piece.kind, layout.file.size(), data.size()});
        else
            layout.tags.clear();
        layout.file += data;
    }
    return layout;
}

// Passes the whole file as its own tail, so there are no older bytes left to ask for.
AppendedTags findInWhole(const QByteArray& file) {
    return findAppendedTags(file, file.size());
}

// Expects the tags in file order, oldest first, and their sizes to add up to found.bytes. The size
// assertion comes before the loop because the loop indexes both lists; when it fails it leaves
// only this helper, not the calling test.
void expectFound(const AppendedTags& found, const Layout& layout) {
    EXPECT_TRUE(found.complete());
    ASSERT_EQ(found.tags.size(), layout.tags.size());
    qint64 total = 0;
    for (qsizetype i = 0; i < found.tags.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(found.tags[i].kind, layout.tags[i].kind);
        EXPECT_EQ(found.tags[i].offset, layout.tags[i].offset);
        EXPECT_EQ(found.tags[i].size, layout.tags[i].size);
        total += layout.tags[i].size;
    }
    EXPECT_EQ(found.bytes, total);
}

struct Case {
    const char* what;
    std::vector<Piece> pieces;
};

// Each expected result comes from build(), so a table row states only its pieces: those with a
// kind behind the last one without must be found, and nothing else.
void expectCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Layout layout = build(c.pieces);
        expectFound(findInWhole(layout.file), layout);
    }
}

fixtures::MusicMatchLayout mmLayout(const char* version, bool header, int image, int meta) {
    fixtures::MusicMatchLayout shape;
    shape.version = version;
    shape.header = header;
    shape.imageBytes = image;
    shape.metaSize = meta;
    return shape;
}

TEST(AppendedTags, FindsEachKindAlone) {
    expectCases({
        {"nothing behind the audio", {audio()}},
        {"ID3v1", {audio(), id3v1()}},
        {"ID3v2 appended with its footer", {audio(), id3v2()}},
        {"APEv1", {audio(), ape(1000, false)}},
        {"APEv2 with header", {audio(), ape(2000, true)}},
        {"APEv2 without header", {audio(), ape(2000, false)}},
        {"Lyrics3 v1 before ID3v1", {audio(), lyrics1(), id3v1()}},
        {"Lyrics3 v1 of the largest size", {audio(), lyrics1(QByteArray(5100, 'l')), id3v1()}},
        {"Lyrics3 v2 alone", {audio(), lyrics2()}},
        {"Lyrics3 v2 before ID3v1", {audio(), lyrics2(), id3v1()}},
        {"MusicMatch 3.00 with header and image",
         {audio(), musicMatch(mmLayout("3.00", true, 5000, 7868))}},
        {"MusicMatch 2.50 with header", {audio(), musicMatch(mmLayout("2.50", true, 0, 7868))}},
        {"MusicMatch 3.05 before ID3v1",
         {audio(), musicMatch(mmLayout("3.05", false, 0, 8004)), id3v1()}},
        {"MusicMatch 3.10 with the largest meta data",
         {audio(), musicMatch(mmLayout("3.10", false, 40, 8132))}},
    });
}

TEST(AppendedTags, FindsTagsInAnyOrder) {
    expectCases({
        {"APEv2, Lyrics3 v2, ID3v1", {audio(), ape(2000, true), lyrics2(), id3v1()}},
        {"Lyrics3 v2, APEv2, ID3v1", {audio(), lyrics2(), ape(2000, true), id3v1()}},
        {"MusicMatch, APEv1, Lyrics3 v1, ID3v1",
         {audio(), musicMatch(mmLayout("3.00", false, 300, 7868)), ape(1000, false), lyrics1(),
          id3v1()}},
        {"ID3v1 then APEv2", {audio(), id3v1(), ape(2000, false)}},
        {"two ID3v1 tags", {audio(), id3v1(), id3v1()}},
        {"APEv2 then an appended ID3v2", {audio(), ape(2000, true), id3v2()}},
        {"ID3v1 then an appended ID3v2", {audio(), id3v1(), id3v2()}},
    });
}

QByteArray lyrics2WithSize(const QByteArray& size) {
    QByteArray tag = fixtures::lyrics3v2Tag("words");
    // The tag ends with six size digits and the nine characters of LYRICS200, so the digits start
    // 15 bytes from the end. A replacement has to be six characters long to keep the rest in
    // place.
    return tag.replace(tag.size() - 15, 6, size);
}

// Overwrites a little-endian 32-bit field of the 32-byte footer that ends the tag. Here 8 is the
// version's offset and 12 the size's; version 3000, for example, is written as B8 0B 00 00.
QByteArray apeWithFooterField(int at, quint32 value) {
    QByteArray tag = fixtures::apeTag(2000, "A title", false);
    for (int i = 0; i < 4; ++i)
        tag[tag.size() - 32 + at + i] = char(value >> (8 * i));
    return tag;
}

TEST(AppendedTags, GarbageSizesAndMissingSignaturesAreNoTags) {
    // The first 32 bytes are the header. The cases below use it alone, where a footer belongs, and
    // then the tag without it, whose footer flags still announce a header; that tag must be
    // reported from its first item on.
    const QByteArray apeNoHeader = fixtures::apeTag(2000, "A title", true);
    const QByteArray withImage = fixtures::musicMatchTag(mmLayout("3.00", false, 500, 7868));
    QByteArray badOffsets = withImage;
    // Spoils four bytes of the offsets near the tag's end, so the image's length can't be worked
    // out from them. Without its 500 image bytes the tag has 12 bytes before the version section
    // at 512, so it is expected to start at 500.
    badOffsets.replace(badOffsets.size() - 68, 4, QByteArray(4, char(0xEE)));
    QByteArray apeValue(200, 'v');
    // The 96 value bytes from here on and the 32-byte footer make 128. The search must take the
    // APE tag whole and not report an ID3v1 tag inside it.
    apeValue.replace(104, 3, "TAG"); // where an ID3v1 tag would start, 128 bytes from the end
    QByteArray id3v2WrongFooter = mp3::emptyId3v2Tag(50, 4, true);
    // The true size is 50, so 40 points ten bytes past the real header, where no ID3 signature
    // stands.
    id3v2WrongFooter[id3v2WrongFooter.size() - 1] = 40;
    QByteArray noVersion = withImage;
    noVersion.replace(512, 8, "xxxxxxxx"); // ext, image and unused come first
    expectCases({
        {"ID3v2 footer whose size misses the header",
         {audio(), bytes(std::nullopt, id3v2WrongFooter)}},
        {"Lyrics3 v1 without ID3v1 behind it",
         {audio(), bytes(std::nullopt, fixtures::lyrics3v1Tag("la"))}},
        {"Lyrics3 v1 longer than allowed",
         {audio(), bytes(std::nullopt, fixtures::lyrics3v1Tag(QByteArray(5101, 'l'))), id3v1()}},
        {"Lyrics3 v2 size before the file's start",
         {bytes(std::nullopt, lyrics2WithSize("999999"))}},
        {"Lyrics3 v2 size with a letter",
         {audio(), bytes(std::nullopt, lyrics2WithSize("00002x"))}},
        {"Lyrics3 v2 size missing its begin mark",
         {audio(), bytes(std::nullopt, lyrics2WithSize("000030"))}},
        {"APE size before the file's start",
         {audio(), bytes(std::nullopt, apeWithFooterField(12, 0xFFFFFFF0u))}},
        {"APE size below its footer", {audio(), bytes(std::nullopt, apeWithFooterField(12, 10))}},
        {"APE version unknown", {audio(), bytes(std::nullopt, apeWithFooterField(8, 3000))}},
        {"APE header where a footer belongs", {audio(), bytes(std::nullopt, apeNoHeader.left(32))}},
        {"APE header flag without a header", {audio(), bytes(Kind::APEv2, apeNoHeader.mid(32))}},
        {"TAG inside an APE item",
         {audio(), bytes(Kind::APEv2, fixtures::apeTag(2000, apeValue, false))}},
        {"MusicMatch footer without version section", {audio(), bytes(std::nullopt, noVersion)}},
        {"MusicMatch with broken offsets taken to hold no image",
         {audio(), bytes(std::nullopt, badOffsets.left(500)),
          bytes(Kind::MusicMatch, badOffsets.mid(500))}},
    });
}

TEST(AppendedTags, StopsAfterTheLargestNumberOfTags) {
    QByteArray file = mp3::frames(3, mp3::FrameShape().header());
    // Eight tags more than the limit, so the search must stop with tags still before it; bytes
    // then covers only the reported ones, at 128 each.
    for (int i = 0; i < kMaxAppendedTags + 8; ++i)
        file += fixtures::id3v1Tag({});
    const AppendedTags found = findInWhole(file);
    EXPECT_EQ(found.tags.size(), kMaxAppendedTags);
    EXPECT_EQ(found.bytes, 128 * kMaxAppendedTags);
}

// The 20000-byte image puts the start of the oldest tag far outside the short tails that the next
// two tests begin with.
Layout deepLayout() {
    return build({audio(), musicMatch(mmLayout("3.00", true, 20000, 7868)), ape(2000, true),
                  lyrics2(), id3v1()});
}

TEST(AppendedTags, ShortTailAsksForMoreUntilTheAnswerIsWhole) {
    const Layout layout = deepLayout();
    const qint64 size = layout.file.size();
    // Holds the 128-byte ID3v1 tag and only two bytes of the Lyrics3 tag before it, so the first
    // answer can't be complete.
    QByteArray tail = layout.file.right(130);
    AppendedTags found = findAppendedTags(tail, size);
    int calls = 1;
    while (!found.complete()) {
        // needFrom is a file offset and has to lie before the current tail's start; otherwise the
        // next tail would be no longer and the loop would make no progress.
        ASSERT_LT(found.needFrom, size - tail.size()) << "each call must want older bytes";
        tail = layout.file.mid(found.needFrom);
        found = findAppendedTags(tail, size);
        // Bounds the loop, so a search that creeps back a few bytes at a time fails too.
        ASSERT_LT(++calls, 10);
    }
    EXPECT_GT(calls, 1);
    expectFound(found, layout);
}

TEST(AppendedTags, ReaderMakesOneCallComplete) {
    const Layout layout = deepLayout();
    const QByteArray& file = layout.file;
    // Starts with the last 200 bytes and their offset. The callback supplies older ranges, so the
    // search can fetch what it lacks itself instead of returning needFrom to the caller.
    FileBytes bytes(
        file.size(), file.right(200), file.size() - 200,
        [&file](qint64 pos, qint64 length) { return file.mid(pos, length); }, 100);
    expectFound(findAppendedTags(bytes), layout);
}

// Random tails made of signatures, sizes and junk: whatever they hold, the answer stays
// inside the file, its tags follow one another up to the end, and it comes.
TEST(AppendedTags, RandomTailsNeverLeaveTheFile) {
    // Arrays holding NUL bytes need an explicit length. The ID3 header and footer lack their last
    // size byte, so whatever piece follows supplies it. The two binary entries are little-endian
    // 2000 and 32, an APE version and the size of a bare footer.
    const QByteArray signatures[] = {
        "TAG",
        "APETAGEX",
        QByteArray("3DI\x04\0\x10\0\0\0", 9),
        QByteArray("ID3\x04\0\x10\0\0\0", 9),
        "LYRICSBEGIN",
        "LYRICSEND",
        "LYRICS200",
        "000020",
        "999999",
        "Brava Software Inc.",
        "18273645",
        QByteArray("\xD0\x07\0\0", 4),
        QByteArray("\x20\0\0\0", 4),
    };
    // A fixed seed repeats the same rounds, so a failure can be reproduced.
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        QByteArray file;
        // Zero pieces are possible, so the empty file is tried as well.
        const int pieces = int(random() % 12);
        for (int i = 0; i < pieces; ++i) {
            if (random() % 2)
                file += signatures[random() % std::size(signatures)];
            else
                file += QByteArray(qsizetype(random() % 140), char(random()));
        }
        // Anything from no tail to the whole file; the + 1 also avoids a division by zero when the
        // file is empty.
        const qint64 tailSize = qint64(random() % (file.size() + 1));
        const AppendedTags found = findAppendedTags(file.right(tailSize), file.size());
        if (!found.complete()) {
            ASSERT_LT(found.needFrom, qint64(file.size()) - tailSize);
        }
        qint64 end = file.size();
        // Walks back from the file's end: each tag must stop exactly where the one after it
        // starts, leaving no gap or overlap. This is checked for incomplete answers too.
        for (qsizetype i = found.tags.size() - 1; i >= 0; --i) {
            ASSERT_GE(found.tags[i].offset, 0);
            ASSERT_GT(found.tags[i].size, 0);
            ASSERT_EQ(found.tags[i].offset + found.tags[i].size, end);
            end = found.tags[i].offset;
        }
        // With no tags, end is still the file's size and bytes must be 0.
        ASSERT_EQ(found.bytes, file.size() - end);
    }
}

} // namespace
