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
    v1.title = "Old Title";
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
    EXPECT_EQ(mp3::frameLength(mp3::kCbr128Stereo), 417);
    EXPECT_EQ(mp3::frameLength(mp3::kCbr128Stereo | 0x200), 418);
    EXPECT_EQ(mp3::frameLength(mp3::kMpeg2Cbr64), 208);
    EXPECT_EQ(mp3::frameLength(0xFFFB0064u), 0); // free bitrate
}

} // namespace
