/*
 * Finds where the audio of an MP3 file starts and derives bitrate, frame count and play time from
 * the first frame's header. fromFile opens the file, measures the leading tags and calls
 * FindFirstFrame, which runs searchFrame and then readXingHeader; the latter needs the header and
 * position stored by then. The figures are computed on demand from those fields, and MakeTexts
 * turns them into texts. A header position of -1 means no frame.
 */
#include "core/mpeg/CMpgHeader.h"

#include "core/io/FileBytes.h"
#include "core/io/FileException.h"
#include "core/io/RawFile.h"
#include "core/mpeg/MpegTexts.h"
#include "core/tags/LeadingTags.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>

// Starts from a blank object, so nothing of an earlier search remains when this one finds no
// frame.
void CMpgHeader::FindFirstFrame(FileBytes& bytes, qint64 leadingTagBytes) {
    *this = CMpgHeader();
    m_nFileSize = bytes.fileSize();
    try {
        const qint64 position = searchFrame(bytes, leadingTagBytes);
        if (position < 0)
            return;
        m_nHeaderPosition = position;
        readXingHeader(bytes);
    } catch (const CFileException&) {
        *this = CMpgHeader();
        // The reset cleared the size as well; it is set again so that the texts still show it.
        m_nFileSize = bytes.fileSize();
    }
}

qint64 CMpgHeader::searchFrame(FileBytes& bytes, qint64 start) {
    const qint64 size = bytes.fileSize();
    char raw[4];
    for (qint64 p = std::max<qint64>(start, 0); p < size;) {
        // Every header starts with a 0xFF byte: skip to the next one at hand.
        const QByteArrayView ahead = bytes.from(p, 4);
        if (ahead.isEmpty())
            return -1; // the rest cannot be had, and zeros hold no header
        const void* sync = std::memchr(ahead.data(), 0xFF, size_t(ahead.size()));
        if (sync == nullptr) {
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
        const qint64 next = p + candidate.frameLength();
        // When the following header would start at or past the end, the whole search ends, so a
        // lone last frame is not accepted.
        if (next >= size)
            return -1;
        bytes.copy(next, 4, raw);
        // Only validity is checked, so the two frames may differ in bitrate. On failure the search
        // resumes one byte on, not one frame on, since the candidate may have been chance data.
        if (!MpegFrameHeader::fromBytes(raw).isValid()) {
            ++p;
            continue;
        }
        m_header = candidate;
        return p;
    }
    return -1;
}

void CMpgHeader::readXingHeader(FileBytes& bytes) {
    // The Xing header follows the side information, whose size depends on the version
    // and on whether the frame is mono.
    const bool mono = m_header.mode() == MpegFrameHeader::kMono;
    // Counted from the frame start, so the four header bytes are included: 4 + 32 = 36 for MPEG-1
    // stereo, 4 + 17 = 21 for MPEG-1 mono or MPEG-2 stereo, 4 + 9 = 13 for MPEG-2 mono.
    const int offset =
        m_header.versionBits() == MpegFrameHeader::kMpeg1 ? (mono ? 21 : 36) : (mono ? 13 : 21);
    char xing[12];
    bytes.copy(m_nHeaderPosition + offset, sizeof xing, xing);
    if (std::memcmp(xing, "Xing", 4) != 0)
        return;
    const auto* count = reinterpret_cast<const unsigned char*>(xing + 8);
    // Big-endian, after the four letters and four more bytes. Widening each byte first keeps a top
    // byte of 0x80 or more from turning the count negative; 00 00 27 10 gives 10000.
    m_nFrameCount =
        qint64(count[0]) << 24 | qint64(count[1]) << 16 | qint64(count[2]) << 8 | qint64(count[3]);
    m_bVbr = true;
}

CMpgHeader CMpgHeader::fromFile(const QString& path) {
    CMpgHeader parser;
    if (!hasMp3Extension(path))
        return parser;
    try {
        const RawFile file(path, RawFile::Mode::Read);
        // The first block is read at once and the lambda fetches later ones. It refers to `file`,
        // which is declared first and so outlives `bytes`.
        FileBytes bytes(file.size(), file.readUpTo(0, FileBytes::kBlockSize), 0,
                        [&file](qint64 pos, qint64 length) { return file.readUpTo(pos, length); });
        parser.FindFirstFrame(bytes, measureLeadingTags(bytes).nBytes);
    } catch (const CFileException&) {
        parser = CMpgHeader();
        // The file could not be read, so its size is taken from the directory entry; anything but
        // a regular file counts as 0 bytes.
        const QFileInfo info(path);
        parser.m_nFileSize = info.isFile() ? info.size() : 0;
    }
    return parser;
}

qint64 CMpgHeader::GetBitrate() const {
    if (!m_bVbr)
        return m_header.bitrate();
    // A Xing header announcing no frames leaves no average to show.
    if (m_nFrameCount <= 0)
        return 0;
    // With 4,180,000 audio bytes in 10,000 frames, a frame averages 418 bytes; at 44100 Hz and
    // 1152 samples that is 44100 * 418 / 144000, or 128 kbps after truncation.
    const double bytesPerFrame = double(audioBytes()) / double(m_nFrameCount);
    const double kbps =
        double(GetSampleRate()) * bytesPerFrame / double(m_header.samplesPerFrame() / 8 * 1000);
    // Capped before the conversion, because a double beyond the range of qint64 has no defined
    // result.
    return qint64(std::min(kbps, 1e15));
}

qint64 CMpgHeader::GetFrameCount() const {
    if (m_bVbr)
        return m_nFrameCount;
    const int length = GetFrameLength();
    // The length is 0 when no frame was found, which would divide by zero. Otherwise an estimate:
    // 4,180,000 bytes at 417 per frame give 10023.
    return length == 0 ? 0 : audioBytes() / length;
}

qint64 CMpgHeader::playSeconds() const {
    const qint64 kbps = GetBitrate();
    if (kbps <= 0)
        return 0;
    // Wide enough for any file size times eight.
    return qint64(__int128(audioBytes()) * 8 / (__int128(kbps) * 1000));
}

structszMpgHeader CMpgHeader::MakeTexts() const {
    structszMpgHeader texts;
    texts.strFileSize = groupedByteCountText(m_nFileSize);
    const auto yesNo = [](bool yes) { return yes ? QStringLiteral("Yes") : QStringLiteral("No"); };
    // Fixed texts are needed here, since the empty header would otherwise read as stereo and CRC
    // protected.
    if (m_nHeaderPosition < 0) {
        texts.strHeaderPosition = QStringLiteral("0 bytes");
        texts.strLength = QStringLiteral("0 bytes");
        texts.strMPEGVersion = QStringLiteral("MPEG 0 Layer 0");
        texts.strBitrate = QStringLiteral("0 kbps");
        texts.strFrames = QStringLiteral("0");
        texts.strFrequency = QStringLiteral("0 Hz");
        texts.strMode = QStringLiteral("Invalid");
        texts.strCRC = yesNo(false);
        texts.strCopyright = yesNo(false);
        texts.strOriginal = yesNo(false);
        texts.strEmphasis = QStringLiteral("Invalid");
        texts.strInvalid = yesNo(true);
        return texts;
    }
    texts.strHeaderPosition = QString::number(m_nHeaderPosition) + QStringLiteral(" bytes");
    texts.strLength = playTimeText(playSeconds());
    texts.strMPEGVersion = QStringLiteral("MPEG ") + m_header.versionText() +
                           QStringLiteral(" Layer ") + QString::number(m_header.layer());
    texts.strBitrate = QString::number(GetBitrate()) +
                       (m_bVbr ? QStringLiteral(" kbps VBR") : QStringLiteral(" kbps"));
    texts.strFrames = QString::number(GetFrameCount());
    texts.strFrequency = QString::number(GetSampleRate()) + QStringLiteral(" Hz");
    texts.strMode = m_header.modeName();
    texts.strCRC = yesNo(m_header.crcProtected());
    texts.strCopyright = yesNo(m_header.copyright());
    texts.strOriginal = yesNo(m_header.original());
    texts.strEmphasis = m_header.emphasisName();
    texts.strInvalid = yesNo(false);
    return texts;
}
