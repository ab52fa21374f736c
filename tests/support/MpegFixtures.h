#pragma once

#include <QByteArray>
#include <cstdint>

// MPEG audio frames of any version and layer, built by the tests.
namespace fixtures {

struct FrameShape {
    int versionBits = 3; // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
    int layer = 3;       // 1, 2 or 3
    int bitrateIndex = 9;
    int sampleIndex = 0;
    bool padding = false;
    int mode = 1; // 0 stereo, 1 joint stereo, 2 dual channel, 3 mono
    bool crc = false;
    bool copyright = false;
    bool original = false;
    int emphasis = 0;

    uint32_t header() const;
    // The frame length the MPEG standard gives for this header.
    int length() const;
};

// One frame: the header, then zeros up to the frame's length.
QByteArray frameOf(const FrameShape& shape);
QByteArray framesOf(const FrameShape& shape, int count);
// A first frame carrying a Xing header that announces `frames` frames.
QByteArray xingFrameOf(const FrameShape& shape, uint32_t frames);

// An ID3v2 tag of the given version with a zero body of `bodySize` bytes (a real
// header and, when asked, a footer; the body is padding).
QByteArray id3v2Tag(int bodySize, int major = 3, bool footer = false);

} // namespace fixtures
