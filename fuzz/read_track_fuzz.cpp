// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the per-file read of a load as if they were a file's content:
// leading tags, the MPEG frame search, the ID3v1.1 tag, the ID3v2 tag through TagLib.
// Where the frame walker reads the ID3v2 tag, it must read it as TagLib does.
#include "core/io/FileBlocks.h"
#include "core/tags/Id3v2Access.h"
#include "core/tags/Id3v2FrameWalk.h"
#include "core/tags/Id3v2Header.h"
#include "core/tags/ReadOneFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool sameRecord(const Id3v2Record& a, const Id3v2Record& b) {
    return a.title == b.title && a.artist == b.artist && a.album == b.album && a.year == b.year &&
           a.comment == b.comment && a.track == b.track && a.genre == b.genre &&
           a.noLyrics == b.noLyrics && a.noPicture == b.noPicture && a.noTag == b.noTag;
}

void checkWalker(const QByteArray& bytes) {
    const Id3v2Extent extent = locateId3v2Tag(bytes.first(qMin<qsizetype>(bytes.size(), 10)));
    if (extent.kind != Id3v2Extent::Kind::Valid || extent.length > bytes.size())
        return;
    const QByteArray tag = bytes.first(extent.length);
    if (const std::optional<Id3v2Record> walked = walkId3v2Record(tag)) {
        if (!sameRecord(*walked, id3v2RecordOfTagBytes(tag)))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    MemoryFileBlocks blocks(bytes);
    const TrackFileRecords records = readTrackBlocks(
        blocks, QStringLiteral("/nonexistent/fuzz.mp3"), QStringLiteral("fuzz.mp3"));
    checkWalker(bytes);
    // Touch every text so that a bad string is noticed here, not later.
    qsizetype total = records.v1.title.size() + records.v2.title.size() +
                      records.v2.comment.size() + records.mpeg.length.size() +
                      records.mpeg.bitrate.size() + records.status.text().size();
    return total < 0 ? 1 : 0;
}
