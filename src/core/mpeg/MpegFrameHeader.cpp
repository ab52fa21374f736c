// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/mpeg/MpegFrameHeader.h"

namespace {

// Bitrates in kbps by bitrate index 0 to 15; 0 marks the free and the bad index.
constexpr int kBitratesV1[3][16] = {
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},
};
// Serves MPEG-2 and MPEG-2.5 alike, with the layer minus one as the row; Layers II and III have
// the same rates here.
constexpr int kBitratesV2[3][16] = {
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
};

// Sampling frequencies in Hz by version bits and sampling index.
constexpr int kSampleRates[4][4] = {
    {11025, 12000, 8000, 0},
    {0, 0, 0, 0},
    {22050, 24000, 16000, 0},
    {44100, 48000, 32000, 0},
};

} // namespace

MpegFrameHeader MpegFrameHeader::fromBytes(const char* bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    // The unsigned view matters: a plain char holding 0xFF could widen to 0xFFFFFFFF and flood the
    // bits above it. Four bytes must be readable at the pointer.
    return MpegFrameHeader(quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 |
                           quint32(b[3]));
}

bool MpegFrameHeader::isValid() const {
    const int bitrateIndex = int(m_bits >> 12) & 0xF;
    const int sampleIndex = int(m_bits >> 10) & 3;
    // The mask takes the eleven sync bits. Bitrate index 0 (free) is refused along with 15 because
    // the table gives it no rate, so each header that passes has a frameLength() above 0. For
    // example, 0xFFFB9064 passes as MPEG-1 Layer III, bitrate index 9 (128 kbps), 44100 Hz.
    return (m_bits & 0xFFE00000u) == 0xFFE00000u && versionBits() != kVersionReserved &&
           ((m_bits >> 17) & 3) != 0 && bitrateIndex != 0 && bitrateIndex != 15 &&
           sampleIndex != 3 && emphasis() != 2;
}

int MpegFrameHeader::sampleRate() const {
    return kSampleRates[versionBits()][(m_bits >> 10) & 3];
}

int MpegFrameHeader::bitrate() const {
    const int layerIndex = layer() - 1;
    // Layer bits of 0 make layer() return 4, which would index past the three table rows; a
    // default-constructed header is such a case.
    if (layerIndex < 0 || layerIndex > 2)
        return 0;
    const int index = int(m_bits >> 12) & 0xF;
    return versionBits() == kMpeg1 ? kBitratesV1[layerIndex][index]
                                   : kBitratesV2[layerIndex][index];
}

int MpegFrameHeader::samplesPerFrame() const {
    if (layer() == 1)
        return 384;
    return (layer() == 3 && versionBits() != kMpeg1) ? 576 : 1152;
}

int MpegFrameHeader::frameLength() const {
    const qint64 rate = sampleRate();
    const qint64 bitsPerSecond = qint64(bitrate()) * 1000;
    // Keeps reserved values and a default-constructed header from dividing by zero.
    if (rate == 0 || bitsPerSecond == 0)
        return 0;
    // Layer I counts in slots of four bytes, the other layers in bytes.
    if (layer() == 1)
        return int((12 * bitsPerSecond / rate + padding()) * 4);
    // Multiplies before dividing, so only the final fraction is dropped: 144 * 128000 / 44100
    // gives 417 bytes, or 418 with padding.
    return int(samplesPerFrame() / 8 * bitsPerSecond / rate + padding());
}

const char* MpegFrameHeader::versionText() const {
    switch (versionBits()) {
    case kMpeg1:
        return "1.0";
    case kMpeg2:
        return "2.0";
    case kMpeg25:
        return "2.5";
    // Reached only with the reserved version bits, which isValid() refuses.
    default:
        return "0.0";
    }
}

QString MpegFrameHeader::modeName() const {
    static const QString kNames[4] = {QStringLiteral("Stereo"), QStringLiteral("Joint Stereo"),
                                      QStringLiteral("Dual Channel"), QStringLiteral("Mono")};
    return kNames[mode()];
}

QString MpegFrameHeader::emphasisName() const {
    static const QString kNames[4] = {QStringLiteral("None"), QStringLiteral("50/15 ms"),
                                      QStringLiteral("reserved"), QStringLiteral("CCIT J.17")};
    // The two-bit field cannot leave the array; index 2 comes up only for a header that isValid()
    // refuses.
    return kNames[emphasis()];
}
