#pragma once

#include "core/mpeg/MpegFrameHeader.h"
#include "core/tags/TrackRecords.h"

#include <QString>
#include <QtGlobal>

class FileBytes;

// Finds the first MPEG audio frame of a file and describes it in the thirteen texts of
// `structszMpgHeader`. The first frame is the first offset from the end of the leading
// tags at which a valid header stands and another valid header follows one frame later.
class CMpgHeader {
public:
    // Searches the file from `leadingTagBytes` on. The bytes come from `bytes`, which
    // reads further blocks when it has a reader; bytes it cannot get read as zero. A
    // read failure ends in "no valid header", as does a file without a frame.
    void FindFirstFrame(FileBytes& bytes, qint64 leadingTagBytes);

    // Measures a file on its own, with one open and block reads; a path that does not
    // end in ".mp3" in any letter case is not touched and gives the texts of an empty file.
    static CMpgHeader fromFile(const QString& path);
    static structszMpgHeader readFile(const QString& path) { return fromFile(path).MakeTexts(); }

    structszMpgHeader MakeTexts() const;

    static bool IsValidHeader(quint32 header) { return MpegFrameHeader(header).isValid(); }

    qint64 fileSize() const { return m_nFileSize; }
    // Offset of the first frame; -1 when none was found.
    qint64 headerPosition() const { return m_nHeaderPosition; }
    bool isVbr() const { return m_bVbr; }
    const MpegFrameHeader& header() const { return m_header; }

    int GetSampleRate() const { return m_header.sampleRate(); }
    // kbps: the header's own, or for a file with a Xing header the average over the file
    // (0 when the Xing header announces no frames).
    qint64 GetBitrate() const;
    int GetFrameLength() const { return m_header.frameLength(); }
    // The Xing header's count, or the audio bytes divided by the first frame's length.
    qint64 GetFrameCount() const;
    // Play time in whole seconds; 0 without a bitrate.
    qint64 playSeconds() const;

private:
    qint64 searchFrame(FileBytes& bytes, qint64 start);
    void readXingHeader(FileBytes& bytes);
    qint64 audioBytes() const { return m_nFileSize - m_nHeaderPosition; }

    qint64 m_nFileSize = 0;
    qint64 m_nHeaderPosition = -1;
    qint64 m_nFrameCount = -1; // announced by a Xing header; -1 without one
    bool m_bVbr = false;
    MpegFrameHeader m_header;
};
