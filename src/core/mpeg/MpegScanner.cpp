// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/mpeg/MpegScanner.h"

#include "core/base/FileError.h"
#include "core/base/ShortText.h"
#include "core/io/FileBytes.h"
#include "core/mpeg/MpegTexts.h"

#include <algorithm>
#include <cstring>

void MpegScanner::findFirstFrame(FileBytes& bytes, qint64 leadingTagBytes, ReadErrors errors) {
    *this = MpegScanner();
    // Set before the search, so the size is known even when no frame is found.
    m_fileSize = bytes.fileSize();
    try {
        const qint64 position = searchFrame(bytes, leadingTagBytes);
        if (position < 0)
            return;
        m_headerPosition = position;
        readXingHeader(bytes);
    } catch (const FileError&) {
        if (errors == ReadErrors::Throw)
            throw;
        *this = MpegScanner();
        // The reset also drops a frame that was already found when only the Xing read failed, so
        // the result is either complete or "no frame"; the size is put back because it is still
        // true.
        m_fileSize = bytes.fileSize();
    }
}

// Returns the offset of the confirmed frame or -1, and sets m_header only on success. A negative
// start counts as 0.
qint64 MpegScanner::searchFrame(FileBytes& bytes, qint64 start) {
    const qint64 size = bytes.fileSize();
    char raw[4];
    for (qint64 p = std::max<qint64>(start, 0); p < size;) {
        // Every header starts with a 0xFF byte: skip to the next one at hand.
        const QByteArrayView ahead = bytes.from(p, 4);
        if (ahead.isEmpty())
            return -1; // the rest cannot be had, and zeros hold no header
        const void* sync = std::memchr(ahead.data(), 0xFF, size_t(ahead.size()));
        if (sync == nullptr) {
            // No 0xFF in this block, so no header can begin in it and the whole block is passed
            // over.
            p += ahead.size();
            continue;
        }
        p += static_cast<const char*>(sync) - ahead.data();

        bytes.copy(p, 4, raw);
        const MpegFrameHeader candidate = MpegFrameHeader::fromBytes(raw);
        if (!candidate.isValid()) {
            ++p;
            continue;
        }
        // A valid header has a frame length above 0, so next lies beyond p.
        const qint64 next = p + candidate.frameLength();
        // A frame that ends at or past the end of the file has no successor to confirm it, and the
        // search stops here without trying later offsets. A file holding a single 417-byte frame
        // and nothing else therefore gives -1.
        if (next >= size)
            return -1;
        bytes.copy(next, 4, raw);
        if (!MpegFrameHeader::fromBytes(raw).isValid()) {
            // Moves on by one byte, not by the false frame's length, since the real first header
            // may lie inside that stretch.
            ++p;
            continue;
        }
        m_header = candidate;
        return p;
    }
    return -1;
}

void MpegScanner::readXingHeader(FileBytes& bytes) {
    // The Xing header follows the side information, whose size depends on the version
    // and on whether the frame is mono.
    const bool mono = m_header.mode() == MpegFrameHeader::kMono;
    // Counted from the start of the frame: 4 header bytes plus 32, 17 or 9 bytes of side
    // information. MPEG-1 stereo gives 36, MPEG-1 mono and MPEG-2 stereo 21, MPEG-2 mono 13.
    const int offset =
        m_header.versionBits() == MpegFrameHeader::kMpeg1 ? (mono ? 21 : 36) : (mono ? 13 : 21);
    char xing[12];
    bytes.copy(m_headerPosition + offset, sizeof xing, xing);
    if (std::memcmp(xing, "Xing", 4) != 0)
        return;
    // The count is stored highest byte first, 8 bytes after the start of the "Xing" mark. Widening
    // to qint64 before shifting keeps counts with the top bit set positive.
    const auto* count = reinterpret_cast<const unsigned char*>(xing + 8);
    m_frameCount =
        qint64(count[0]) << 24 | qint64(count[1]) << 16 | qint64(count[2]) << 8 | qint64(count[3]);
    m_vbr = true;
}

// Leaves the header position at -1, which makes record() give its fixed "no frame" texts.
MpegScanner MpegScanner::withoutFrame(qint64 fileSize) {
    MpegScanner scanner;
    scanner.m_fileSize = fileSize;
    return scanner;
}

qint64 MpegScanner::bitrate() const {
    if (!m_vbr)
        return m_header.bitrate();
    // A Xing header announcing no frames leaves no average to show.
    if (m_frameCount <= 0)
        return 0;
    const double bytesPerFrame = double(audioBytes()) / double(m_frameCount);
    // Average frame size times frames per second, in kilobits. With 4,180,000 audio bytes in
    // 10,000 frames of 1152 samples at 44100 Hz, a frame averages 418 bytes and 44100 * 418 /
    // 144000 gives 128 after truncation.
    const double kbps =
        double(sampleRate()) * bytesPerFrame / double(m_header.samplesPerFrame() / 8 * 1000);
    // Converting a double beyond the range of qint64 is undefined, so the value is capped first.
    return qint64(std::min(kbps, 1e15));
}

qint64 MpegScanner::frameCount() const {
    if (m_vbr)
        return m_frameCount;
    const int length = frameLength();
    // An estimate that takes the first frame's length for all frames and counts everything up to
    // the end of the file as audio. The length is 0 when no frame was found, when audioBytes()
    // would count from position -1.
    return length == 0 ? 0 : audioBytes() / length;
}

qint64 MpegScanner::playSeconds() const {
    const qint64 kbps = bitrate();
    // Covers a missing frame, a Xing header without frames and an average that truncates to 0
    // kbps, none of which can be divided by.
    if (kbps <= 0)
        return 0;
    // Wide enough for any file size times eight.
    return qint64(__int128(audioBytes()) * 8 / (__int128(kbps) * 1000));
}

MpegRecord MpegScanner::record() const {
    MpegRecord texts;
    texts.fileSize = groupedByteCountText(m_fileSize);
    const auto yesNo = [](bool yes) { return yes ? QStringLiteral("Yes") : QStringLiteral("No"); };
    // The fixed texts are needed because the default header would otherwise describe itself as
    // version 2.5, Layer 4, stereo and CRC protected.
    if (m_headerPosition < 0) {
        texts.headerPosition = QStringLiteral("0 bytes");
        texts.length = QStringLiteral("0 bytes");
        texts.mpegVersion = QStringLiteral("MPEG 0 Layer 0");
        texts.bitrate = QStringLiteral("0 kbps");
        texts.frames = QStringLiteral("0");
        texts.frequency = QStringLiteral("0 Hz");
        texts.mode = QStringLiteral("Invalid");
        texts.crc = yesNo(false);
        texts.copyright = yesNo(false);
        texts.original = yesNo(false);
        texts.emphasis = QStringLiteral("Invalid");
        texts.invalid = yesNo(true);
        return texts;
    }
    texts.headerPosition =
        (ShortText() << static_cast<long long>(m_headerPosition) << " bytes").toString();
    // For a VBR file this rests on the average bitrate already cut to whole kbps, so the time can
    // differ slightly from one worked out from the frame count.
    texts.length = playTimeText(playSeconds());
    texts.mpegVersion = (ShortText() << "MPEG " << m_header.versionText() << " Layer "
                                     << static_cast<long long>(m_header.layer()))
                            .toString();
    texts.bitrate =
        (ShortText() << static_cast<long long>(bitrate()) << (m_vbr ? " kbps VBR" : " kbps"))
            .toString();
    texts.frames = QString::number(frameCount());
    texts.frequency = (ShortText() << static_cast<long long>(sampleRate()) << " Hz").toString();
    texts.mode = m_header.modeName();
    texts.crc = yesNo(m_header.crcProtected());
    texts.copyright = yesNo(m_header.copyright());
    texts.original = yesNo(m_header.original());
    texts.emphasis = m_header.emphasisName();
    // A position of 0 or more is set only after searchFrame() has checked the header, so it needs
    // no second check.
    texts.invalid = yesNo(false);
    return texts;
}
