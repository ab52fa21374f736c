// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/Id3v2SizeCheck.h"

#include "core/io/FileBytes.h"
#include "core/mpeg/MpegFrameRun.h"
#include "core/tags/AppendedTags.h"
#include "core/tags/Id3v2Header.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

bool isFrameIdChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Where the walk over a tag's frames stopped.
struct FramesEnd {
    qint64 pos = 0;
    // At padding (a zero byte) or at the declared end, rather than at bytes that are no
    // frame or at a frame passing the declared end, where TagLib's reading stops too.
    bool clean = false;
    // Bytes that were wanted could not be had.
    bool unread = false;
};

qint64 plainNumber(QByteArrayView bytes, int count) {
    qint64 value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | quint8(bytes[i]);
    return value;
}

// Whether a frame id starts at `pos`, short of `end`.
bool frameIdAt(FileBytes& bytes, qint64 pos, qint64 end) {
    if (pos + 4 > end)
        return false;
    const QByteArrayView id = bytes.from(pos, 4);
    return id.size() >= 4 && std::all_of(id.begin(), id.begin() + 4, isFrameIdChar);
}

// The size of the frame whose header is `header` at `pos`, as TagLib takes it. Version 2.4
// sizes are syncsafe, but buggy taggers wrote plain numbers: one that is no syncsafe
// number is read as a plain one, and so is a syncsafe size above 127 that leads to no
// frame id where the plain one does.
qint64 frameSize(FileBytes& bytes, QByteArrayView header, qint64 pos, qint64 end, int major) {
    if (major == 2)
        return plainNumber(header.sliced(3), 3);
    const QByteArrayView field = header.sliced(4, 4);
    const qint64 plain = plainNumber(field, 4);
    if (major == 3 ||
        std::any_of(field.begin(), field.end(), [](char c) { return quint8(c) & 0x80; }))
        return plain;
    qint64 syncsafe = 0;
    for (const char c : field)
        syncsafe = (syncsafe << 7) | quint8(c);
    if (syncsafe > 127 && !frameIdAt(bytes, pos + kId3v2HeaderSize + syncsafe, end) &&
        frameIdAt(bytes, pos + kId3v2HeaderSize + plain, end))
        return plain;
    return syncsafe;
}

FramesEnd walkFrames(FileBytes& bytes, qint64 pos, qint64 end, int major) {
    const int headerSize = major == 2 ? 6 : 10;
    const int idSize = major == 2 ? 3 : 4;
    while (pos + headerSize <= end) {
        const QByteArrayView header = bytes.from(pos, headerSize);
        if (header.size() < headerSize)
            return {pos, false, true};
        if (header[0] == '\0')
            return {pos, true, false};
        if (!std::all_of(header.begin(), header.begin() + idSize, isFrameIdChar))
            return {pos, false, false};
        const QByteArray copy = header.first(headerSize).toByteArray();
        const qint64 next = pos + headerSize + frameSize(bytes, copy, pos, end, major);
        if (next > end)
            return {pos, false, false};
        pos = next;
    }
    return {pos, true, false};
}

// The first byte from `pos` on, short of `end`, that is not zero; `end` when there is
// none, -1 when the bytes cannot be had.
qint64 skipZeros(FileBytes& bytes, qint64 pos, qint64 end) {
    while (pos < end) {
        const QByteArrayView block = bytes.from(pos, std::min(end - pos, FileBytes::kBlockSize));
        if (block.isEmpty())
            return -1;
        const qsizetype n = qsizetype(std::min<qint64>(block.size(), end - pos));
        const auto nonZero =
            std::find_if(block.begin(), block.begin() + n, [](char c) { return c != 0; });
        pos += nonZero - block.begin();
        if (nonZero != block.begin() + n)
            return pos;
    }
    return end;
}

// The first offset in [pos, end) at which MPEG audio starts; -1 when there is none.
qint64 findAudio(FileBytes& bytes, qint64 pos, qint64 end) {
    while (pos < end) {
        const QByteArrayView block = bytes.from(pos, std::min(end - pos, FileBytes::kBlockSize));
        if (block.isEmpty())
            return -1;
        const qsizetype n = qsizetype(std::min<qint64>(block.size(), end - pos));
        const auto sync = std::find(block.begin(), block.begin() + n, char(0xFF));
        pos += sync - block.begin();
        if (sync == block.begin() + n)
            continue;
        if (mpegAudioStartsAt(bytes, pos))
            return pos;
        ++pos;
    }
    return -1;
}

} // namespace

Id3v2SizeCheck checkId3v2Size(FileBytes& bytes, qint64 tagStart) {
    const QByteArray header = bytes.from(tagStart, kId3v2HeaderSize).toByteArray();
    if (header.size() < kId3v2HeaderSize)
        return {};
    const Id3v2Extent extent = locateId3v2Tag(header.first(kId3v2HeaderSize));
    const qint64 end = tagStart + extent.length;
    if (extent.kind != Id3v2Extent::Kind::Valid || header[5] != '\0' || end > bytes.fileSize())
        return {};

    const FramesEnd frames =
        walkFrames(bytes, tagStart + kId3v2HeaderSize, end, extent.majorVersion);
    if (frames.unread)
        return {};
    const qint64 own = frames.clean ? skipZeros(bytes, frames.pos, end) : frames.pos;
    if (own < 0 || own >= end)
        return {};
    // Everything in front of the audio belongs to the tag: TagLib reads no frame behind
    // where the walk stopped.
    const qint64 audio = findAudio(bytes, own, end);
    if (audio >= 0)
        return {Id3v2SizeCheck::Verdict::RunsOn, audio - tagStart};

    const AppendedTags appended = findAppendedTags(bytes);
    const qint64 appendedStart = bytes.fileSize() - appended.bytes;
    if (!appended.complete() || appended.tags.isEmpty() || appendedStart < own ||
        appendedStart >= end)
        return {};
    // What lies between the frames and the appended tag is kept: it may be audio that
    // is too short to be told.
    if (!frames.clean)
        return {Id3v2SizeCheck::Verdict::Unclear, 0};
    return {Id3v2SizeCheck::Verdict::RunsOn, own - tagStart};
}

QString id3v2SizeRunsOnText() {
    return QCoreApplication::translate(
        "Id3v2",
        "The ID3v2 tag's header gives a size that runs into the audio or into a tag behind it.");
}

QString unclearId3v2SizeText() {
    return QCoreApplication::translate(
        "Id3v2", "The ID3v2 tag's header gives a size that runs into a tag behind the "
                 "audio, and where the tag's frames end cannot be told.");
}
