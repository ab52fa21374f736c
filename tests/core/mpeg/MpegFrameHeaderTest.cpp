// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/mpeg/MpegFrameHeader.h"

#include "Mp3Builder.h"

#include <gtest/gtest.h>

namespace {

using mp3::FrameShape;

// Each row builds a header from its fields and checks the bitrate, sampling rate and frame length
// read back from the raw bits.
TEST(MpegFrameHeader, FrameLengthsFollowTheStandard) {
    struct Case {
        const char* what;
        FrameShape frame;
        int kbps;
        int hz;
        int length;
    };
    const Case cases[] = {
        {"MPEG-1 L3 128k 44.1k", {3, 3, 9, 0}, 128, 44100, 417},
        {"MPEG-1 L3 128k 44.1k padded", {3, 3, 9, 0, true}, 128, 44100, 418},
        {"MPEG-1 L3 320k 48k", {3, 3, 14, 1}, 320, 48000, 960},
        {"MPEG-1 L2 192k 48k", {3, 2, 10, 1}, 192, 48000, 576},
        {"MPEG-1 L1 384k 44.1k counts 4-byte slots", {3, 1, 12, 0}, 384, 44100, 416},
        {"MPEG-1 L1 384k 44.1k padded", {3, 1, 12, 0, true}, 384, 44100, 420},
        {"MPEG-2 L3 64k 22.05k", {2, 3, 8, 0}, 64, 22050, 208},
        {"MPEG-2 L3 80k 22.05k padded", {2, 3, 9, 0, true}, 80, 22050, 262},
        {"MPEG-2 L3 8k 24k", {2, 3, 1, 1}, 8, 24000, 24},
        {"MPEG-2 L2 64k 22.05k", {2, 2, 8, 0}, 64, 22050, 417},
        {"MPEG-2 L1 256k 16k", {2, 1, 14, 2}, 256, 16000, 768},
        {"MPEG-2.5 L3 32k 11.025k", {0, 3, 4, 0}, 32, 11025, 208},
        {"MPEG-2.5 L3 160k 8k", {0, 3, 14, 2}, 160, 8000, 1440},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MpegFrameHeader header(c.frame.header());
        EXPECT_TRUE(header.isValid());
        EXPECT_EQ(header.bitrate(), c.kbps);
        EXPECT_EQ(header.sampleRate(), c.hz);
        EXPECT_EQ(header.frameLength(), c.length);
    }
}

TEST(MpegFrameHeader, RejectsReservedAndForbiddenValues) {
    struct Case {
        const char* what;
        uint32_t bits;
        bool valid;
    };
    // Each shape starts from the valid default and has one field changed, so a rejection can come
    // from that field alone.
    FrameShape reservedVersion, noLayer, freeBitrate, badBitrate, badRate, emphasis2, emphasis3,
        crc;
    reservedVersion.versionBits = 1;
    noLayer.layer = 4; // layer bits 0
    // The standard allows index 0, but it names no bitrate from which a frame length could be
    // worked out, so such a header is refused.
    freeBitrate.bitrateIndex = 0;
    badBitrate.bitrateIndex = 15;
    badRate.sampleIndex = 3;
    emphasis2.emphasis = 2;
    emphasis3.emphasis = 3;
    crc.crc = true;
    // The sync pattern is the top eleven bits, 31 down to 21. One row clears the lowest of them,
    // the other the highest, which turns the first byte into 0x7F.
    const Case cases[] = {
        {"plain", FrameShape().header(), true},
        {"one sync bit missing", FrameShape().header() & ~(1u << 21), false},
        {"first byte not 0xFF", FrameShape().header() & 0x7FFFFFFFu, false},
        {"reserved version", reservedVersion.header(), false},
        {"reserved layer", noLayer.header(), false},
        {"free bitrate", freeBitrate.header(), false},
        {"bad bitrate", badBitrate.header(), false},
        {"reserved sampling frequency", badRate.header(), false},
        {"reserved emphasis", emphasis2.header(), false},
        {"CCIT emphasis", emphasis3.header(), true},
        {"CRC protected", crc.header(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MpegFrameHeader(c.bits).isValid(), c.valid);
    }
}

} // namespace
