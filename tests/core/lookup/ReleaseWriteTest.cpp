// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lookup/ReleaseFields.h"
#include "core/lookup/ReleaseJson.h"
#include "core/tags/Id3v2Access.h"
#include "support/Fixtures.h"
#include "support/Id3v2Fixtures.h"
#include "support/ReleaseFixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace lookupfixtures;
using fixtures::RawFrame;

// A file another program tagged: its own frames, an old album id, a cover.
QList<RawFrame> taggedFrames() {
    // The explicit length is needed because the body starts with a NUL and holds another one,
    // where a plain C string would end. It counts 1 encoding byte, 20 characters of description, 1
    // NUL and 6 characters of value: 28.
    RawFrame oldId{"TXXX", QByteArray("\0MusicBrainz Album Id\0old-id", 28)};
    // Counted the same way: 1 + 6 + 1 + 4 = 12. Change the text and the number must follow, or the
    // frame is cut short or reads past the literal.
    RawFrame foreign{"TXXX", QByteArray("\0Rating\0five", 12)};
    return {fixtures::textFrame("TIT2", "Old title"),
            fixtures::textFrame("TCON", "Jazz"),
            fixtures::commentFrame("", "ripped 2009"),
            oldId,
            foreign,
            fixtures::pictureFrame(3, fixtures::fakePng())};
}

QByteArray taggedFile(int major) {
    return fixtures::id3v2Tag(major, taggedFrames(), 64) + fixtures::mpegFrames(4);
}

// Each frame's id (and, for TXXX and UFID, its description or owner) with its values.
QMap<QByteArray, QStringList> framesByName(const QByteArray& file) {
    // The map holds one entry per key, so a second frame of the same name would silently replace
    // the first. Tests that must rule out duplicates also have to count the raw frames.
    QMap<QByteArray, QStringList> frames;
    for (const RawFrame& frame : fixtures::tagFrames(file)) {
        // A TXXX body starts with an encoding byte, which is skipped, while a UFID body starts
        // right at its owner. After the split at NUL the first part names the entry and the others
        // are its values: "\0Rating\0five" becomes "TXXX:Rating" with the value "five".
        if (frame.id == "TXXX" || frame.id == "UFID") {
            // Latin-1 here: every value the lookup writes is plain ASCII.
            const QByteArray rest = frame.id == "TXXX" ? frame.body.mid(1) : frame.body;
            QList<QByteArray> parts = rest.split('\0');
            QStringList values;
            for (const QByteArray& part : parts.mid(1))
                values.append(QString::fromLatin1(part));
            frames.insert(frame.id + ":" + parts[0], values);
        } else if (frame.id.startsWith('T')) {
            // A text frame may hold several values with a NUL between them; each becomes its own
            // list entry.
            frames.insert(frame.id, fixtures::frameText(frame).split(QChar(u'\0')));
        } else {
            // Other frames, such as comments and pictures, are kept as the hex of their whole
            // body, so comparing two maps compares these frames byte for byte.
            frames.insert(frame.id, {QString::fromLatin1(frame.body.toHex())});
        }
    }
    return frames;
}

// The test parameter is the ID3v2 major version of the tag that is written over, 3 or 4.
class ReleaseWrite : public ::testing::TestWithParam<int> {
protected:
    // A release of two discs, so that a disc number has to be written. It is parsed afresh for
    // each test, since googletest builds a new fixture object every time.
    Release m_release = parseReleaseJson(releaseJson(2), kReleaseId);
    fixtures::TempDir m_dir;
};

// Takes a snapshot of the frames, writes the release over them and reads the raw frames back, so
// the result does not depend on the reader that normally turns a tag into a record.
TEST_P(ReleaseWrite, WritesTheTrackTheIdsAndNothingElse) {
    const int major = GetParam();
    const QString path = m_dir.file("a.mp3");
    fixtures::writeFile(path, taggedFile(major));
    const QMap<QByteArray, QStringList> before = framesByName(fixtures::readFile(path));

    // Both places count from zero: medium 0 and track 1 are disc 1 and track 2, which is why
    // "1/2", "2/3" and the ids made from (1, 2) are expected below. The final false asks for an
    // existing front cover to be kept.
    const Id3v2FrameWrites writes =
        releaseTrackWrites(m_release, TrackPlace{0, 1}, fixtures::fakeJpeg(), false);
    const TagWriteResult result = writeId3v2Frames(path, writes);
    EXPECT_TRUE(result.changed);
    // The cover that was passed in but not used is reported in the note, while the write itself
    // still counts as a change.
    EXPECT_EQ(result.note, "A front cover the file had already was kept.");
    const QByteArray written = fixtures::readFile(path);
    const QMap<QByteArray, QStringList> frames = framesByName(written);

    EXPECT_EQ(frames["TIT2"], QStringList{"Ice Harbour"});
    EXPECT_EQ(frames["TPE1"], QStringList{"Aurora Lane feat. Bo Ek"});
    EXPECT_EQ(frames["TALB"], QStringList{"Polar Nights"});
    EXPECT_EQ(frames["TPE2"], QStringList{"Aurora Lane"});
    EXPECT_EQ(frames["TRCK"], QStringList{"2/3"});
    EXPECT_EQ(frames["TPOS"], QStringList{"1/2"});
    // The two versions store dates and lists differently. In v2.4 one TDRC frame takes the whole
    // date and several values are separate strings; in v2.3 TYER has room for the year alone and
    // the two artist ids are joined by a slash.
    if (major == 4) {
        EXPECT_EQ(frames["TDRC"], QStringList{"2019-03-01"});
        EXPECT_EQ(frames["TXXX:MusicBrainz Artist Id"], QStringList({artistId(1), artistId(2)}));
    } else {
        EXPECT_EQ(frames["TYER"], QStringList{"2019"});
        // The release knows the day too, yet a v2.3 file that had no TDAT does not get one.
        EXPECT_FALSE(frames.contains("TDAT"));
        EXPECT_EQ(frames["TXXX:MusicBrainz Artist Id"],
                  QStringList{artistId(1) + "/" + artistId(2)});
    }
    EXPECT_EQ(frames["TXXX:MusicBrainz Album Id"], QStringList{kReleaseId});
    EXPECT_EQ(frames["TXXX:MusicBrainz Release Track Id"], QStringList{trackId(1, 2)});
    EXPECT_EQ(frames["TXXX:MusicBrainz Album Artist Id"], QStringList{artistId(1)});
    EXPECT_EQ(frames["TXXX:MusicBrainz Release Group Id"], QStringList{kReleaseGroupId});
    EXPECT_EQ(frames["UFID:http://musicbrainz.org"], QStringList{recordingId(1, 2)});
    // The frames the release does not speak of keep their bytes; the old id was replaced,
    // not joined by a second one.
    for (const QByteArray name : {"TCON", "COMM", "APIC", "TXXX:Rating"})
        EXPECT_EQ(frames[name], before[name]) << name.constData();
    // The count catches what the map hides, such as a second album id. Thirteen frames come from
    // the release: six for title, artists, album, track and disc, one for the date, five TXXX ids
    // and the UFID. With the four foreign frames kept, that makes 17 in both versions.
    EXPECT_EQ(fixtures::tagFrames(written).size(), 17);
    // The audio behind the tag must come through unchanged, even where the tag in front of it was
    // rewritten.
    EXPECT_TRUE(written.endsWith(fixtures::mpegFrames(4)));

    // The same release again changes nothing at all.
    EXPECT_FALSE(writeId3v2Frames(path, writes).changed);
    // The flag alone could be wrong, so the bytes are compared as well.
    EXPECT_EQ(fixtures::readFile(path), written);
}

TEST_P(ReleaseWrite, ReplacesTheFrontCoverOnlyWhenAsked) {
    const QString path = m_dir.file("a.mp3");
    fixtures::writeFile(path, taggedFile(GetParam()));
    // The same cover as in the test above, but now with the flag that lets it take the place of
    // the one in the file. Medium 1 is the second disc, hence "2/2" below.
    writeId3v2Frames(path,
                     releaseTrackWrites(m_release, TrackPlace{1, 0}, fixtures::fakeJpeg(), true));
    // Picture type 3 is the front cover, the type under which the old PNG was stored, so finding
    // the JPEG here shows that it was replaced.
    const std::optional<Id3v2PictureData> cover = readId3v2Picture(path, 3);
    // An assertion that ends the test, because the next lines read through the optional.
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->data, fixtures::fakeJpeg());
    EXPECT_EQ(cover->mimeType, "image/jpeg");
    EXPECT_EQ(framesByName(fixtures::readFile(path))["TPOS"], QStringList{"2/2"});

    // A file without a tag gets a new one, cover included.
    const QString bare = m_dir.file("b.mp3");
    // With no old cover to protect, the flag can stay false and the picture is still written.
    fixtures::writeFile(bare, fixtures::mpegFrames(4));
    writeId3v2Frames(bare,
                     releaseTrackWrites(m_release, TrackPlace{0, 0}, fixtures::fakeJpeg(), false));
    EXPECT_TRUE(readId3v2Picture(bare, 3));
    EXPECT_EQ(readId3v2Record(bare).title, "Northern Light");
}

// A v2.3 tag that holds the release's whole date keeps it; one of another year gets the
// release's year alone.
TEST(ReleaseWriteDate, KeepsAWholeDateAndWritesAYear) {
    const Release release = parseReleaseJson(releaseJson(), kReleaseId);
    const Id3v2FrameWrites writes =
        releaseTrackWrites(release, TrackPlace{0, 0}, std::nullopt, false);
    fixtures::TempDir dir;
    const QString same = dir.file("same.mp3");
    // TDAT holds day and month as DDMM, so "0103" is 1 March. Together with the year it equals the
    // release's date of 2019-03-01.
    const QByteArray sameBytes =
        fixtures::id3v2Tag(
            3, {fixtures::textFrame("TYER", "2019"), fixtures::textFrame("TDAT", "0103")}, 512) +
        fixtures::mpegFrames(2);
    fixtures::writeFile(same, sameBytes);
    writeId3v2Frames(same, writes);
    // Both old frames still stand first and in their old order; "TYER TDAT" is exactly nine
    // characters long.
    EXPECT_EQ(fixtures::frameIds(fixtures::readFile(same)).left(9), "TYER TDAT");

    const QString other = dir.file("other.mp3");
    // Here TDAT says 5 July of 1999. Left beside the new year it would make up a date, 5 July
    // 2019, that neither the file nor the release ever had.
    fixtures::writeFile(other, fixtures::id3v2Tag(3, {fixtures::textFrame("TYER", "1999"),
                                                      fixtures::textFrame("TDAT", "0507")}) +
                                   fixtures::mpegFrames(2));
    writeId3v2Frames(other, writes);
    const QByteArray ids = fixtures::frameIds(fixtures::readFile(other));
    EXPECT_FALSE(ids.contains("TDAT")) << ids.constData();
    EXPECT_EQ(readId3v2Record(other).year, "2019");
}

// The generator yields "v2_3" and "v2_4". Test names may hold letters, digits and underscores, so
// a dot between the numbers is not possible.
INSTANTIATE_TEST_SUITE_P(Versions, ReleaseWrite, ::testing::Values(3, 4),
                         [](const auto& info) { return "v2_" + std::to_string(info.param); });

TEST(ReleaseFields, OneDiscWritesNoDiscAndDescribesTheWrites) {
    const Release release = parseReleaseJson(releaseJson(1), kReleaseId);
    const Id3v2FrameWrites writes =
        releaseTrackWrites(release, TrackPlace{0, 2}, std::nullopt, false);
    // The title, album, track and date named in the description below are carried outside this
    // list, which is why it stays this short.
    EXPECT_EQ(writes.texts.size(), 2); // TPE1 and TPE2, no TPOS
    EXPECT_FALSE(writes.frontCover);
    EXPECT_EQ(describeReleaseWrites(writes),
              "title \"Long Way Home\", artist \"Aurora Lane\", album \"Polar Nights\", album "
              "artist \"Aurora Lane\", track \"3/3\", date \"2019-03-01\"");

    // A file whose artist field shows its TPE2 gets a TPE1 all the same.
    fixtures::TempDir dir;
    const QString path = dir.file("a.mp3");
    fixtures::writeFile(path, fixtures::id3v2Tag(3, {fixtures::textFrame("TPE2", "Aurora Lane")}) +
                                  fixtures::mpegFrames(2));
    writeId3v2Frames(path, writes);
    // Looks through the raw frames rather than the record, whose artist field would read the same
    // with TPE2 alone and so could not tell whether TPE1 was written.
    bool hasLeadArtist = false;
    for (const fixtures::RawFrame& frame : fixtures::tagFrames(fixtures::readFile(path)))
        hasLeadArtist |= frame.id == "TPE1" && fixtures::frameText(frame) == "Aurora Lane";
    EXPECT_TRUE(hasLeadArtist);
}

} // namespace
