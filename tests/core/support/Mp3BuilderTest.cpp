// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mp3Builder.h"

#include "support/Fixtures.h"

#include <gtest/gtest.h>
#include <taglib/attachedpictureframe.h>
#include <taglib/id3v1tag.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

namespace {

// The generated files stand in for real ones in the loader's tests, benchmark and fuzz
// seeds; an independent reader must see what the builder meant to write.
TEST(Mp3Builder, TagLibReadsTheBuiltTagsAndAudio) {
    fixtures::TempDir dir;
    const QString path = dir.file(QStringLiteral("built.mp3"));
    const QString title = QStringLiteral("Björk — 東京");
    mp3::V1Tag v1;
    // The old title differs from the ID3v2 one, so neither title check can pass on text read from
    // the other tag.
    v1.title = "Old Title";
    // The order matters: ID3v2 opens the file, audio follows, and ID3v1 must be the last 128
    // bytes, where readers look for it.
    fixtures::writeFile(path, mp3::Id3v2Tag()
                                      .text("TIT2", title)
                                      .text("TPE1", QStringLiteral("Artist"))
                                      .comment(QStringLiteral("ça va"))
                                      .lyrics(QStringLiteral("la la"))
                                      .picture(30 * 1024)
                                      .padding(100)
                                      .bytes() +
                                  mp3::vbrStream(50) + mp3::id3v1(v1));

    TagLib::MPEG::File file(path.toUtf8().constData());
    ASSERT_TRUE(file.isValid());
    TagLib::ID3v2::Tag* tag = file.ID3v2Tag();
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(QString::fromStdWString(tag->title().toWString()), title);
    EXPECT_EQ(QString::fromStdWString(tag->comment().toWString()), QStringLiteral("ça va"));
    EXPECT_FALSE(tag->frameListMap()["USLT"].isEmpty());
    const auto pictures = tag->frameListMap()["APIC"];
    // Stops the test unless there is one picture, because front() on an empty list is undefined.
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(static_cast<TagLib::ID3v2::AttachedPictureFrame*>(pictures.front())->picture().size(),
              30u * 1024u);
    ASSERT_NE(file.ID3v1Tag(), nullptr);
    EXPECT_EQ(file.ID3v1Tag()->title(), TagLib::String("Old Title"));
    ASSERT_NE(file.audioProperties(), nullptr);
    EXPECT_EQ(file.audioProperties()->sampleRate(), 44100);
    EXPECT_TRUE(file.audioProperties()->xingHeader() != nullptr);
}

TEST(Mp3Builder, FrameLengthsOfTheStandardTables) {
    // 144 * 128000 / 44100 = 417.96, cut to 417. Bit 0x200 is the header's padding flag and adds
    // one byte in Layer III.
    EXPECT_EQ(mp3::frameLength(mp3::kCbr128Stereo), 417);
    EXPECT_EQ(mp3::frameLength(mp3::kCbr128Stereo | 0x200), 418);
    EXPECT_EQ(mp3::frameLength(mp3::kMpeg2Cbr64), 208);
    EXPECT_EQ(mp3::frameLength(0xFFFB0064u), 0); // free bitrate

    // Every version and layer, with the padding slot of each.
    const struct {
        const char* what;
        mp3::FrameShape shape;
        int length;
    } cases[] = {
        {"MPEG-1 Layer I counts 4-byte slots", {3, 1, 12, 0}, 416},
        {"MPEG-1 Layer I padded", {3, 1, 12, 0, true}, 420},
        {"MPEG-1 Layer II", {3, 2, 10, 1}, 576},
        {"MPEG-2 Layer III padded", {2, 3, 9, 0, true}, 262},
        {"MPEG-2 Layer II has the samples of MPEG-1", {2, 2, 8, 0}, 417},
        {"MPEG-2.5 Layer III", {0, 3, 14, 2}, 1440},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(mp3::frameLength(c.shape.header()), c.length);
        EXPECT_EQ(mp3::frame(c.shape.header()).size(), c.length);
    }
}

TEST(Mp3Builder, FrameShapeSetsEachHeaderField) {
    EXPECT_EQ(mp3::FrameShape().header(), 0xFFFB9040u);
    EXPECT_EQ((mp3::FrameShape{2, 3, 8, 0, true, 3, true, true, true, 1}.header()), 0xFFF282CDu);
    EXPECT_EQ(mp3::frameLength((mp3::FrameShape{1}.header())), 0);    // reserved version
    // The header stores 4 minus the layer, so layer 4 becomes the reserved code 00.
    EXPECT_EQ(mp3::frameLength((mp3::FrameShape{3, 4}.header())), 0); // no layer
}

TEST(Mp3Builder, XingFrameCountsOnlyWhatIsGiven) {
    const QByteArray both = mp3::xingFrame(mp3::kCbr128Stereo, 100, 41700);
    const QByteArray framesOnly = mp3::xingFrame(mp3::kCbr128Stereo, 100);
    ASSERT_EQ(both.size(), 417);
    ASSERT_EQ(framesOnly.size(), 417);
    // Offset 36 is the 4-byte header plus 32 bytes of MPEG-1 stereo side information. Flags 3
    // announce both counts, big-endian: 0x64 = 100 and 0xA2E4 = 41700.
    EXPECT_EQ(both.mid(36, 16), QByteArray("Xing\0\0\0\x03\0\0\0\x64\0\0\xA2\xE4", 16));
    EXPECT_EQ(framesOnly.mid(36, 16), QByteArray("Xing\0\0\0\x01\0\0\0\x64\0\0\0\0", 16));
}

TEST(Mp3Builder, EmptyId3v2TagOfAnyVersionWithItsFooter) {
    EXPECT_EQ(mp3::emptyId3v2Tag(200), mp3::Id3v2Tag().padding(200).bytes());
    const QByteArray v24 = mp3::emptyId3v2Tag(300, 4, true);
    ASSERT_EQ(v24.size(), 10 + 300 + 10);
    // The size is syncsafe, seven bits a byte: 2 * 128 + 44 = 300. It leaves out header and
    // footer; flag 0x10 announces the footer.
    EXPECT_EQ(v24.first(10), QByteArray("ID3\x04\0\x10\0\0\x02\x2C", 10));
    EXPECT_EQ(v24.last(10), QByteArray("3DI\x04\0\x10\0\0\x02\x2C", 10));
    EXPECT_EQ(v24.mid(10, 300), QByteArray(300, '\0'));
}

} // namespace
