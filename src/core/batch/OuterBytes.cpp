// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/OuterBytes.h"

#include "core/io/FileBytes.h"
#include "core/io/PathCodec.h"
#include "core/io/RawFile.h"
#include "core/io/Sha256.h"
#include "core/mpeg/MpegScanner.h"
#include "core/tags/AppendedTags.h"
#include "core/tags/LeadingTags.h"

#include <sys/stat.h>

namespace {

// How much of each end of the audio its print covers.
constexpr qint64 kPrintEdge = 4096;

// The first bytes of a file, read once: most leads, the frame search and the start of
// the audio lie in them.
constexpr qint64 kHeadRead = 16 * 1024;

struct AudioSpan {
    qint64 start = 0;
    qint64 end = 0;
};

QByteArray bytesAt(const RawFile& file, const QByteArray& head, qint64 pos, qint64 n) {
    return pos + n <= head.size() ? head.sliced(pos, n) : file.readAt(pos, n);
}

// The audio as a load finds it: from the first frame behind the leading tags to the
// first appended tag. A file without a frame, or whose tags meet, has none.
AudioSpan findAudio(const RawFile& file, const QByteArray& head) {
    const qint64 size = file.size();
    FileBytes bytes(size, head, 0,
                    [&file](qint64 pos, qint64 length) { return file.readUpTo(pos, length); });
    MpegScanner scanner;
    scanner.findFirstFrame(bytes, measureLeadingTags(bytes).bytes);
    const qint64 start = scanner.headerPosition();
    const qint64 end = size - findAppendedTags(bytes).bytes;
    if (start < 0 || end <= start)
        return {size, size};
    return {start, end};
}

// The audio's first and last bytes, which its print covers.
QByteArray audioEdgesAt(const RawFile& file, const QByteArray& head, qint64 start, qint64 length) {
    const qint64 edge = qMin(length, kPrintEdge);
    return bytesAt(file, head, start, edge) + bytesAt(file, head, start + length - edge, edge);
}

QByteArray audioPrintOf(const QByteArray& edges) {
    return sha256({edges});
}

OuterBytes outerOf(const RawFile& file, const QByteArray& head, const OuterLayout& layout) {
    const qint64 size = file.size();
    OuterBytes outer;
    outer.lead = bytesAt(file, head, 0, layout.leadLength);
    outer.tail = bytesAt(file, head, size - layout.tailLength, layout.tailLength);
    outer.audioLength = size - layout.leadLength - layout.tailLength;
    return outer;
}

QByteArray headOf(const RawFile& file) {
    return file.readUpTo(0, kHeadRead);
}

} // namespace

FileState fileStateOf(const QString& path) {
    struct stat st {};
    if (::stat(encodePath(path).constData(), &st) != 0)
        return {};
    return {qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

FileState fileStateOf(const RawFile& file) {
    struct stat st {};
    if (::fstat(file.descriptor(), &st) != 0)
        return {};
    return {qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

OuterBytes readOuterBytes(const QString& path) {
    return readOuterBytes(RawFile(path, RawFile::Mode::Read));
}

OuterBytes readOuterBytes(const RawFile& file) {
    const QByteArray head = headOf(file);
    const AudioSpan audio = findAudio(file, head);
    OuterBytes outer = outerOf(file, head, {audio.start, file.size() - audio.end});
    if (outer.audioLength > 0) {
        outer.audioEdges = audioEdgesAt(file, head, audio.start, outer.audioLength);
        outer.audioPrint = audioPrintOf(outer.audioEdges);
    }
    return outer;
}

std::optional<OuterLayout> locateAudio(const QString& path, const OuterBytes& before) {
    return locateAudio(RawFile(path, RawFile::Mode::Read), before);
}

std::optional<OuterLayout> locateAudio(const RawFile& file, const OuterBytes& before) {
    const qint64 size = file.size();
    const qint64 audio = before.audioLength;
    if (audio == 0)
        return OuterLayout{size, 0};
    // Where a rewrite can have put the audio: behind a lead or in front of a tail that
    // kept its length (tried first, as they cost no scan), where a load finds it now, or
    // at the end.
    const QByteArray head = headOf(file);
    const auto matches = [&](qint64 start) {
        const qint64 tail = size - start - audio;
        if (start < 0 || tail < 0)
            return false;
        const QByteArray edges = audioEdgesAt(file, head, start, audio);
        return before.audioEdges.isEmpty() ? audioPrintOf(edges) == before.audioPrint
                                           : edges == before.audioEdges;
    };
    for (const qint64 start : {qint64(before.lead.size()), size - audio - before.tail.size()}) {
        if (matches(start))
            return OuterLayout{start, size - start - audio};
    }
    for (const qint64 start : {findAudio(file, head).start, size - audio}) {
        if (matches(start))
            return OuterLayout{start, size - start - audio};
    }
    return std::nullopt;
}

OuterBytes outerBytesAt(const QString& path, const OuterLayout& layout) {
    return outerBytesAt(RawFile(path, RawFile::Mode::Read), layout);
}

OuterBytes outerBytesAt(const RawFile& file, const OuterLayout& layout) {
    return outerOf(file, {}, layout);
}

QByteArray outerPrint(const OuterBytes& outer) {
    return sha256({outer.lead, QByteArray::number(outer.lead.size()), outer.tail});
}
