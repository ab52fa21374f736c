// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// The 32-bit header of one MPEG audio frame, first byte in the top bits, and what its
// fields stand for.
class MpegFrameHeader {
public:
    enum Version { kMpeg25 = 0, kVersionReserved = 1, kMpeg2 = 2, kMpeg1 = 3 };
    enum Mode { kStereo = 0, kJointStereo = 1, kDualChannel = 2, kMono = 3 };

    MpegFrameHeader() = default;
    explicit MpegFrameHeader(quint32 bits) : m_bits(bits) {}
    // The header whose four bytes start at `bytes`.
    static MpegFrameHeader fromBytes(const char* bytes);

    quint32 bits() const { return m_bits; }

    // Sync bits all set and no reserved or forbidden value in version, layer, bitrate,
    // sampling frequency or emphasis.
    bool isValid() const;

    int versionBits() const { return int(m_bits >> 19) & 3; }
    int layer() const { return 4 - (int(m_bits >> 17) & 3); } // 1, 2 or 3
    bool crcProtected() const { return ((m_bits >> 16) & 1) == 0; }
    int padding() const { return int(m_bits >> 9) & 1; }
    int mode() const { return int(m_bits >> 6) & 3; }
    bool copyright() const { return (m_bits >> 3) & 1; }
    bool original() const { return (m_bits >> 2) & 1; }
    int emphasis() const { return int(m_bits & 3); }

    int sampleRate() const; // Hz; 0 for reserved values
    int bitrate() const;    // kbps from the bitrate table; 0 for the free and bad indexes
    // 384 for Layer I, 576 for Layer III of MPEG-2 and 2.5, 1152 otherwise.
    int samplesPerFrame() const;
    // Bytes from this header to the next one, padding included; 0 when the header
    // announces no sample rate or bitrate.
    int frameLength() const;

    // "1.0", "2.0" or "2.5".
    const char* versionText() const; // "1.0", "2.0", "2.5"
    QString modeName() const;
    QString emphasisName() const;

private:
    quint32 m_bits = 0;
};
