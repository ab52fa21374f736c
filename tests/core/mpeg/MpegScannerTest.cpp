// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/mpeg/MpegScanner.h"

#include "Mp3Builder.h"
#include "core/base/FileError.h"
#include "core/io/FileBytes.h"
#include "core/tags/LeadingTags.h"
#include "core/tags/MpegFileScan.h"
#include "support/Fixtures.h"
#include "support/RecordCompare.h"

#include <QFile>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <vector>

namespace {

using mp3::FrameShape;
using Texts = std::vector<QString>;

// What a record says when the search found nothing. Apart from the file size it is fixed text, so
// the same list serves for junk, for read errors and for files that were not opened at all.
Texts noValidHeader(const char* fileSize) {
    return {QString::fromLatin1(fileSize),
            "0 bytes",
            "0 bytes",
            "MPEG 0 Layer 0",
            "0 kbps",
            "0",
            "0 Hz",
            "Invalid",
            "No",
            "No",
            "No",
            "Invalid",
            "Yes"};
}

// The file's first bytes in memory and, for a file said to be larger, nothing behind them.
MpegScanner scan(const QByteArray& head, qint64 fileSize = -1) {
    // A negative size stands for the real length of the bytes. A larger one lets a few hundred
    // bytes pass for a file of gigabytes, which works as long as the first two headers lie within
    // them.
    FileBytes bytes(fileSize < 0 ? head.size() : fileSize, head);
    MpegScanner parser;
    // The leading tags are measured first because the search begins right behind them; bytes
    // inside a tag could otherwise be taken for a header.
    parser.findFirstFrame(bytes, measureLeadingTags(bytes).bytes);
    return parser;
}

// Fills up with zero bytes, which cannot form a frame header. The size asked for has to be at
// least the present length.
QByteArray padTo(QByteArray bytes, qsizetype size) {
    bytes.append(QByteArray(size - bytes.size(), '\0'));
    return bytes;
}

// One file and the texts expected for it, in the record's order: size, header position, play time,
// version and layer, bitrate, frame count, sampling rate, channel mode, then the flags and
// emphasis.
struct Case {
    const char* what;
    QByteArray file;
    qint64 fileSize; // -1: the file's own
    Texts texts;
};

// The sizes follow from the frame lengths. The first file has a tag of 10 + 4086 = 4096 bytes and
// ten frames of 417, 8,266 bytes in all. Ten frames of 1152 samples last about a quarter of a
// second, which is why the play time reads "00:00" here and in the other rows.
std::vector<Case> formatCases() {
    const FrameShape cbr;
    // Version bits, layer, bitrate index, rate index, padding, mode, CRC, copyright,
    // original, emphasis.
    const FrameShape mpeg2Flags{2, 3, 8, 0, false, 3, true, true, true, 1};
    const FrameShape mpeg25{0, 3, 4, 2, false, 0, false, false, false, 3};
    const FrameShape layer1{3, 1, 12, 0, true};
    const FrameShape mpeg2Padded{2, 3, 9, 0, true};
    return {
        {"MPEG-1 Layer III behind a 4096-byte ID3v2 tag",
         mp3::emptyId3v2Tag(4086) + mp3::frames(10, cbr.header()),
         -1,
         {"8,266 bytes", "4096 bytes", "00:00", "MPEG 1.0 Layer 3", "128 kbps", "10", "44100 Hz",
          "Joint Stereo", "No", "No", "No", "None", "No"}},
        {"MPEG-2 Layer III mono with CRC, copyright, original, emphasis",
         mp3::frames(5, mpeg2Flags.header()),
         -1,
         {"1,040 bytes", "0 bytes", "00:00", "MPEG 2.0 Layer 3", "64 kbps", "5", "22050 Hz", "Mono",
          "Yes", "Yes", "Yes", "50/15 ms", "No"}},
        {"MPEG-2.5 Layer III stereo",
         mp3::frames(4, mpeg25.header()),
         -1,
         {"1,152 bytes", "0 bytes", "00:00", "MPEG 2.5 Layer 3", "32 kbps", "4", "8000 Hz",
          "Stereo", "No", "No", "No", "CCIT J.17", "No"}},
        {"MPEG-1 Layer II dual channel",
         mp3::frames(3, FrameShape{3, 2, 10, 1, false, 2}.header()),
         -1,
         {"1,728 bytes", "0 bytes", "00:00", "MPEG 1.0 Layer 2", "192 kbps", "3", "48000 Hz",
          "Dual Channel", "No", "No", "No", "None", "No"}},
        {"MPEG-2 Layer II",
         mp3::frames(3, FrameShape{2, 2, 8, 0, false, 0}.header()),
         -1,
         {"1,251 bytes", "0 bytes", "00:00", "MPEG 2.0 Layer 2", "64 kbps", "3", "22050 Hz",
          "Stereo", "No", "No", "No", "None", "No"}},
        {"padded MPEG-1 Layer I frames",
         mp3::frames(3, layer1.header()),
         -1,
         {"1,260 bytes", "0 bytes", "00:00", "MPEG 1.0 Layer 1", "384 kbps", "3", "44100 Hz",
          "Joint Stereo", "No", "No", "No", "None", "No"}},
        {"padded MPEG-2 Layer III frames",
         mp3::frames(3, mpeg2Padded.header()),
         -1,
         {"786 bytes", "0 bytes", "00:00", "MPEG 2.0 Layer 3", "80 kbps", "3", "22050 Hz",
          "Joint Stereo", "No", "No", "No", "None", "No"}},
    };
}

std::vector<Case> searchCases() {
    const FrameShape cbr;
    const QByteArray junk(1000, 'U');
    QByteArray falseSync(600, 'U');
    // Plants a valid header at offset 100. Its frame would end at 100 + 417 = 517, where there is
    // still filler, so the search has to go on to the real frame at 600.
    falseSync.replace(100, 4, mp3::frame(cbr.header()).left(4));
    // A Layer II header whose frame would reach past the end, with two short real
    // frames behind it: the search ends at the false header.
    QByteArray falseSyncNearEnd(20, 'U');
    // This header announces 384 kbps at 32000 Hz, a frame of 1728 bytes, while the file is just 20
    // + 3 * 72 = 236 bytes long.
    falseSyncNearEnd.replace(10, 4, mp3::frame(FrameShape{3, 2, 14, 2, false, 0}.header()).left(4));
    falseSyncNearEnd += mp3::frames(3, FrameShape{0, 3, 1, 2, false, 0}.header());
    QByteArray tagPastEnd = mp3::emptyId3v2Tag(0) + mp3::frames(3, cbr.header());
    // Byte 6 is the highest of the four size bytes in the tag header, each of which carries seven
    // bits. With 0x7F there the tag claims over 266 million bytes, so the search starts behind the
    // end and does not see the three real frames.
    tagPastEnd[6] = 0x7F;
    return {
        {"junk before the first frame",
         junk + mp3::frames(3, cbr.header()),
         -1,
         {"2,251 bytes", "1000 bytes", "00:00", "MPEG 1.0 Layer 3", "128 kbps", "3", "44100 Hz",
          "Joint Stereo", "No", "No", "No", "None", "No"}},
        {"a false sync without a header one frame later is passed",
         falseSync + mp3::frames(2, cbr.header()),
         -1,
         {"1,434 bytes", "600 bytes", "00:00", "MPEG 1.0 Layer 3", "128 kbps", "2", "44100 Hz",
          "Joint Stereo", "No", "No", "No", "None", "No"}},
        {"a false sync whose frame passes the end ends the search", falseSyncNearEnd, -1,
         noValidHeader("236 bytes")},
        {"no frame at all", junk, -1, noValidHeader("1,000 bytes")},
        {"zero-length file", QByteArray(), -1, noValidHeader("0 bytes")},
        {"a single frame has no second header", mp3::frame(cbr.header()), -1,
         noValidHeader("417 bytes")},
        {"a leading tag that claims more than the file", tagPastEnd, -1,
         noValidHeader("1,261 bytes")},
    };
}

// With a Xing header the bitrate is an average over its frame count: 42,800 bytes in 100 frames
// are 428 bytes each, and 428 * 44100 / 144 gives 131 kbps. A count of zero must give 0 kbps and
// not a division by zero. Without Xing the header's own rate is used: 59,568,000 bytes at 128 kbps
// last 3723 seconds, or 01:02:03, and hold 142848 frames of 417 bytes.
std::vector<Case> bitrateAndLengthCases() {
    const FrameShape cbr;
    const FrameShape mpeg2Mono{2, 3, 8, 0, false, 3};
    const QByteArray twoFrames = mp3::frames(2, cbr.header());
    return {
        {"Xing header: average bitrate over the file",
         padTo(mp3::xingFrame(cbr.header(), 100) + mp3::frame(cbr.header()), 42800),
         -1,
         {"42,800 bytes", "0 bytes", "00:02", "MPEG 1.0 Layer 3", "131 kbps VBR", "100", "44100 Hz",
          "Joint Stereo", "No", "No", "No", "None", "No"}},
        {"Xing header in a mono MPEG-2 frame",
         mp3::xingFrame(mpeg2Mono.header(), 10) + mp3::frame(mpeg2Mono.header()),
         -1,
         {"416 bytes", "0 bytes", "00:00", "MPEG 2.0 Layer 3", "12 kbps VBR", "10", "22050 Hz",
          "Mono", "No", "No", "No", "None", "No"}},
        {"Xing header announcing no frames",
         mp3::xingFrame(cbr.header(), 0) + mp3::frame(cbr.header()),
         -1,
         {"834 bytes", "0 bytes", "00:00", "MPEG 1.0 Layer 3", "0 kbps VBR", "0", "44100 Hz",
          "Joint Stereo", "No", "No", "No", "None", "No"}},
        {"length above one hour",
         twoFrames,
         59568000,
         {"59,568,000 bytes", "0 bytes", "01:02:03", "MPEG 1.0 Layer 3", "128 kbps", "142848",
          "44100 Hz", "Joint Stereo", "No", "No", "No", "None", "No"}},
        {"size above 2 GiB",
         twoFrames,
         3221225472LL,
         {"3,221,225,472 bytes", "0 bytes", "55:55:26", "MPEG 1.0 Layer 3", "128 kbps", "7724761",
          "44100 Hz", "Joint Stereo", "No", "No", "No", "None", "No"}},
    };
}

// Uses expectations that do not end the test, with the case's name in the trace, so one run
// reports each failing row.
void expectTexts(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(mpegTexts(scan(c.file, c.fileSize).record()), c.texts);
    }
}

TEST(MpegScanner, DescribesEachVersionLayerAndHeaderFlag) {
    expectTexts(formatCases());
}

TEST(MpegScanner, SearchTakesTheFirstHeaderConfirmedOneFrameLater) {
    expectTexts(searchCases());
}

TEST(MpegScanner, BitrateAndLengthFromHeaderOrXingCount) {
    expectTexts(bitrateAndLengthCases());
}

// The search as a plain byte-by-byte loop, to hold the block-wise one against.
qint64 bytewiseSearch(const QByteArray& file, qint64 start) {
    // Bytes behind the end read as zero, so a header cut off by the end of the file is judged on
    // what is there instead of being read out of bounds.
    const auto headerAt = [&file](qint64 p) {
        char raw[4] = {};
        for (int i = 0; i < 4; ++i)
            raw[i] = p + i < file.size() ? file[p + i] : '\0';
        return MpegFrameHeader::fromBytes(raw);
    };
    for (qint64 p = start;; ++p) {
        // This check also covers a start behind the end, which a tag with too large a size can
        // produce.
        if (p >= file.size())
            return -1;
        const MpegFrameHeader header = headerAt(p);
        if (!header.isValid())
            continue;
        // A valid header alone is not enough, since junk can look like one. Its length has to lead
        // to a second valid header.
        const qint64 next = p + header.frameLength();
        // Gives up altogether instead of trying the next byte, even if shorter frames follow. The
        // scanner keeps the same rule, so both have to change together.
        if (next >= file.size())
            return -1;
        if (headerAt(next).isValid())
            return p;
    }
}

// Junk rich in sync bytes and header-like patterns, with runs of real frames of several
// kinds and leading tags of random sizes.
QByteArray randomFile(std::mt19937& random) {
    // The frame lengths differ widely, 417, 208, 72, 1728 and 416 bytes, so that the confirming
    // header lies sometimes near and sometimes several blocks away.
    const FrameShape kinds[] = {
        {}, {2, 3, 8, 0, false, 3}, {0, 3, 1, 2, false, 0}, {3, 2, 14, 2, false, 0}, {3, 1, 12, 0}};
    QByteArray file;
    if (random() % 2)
        file += mp3::emptyId3v2Tag(int(random() % 3000));
    const int pieces = 1 + int(random() % 8);
    for (int i = 0; i < pieces; ++i) {
        const FrameShape& kind = kinds[random() % std::size(kinds)];
        // Picks between a run of one to three real frames, a lone header with no frame behind it,
        // and noise. A lone header is the hard case: it looks valid and must be dropped, unless
        // something valid happens to stand one frame length further on.
        switch (random() % 3) {
        case 0:
            file += mp3::frames(1 + int(random() % 3), kind.header());
            break;
        case 1:
            file += mp3::frame(kind.header()).left(4);
            break;
        default: {
            QByteArray junk(qsizetype(random() % 2000), '\0');
            // At least about a quarter of the bytes are 0xFF, far more than chance would give, so
            // that the search often meets a possible start of a header.
            for (char& c : junk)
                c = random() % 4 == 0 ? char(0xFF) : char(random());
            file += junk;
        }
        }
    }
    return file;
}

TEST(MpegScanner, BlockwiseSearchEqualsTheBytewiseOne) {
    // The fixed seed gives the same files in each run, so a failing round can be repeated from its
    // number.
    std::mt19937 random(20240601);
    for (int round = 0; round < 400; ++round) {
        const QByteArray file = randomFile(random);
        FileBytes whole(file.size(), file);
        // Both searches get the same start, measured on the whole file, so that a difference can
        // come from the search alone.
        const qint64 start = measureLeadingTags(whole).bytes;
        const qint64 expected = bytewiseSearch(file, start);

        // Small blocks, so that headers and frames straddle block ends.
        const qint64 blockSize = 1 + qint64(random() % 700);
        // The first block is handed over in memory and the others are fetched through the
        // function. With a block size of 1 even the four bytes of a header come from four blocks.
        // At the end of the file mid() returns fewer bytes than asked for.
        FileBytes blocks(
            file.size(), file.left(blockSize), 0,
            [&file](qint64 pos, qint64 length) { return file.mid(pos, length); }, blockSize);
        MpegScanner parser;
        parser.findFirstFrame(blocks, start);
        // Stops at the first mismatch, since the round and block size in the message are enough to
        // find the cause.
        ASSERT_EQ(parser.headerPosition(), expected) << "round " << round << " block " << blockSize;
    }
}

TEST(MpegScanner, ReadFailureEndsInNoValidHeader) {
    const QByteArray file = QByteArray(70000, 'U') + mp3::frames(3, FrameShape().header());
    // The first 1000 bytes are filler without a header, so the search has to ask for more and runs
    // into the error. The exception must not leave findFirstFrame, and the record still gives the
    // size, 70000 + 3 * 417 bytes.
    FileBytes bytes(file.size(), file.left(1000), 0, [](qint64, qint64) -> QByteArray {
        throw FileError(kCauseHardIO, 5, QStringLiteral("x.mp3"));
    });
    MpegScanner parser;
    parser.findFirstFrame(bytes, 0);
    EXPECT_EQ(mpegTexts(parser.record()), noValidHeader("71,251 bytes"));
}

TEST(MpegScanner, ReadFileFindsFramesBeyondTheFirstBlock) {
    fixtures::TempDir dir;
    // The capital letters also check that the extension is matched without regard to case.
    const QString path = dir.file(QStringLiteral("a.MP3"));
    // A large leading tag and junk with sync bytes across several blocks.
    QByteArray junk(150000, 'U');
    // Each 0xFF is followed by 'U', 0x55, which lacks the remaining sync bits, so these places
    // draw the search's attention without being headers.
    for (qsizetype i = 0; i < junk.size(); i += 997)
        junk[i] = char(0xFF);
    fixtures::writeFile(path,
                        mp3::emptyId3v2Tag(100000) + junk + mp3::frames(3, FrameShape().header()));
    const MpegScanner parser = scanMpegFile(path);
    // The tag takes 100000 bytes plus its own header of 10, then comes the junk.
    EXPECT_EQ(parser.headerPosition(), 100010 + 150000);
    // Unlike the file size, the header position is written without thousands separators.
    EXPECT_EQ(parser.record().headerPosition, QStringLiteral("250010 bytes"));
}

TEST(MpegScanner, ReadFileMeasuresFilesAbove2GiB) {
    fixtures::TempDir dir;
    const QString path = dir.file(QStringLiteral("big.mp3"));
    fixtures::writeFile(path, mp3::emptyId3v2Tag(2038) + mp3::frames(2, FrameShape().header()));
    QFile file(path);
    // Growing the file adds no data where the file system supports sparse files. Where it cannot
    // grow that far, the test is skipped, as that says nothing about the scanner.
    if (!file.resize(3221225472LL + 2048))
        GTEST_SKIP() << "no sparse file here";
    const MpegRecord texts = readMpegRecord(path);
    EXPECT_EQ(texts.fileSize, QStringLiteral("3,221,227,520 bytes"));
    EXPECT_EQ(texts.headerPosition, QStringLiteral("2048 bytes"));
    EXPECT_EQ(texts.length, QStringLiteral("55:55:26"));
}

// The first file holds perfectly good frames, but its name ends in ".txt". The size of "0 bytes"
// shows that it was not even measured, and a missing file gives the same record without an
// exception.
TEST(MpegScanner, ReadFileLeavesOtherFilesAndMissingOnesAlone) {
    fixtures::TempDir dir;
    const QString other = dir.file(QStringLiteral("a.mp3.txt"));
    fixtures::writeFile(other, mp3::frames(3, FrameShape().header()));
    EXPECT_EQ(mpegTexts(readMpegRecord(other)), noValidHeader("0 bytes"));
    EXPECT_EQ(mpegTexts(readMpegRecord(dir.file(QStringLiteral("gone.mp3")))),
              noValidHeader("0 bytes"));
}

} // namespace
