#include "core/tags/Id3v2SizeCheck.h"

#include "core/io/FileBytes.h"
#include "core/mpeg/MpegFrameRun.h"
#include "core/tags/AppendedTags.h"
#include "core/tags/Id3v2Header.h"

#include <algorithm>

namespace {

bool isFrameIdChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Where the walk over a tag's frames stopped.
struct FramesEnd {
    qint64 pos = 0;
    // At a frame whose size could not be taken (no syncsafe number, or past the
    // declared end), rather than at padding or at bytes that are no frame.
    bool unsure = false;
    // Bytes that were wanted could not be had.
    bool unread = false;
};

FramesEnd walkFrames(FileBytes& bytes, qint64 pos, qint64 end, int major) {
    const int headerSize = major == 2 ? 6 : 10;
    const int idSize = major == 2 ? 3 : 4;
    FramesEnd result;
    while (pos + headerSize <= end) {
        const QByteArrayView header = bytes.from(pos, headerSize);
        if (header.size() < headerSize)
            return {pos, false, true};
        if (header[0] == '\0' ||
            !std::all_of(header.begin(), header.begin() + idSize, isFrameIdChar))
            break;
        qint64 size = 0;
        for (int i = idSize; i < idSize + (major == 2 ? 3 : 4); ++i) {
            const auto byte = quint8(header[i]);
            if (major == 4 && (byte & 0x80))
                return {pos, true, false};
            size = major == 4 ? (size << 7) | byte : (size << 8) | byte;
        }
        const qint64 next = pos + headerSize + size;
        if (next > end)
            return {pos, true, false};
        pos = next;
    }
    result.pos = pos;
    return result;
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
    const qint64 own = frames.unsure ? frames.pos : skipZeros(bytes, frames.pos, end);
    if (own < 0 || own >= end)
        return {};
    if (!frames.unsure && mpegAudioStartsAt(bytes, own))
        return {Id3v2SizeCheck::Verdict::RunsOn, own - tagStart};

    const AppendedTags appended = findAppendedTags(bytes);
    const qint64 appendedStart = bytes.fileSize() - appended.bytes;
    if (!appended.complete() || appended.tags.isEmpty() || appendedStart < own ||
        appendedStart >= end)
        return {};
    if (frames.unsure)
        return {Id3v2SizeCheck::Verdict::Unclear, 0};
    return {Id3v2SizeCheck::Verdict::RunsOn, own - tagStart};
}

QString id3v2SizeRunsOnText() {
    return QStringLiteral(
        "The ID3v2 tag's header gives a size that runs into the audio or into a tag behind it.");
}

QString unclearId3v2SizeText() {
    return QStringLiteral("The ID3v2 tag's header gives a size that runs into a tag behind the "
                          "audio, and where the tag's frames end cannot be told.");
}
