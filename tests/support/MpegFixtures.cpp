/*
 * Builds MPEG frames from a FrameShape: header() packs the fields into 32 bits, length() computes
 * the size from the tables, and frameOf() joins the two. framesOf() and xingFrameOf() start from
 * that frame. A shape must select a non-zero bitrate and sample rate, since the size depends on
 * one and is divided by the other.
 */
#include "support/MpegFixtures.h"

#include <cstring>

namespace fixtures {

namespace {

// Kilobits per second, by MPEG-1 or the later versions, then layer - 1, then bitrate index.
const int kBitrates[2][3][16] = {
    {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
     {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
     {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0}},
    {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}},
};
// Rows follow the version bits, so MPEG-2.5 comes first and the reserved value 1 has no rates.
const int kRates[4][3] = {
    {11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};

void putBigEndian(QByteArray& bytes, int at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(value >> (24 - 8 * i));
}

} // namespace

uint32_t FrameShape::header() const {
    // The layer is stored reversed, layer 3 as 1 and layer 1 as 3, and the CRC bit is set when
    // there is none. The default shape gives 0xFFFB9040.
    return 0xFFE00000u | uint32_t(versionBits) << 19 | uint32_t(4 - layer) << 17 |
           uint32_t(crc ? 0 : 1) << 16 | uint32_t(bitrateIndex) << 12 |
           uint32_t(sampleIndex) << 10 | uint32_t(padding) << 9 | uint32_t(mode) << 6 |
           uint32_t(copyright) << 3 | uint32_t(original) << 2 | uint32_t(emphasis);
}

int FrameShape::length() const {
    const int kbps = kBitrates[versionBits == 3 ? 0 : 1][layer - 1][bitrateIndex];
    const int rate = kRates[versionBits][sampleIndex];
    // Layer 1 is measured in slots of four bytes, so padding adds four bytes here and one byte in
    // the other layers.
    if (layer == 1)
        return (12 * kbps * 1000 / rate + int(padding)) * 4;
    const int samples = (layer == 3 && versionBits != 3) ? 576 : 1152;
    // The default shape gives 144 * 128000 / 44100 = 417 bytes, rounded down. Layer 3 of the later
    // versions has half the samples and so about half the length.
    return samples / 8 * kbps * 1000 / rate + int(padding);
}

QByteArray frameOf(const FrameShape& shape) {
    QByteArray frame(shape.length(), '\0');
    putBigEndian(frame, 0, shape.header());
    return frame;
}

QByteArray framesOf(const FrameShape& shape, int count) {
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += frameOf(shape);
    return out;
}

QByteArray xingFrameOf(const FrameShape& shape, uint32_t frames) {
    QByteArray frame = frameOf(shape);
    const bool mono = shape.mode == 3;
    // The Xing header stands behind the four header bytes and the side information, which takes 32
    // bytes in MPEG-1 or 17 in mono, and 17 or 9 in the later versions. The frame must be long
    // enough for the 12 bytes written from there.
    const int at = shape.versionBits == 3 ? (mono ? 21 : 36) : (mono ? 13 : 21);
    std::memcpy(frame.data() + at, "Xing", 4);
    putBigEndian(frame, at + 4, 1); // frames field present
    putBigEndian(frame, at + 8, frames);
    return frame;
}

QByteArray id3v2Tag(int bodySize, int major, bool footer) {
    QByteArray header("ID3", 3);
    header += char(major);
    header += char(0);
    header += char(footer ? 0x10 : 0);
    // The size is split into four groups of seven bits, highest first, so 257 becomes 00 00 02 01.
    // It covers the body alone, without header or footer.
    for (int shift = 21; shift >= 0; shift -= 7)
        header += char((bodySize >> shift) & 0x7F);
    QByteArray tag = header + QByteArray(bodySize, '\0');
    if (footer)
        tag += "3DI" + header.mid(3);
    return tag;
}

} // namespace fixtures
