// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/mpeg/MpegFrameHeader.h"
#include "core/mpeg/MpegRecord.h"

#include <QString>
#include <QtGlobal>

class FileBytes;

// Whether a read failure during a search counts as "no frame" (showing a file) or is
// thrown (a write that must not act on a file it could not read).
enum class ReadErrors { Ignore, Throw };

// Finds the first MPEG audio frame of a file and describes it in the thirteen texts of
// `MpegRecord`. The first frame is the first offset from the end of the leading
// tags at which a valid header stands and another valid header follows one frame later.
class MpegScanner {
public:
    // Searches the file from `leadingTagBytes` on. The bytes come from `bytes`, which
    // reads further blocks when it has a reader; bytes it cannot get read as zero. A
    // read failure ends in "no valid header", as does a file without a frame, unless
    // `errors` says to throw it.
    void findFirstFrame(FileBytes& bytes, qint64 leadingTagBytes,
                        ReadErrors errors = ReadErrors::Ignore);

    // The result for a file of this size in which no frame could be searched.
    static MpegScanner withoutFrame(qint64 fileSize);

    MpegRecord record() const;

    static bool isValidHeader(quint32 header) { return MpegFrameHeader(header).isValid(); }

    qint64 fileSize() const { return m_fileSize; }
    // Offset of the first frame; -1 when none was found.
    qint64 headerPosition() const { return m_headerPosition; }
    bool isVbr() const { return m_vbr; }
    const MpegFrameHeader& header() const { return m_header; }

    int sampleRate() const { return m_header.sampleRate(); }
    // kbps: the header's own, or for a file with a Xing header the average over the file
    // (0 when the Xing header announces no frames).
    qint64 bitrate() const;
    int frameLength() const { return m_header.frameLength(); }
    // The Xing header's count, or the audio bytes divided by the first frame's length.
    qint64 frameCount() const;
    // Play time in whole seconds; 0 without a bitrate.
    qint64 playSeconds() const;

private:
    qint64 searchFrame(FileBytes& bytes, qint64 start);
    void readXingHeader(FileBytes& bytes);
    qint64 audioBytes() const { return m_fileSize - m_headerPosition; }

    qint64 m_fileSize = 0;
    qint64 m_headerPosition = -1;
    qint64 m_frameCount = -1; // announced by a Xing header; -1 without one
    bool m_vbr = false;
    MpegFrameHeader m_header;
};
