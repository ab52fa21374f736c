// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/mpeg/MpegFrameRun.h"

#include "core/io/FileBytes.h"
#include "core/mpeg/MpegFrameHeader.h"

namespace {

// Bitrate, padding and mode are left out of the comparison, as they may change from frame to frame
// within one stream.
bool sameStream(const MpegFrameHeader& a, const MpegFrameHeader& b) {
    return a.versionBits() == b.versionBits() && a.layer() == b.layer() &&
           a.sampleRate() == b.sampleRate();
}

} // namespace

bool mpegAudioStartsAt(FileBytes& bytes, qint64 pos) {
    MpegFrameHeader first;
    for (int i = 0; i < kAudioRunFrames; ++i) {
        char raw[4];
        // The last header needs its four bytes, but its frame's body is not checked, so a file cut
        // off inside the third frame still passes.
        if (bytes.copy(pos, sizeof raw, raw) < qint64(sizeof raw))
            return false;
        const MpegFrameHeader header = MpegFrameHeader::fromBytes(raw);
        if (!header.isValid() || header.frameLength() == 0 || (i > 0 && !sameStream(first, header)))
            return false;
        if (i == 0)
            first = header;
        pos += header.frameLength();
    }
    return true;
}
