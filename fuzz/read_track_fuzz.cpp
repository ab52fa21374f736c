// Feeds arbitrary bytes to the per-file read of a load as if they were a file's content:
// leading tags, the MPEG frame search, the ID3v1.1 tag, the ID3v2 tag through TagLib.
#include "core/io/FileBlocks.h"
#include "core/tags/ReadOneFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemoryFileBlocks blocks(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const TrackFileRecords records = readTrackBlocks(
        blocks, QStringLiteral("/nonexistent/fuzz.mp3"), QStringLiteral("fuzz.mp3"));
    // Touch every text so that a bad string is noticed here, not later.
    qsizetype total = records.v1.title.size() + records.v2.title.size() +
                      records.v2.comment.size() + records.mpeg.length.size() +
                      records.mpeg.bitrate.size() + records.status.text().size();
    return total < 0 ? 1 : 0;
}
