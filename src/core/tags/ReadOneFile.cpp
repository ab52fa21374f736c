// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/ReadOneFile.h"

#include "core/base/FileError.h"
#include "core/io/FileBlocks.h"
#include "core/io/FileBytes.h"
#include "core/io/ParkingName.h"
#include "core/io/PathCodec.h"
#include "core/io/RawFile.h"
#include "core/mpeg/MpegScanner.h"
#include "core/tags/Id3v1.h"
#include "core/tags/Id3v2Access.h"
#include "core/tags/Id3v2Header.h"
#include "core/tags/Id3v2SizeCheck.h"
#include "core/tags/LeadingTags.h"
#include "core/tags/MisencodingHint.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace {

// A search that starts at the file's end finds nothing: the texts of a file without a
// frame, with its size.
MpegRecord noHeaderTexts(qint64 fileSize) {
    MpegScanner none;
    FileBytes bytes(fileSize, {});
    none.findFirstFrame(bytes, fileSize);
    return none.record();
}

Id3v1Record noTagId3v1() {
    Id3v1Record rec;
    id3v1::setNoTag(rec);
    return rec;
}

// The size the file's status gives, for a file that could not be opened; 0 when even
// that fails.
qint64 statSize(const QString& path) {
    struct stat st {};
    return ::stat(encodePath(path).constData(), &st) == 0 && S_ISREG(st.st_mode)
               ? qint64(st.st_size)
               : 0;
}

// A leading tag larger than the head is read in the same request as the block behind
// it, where the next tag header and the first frame are looked for.
void coverFirstTag(FileBlocks& blocks) {
    const qint64 firstTag =
        std::max(id3v2TagSize(blocks.head()), locateId3v2Tag(blocks.head()).length);
    if (firstTag > blocks.head().size())
        blocks.growHead(firstTag + FileBlocks::kHeadBytes);
}

// The MPEG texts, searched from the end of the leading tags; `sizeRunsOn` says whether a
// tag's declared size ran on into the audio or a tag behind it.
MpegRecord mpegTexts(FileBlocks& blocks, bool& sizeRunsOn) {
    FileBytes bytes(blocks.size(), blocks.head(), 0,
                    [&blocks](qint64 pos, qint64 n) { return blocks.bytesAt(pos, n); });
    MpegScanner parser;
    try {
        const LeadingTags tags = measureLeadingTags(bytes);
        sizeRunsOn = tags.sizeRunsOn;
        parser.findFirstFrame(bytes, tags.bytes);
    } catch (const FileError&) {
        return noHeaderTexts(blocks.size());
    }
    return parser.record();
}

// The ID3v1.1 record from the tail. A file shorter than a tag fails as a seek before its
// start does when the tag is read from the file alone, and one that shrank while it was
// read as a read past its end.
Id3v1Record id3v11(const FileBlocks& blocks, const QString& path, ErrorStatus& status) {
    if (!hasMp3Extension(path))
        return noTagId3v1();
    if (blocks.size() < FileBlocks::kTailBytes) {
        status.m_cause = kCauseBadSeek;
        return noTagId3v1();
    }
    if (blocks.tail().size() < FileBlocks::kTailBytes) {
        status.m_cause = kCauseEndOfFile;
        return noTagId3v1();
    }
    return id3v1::parseTag(blocks.tail());
}

// The ID3v2.x record from the head, which holds the whole first tag unless the file ends
// inside it; such a tag, and a file too short for a tag header, cannot be read and are
// not looked for again in the file.
Id3v2Record id3v2x(const FileBlocks& blocks, const QString& path, ErrorStatus& status) {
    const QByteArray& head = blocks.head();
    const Id3v2Extent extent = locateId3v2Tag(head);
    if (extent.kind == Id3v2Extent::Kind::Broken || extent.length > head.size()) {
        if (status.isOk())
            status.m_reason = damagedId3v2Text();
        return unreadableId3v2Record();
    }
    if (head.size() < kId3v2HeaderSize)
        return unreadableId3v2Record();
    try {
        return readId3v2Record(path, head);
    } catch (...) {
        const ErrorStatus failure = ErrorStatus::fromException(std::current_exception());
        status.m_systemError = failure.m_systemError ? failure.m_systemError : quint32(EIO);
        return unreadableId3v2Record();
    }
}

} // namespace

TrackFileRecords noTagRecords(const QString& path, const QString& name) {
    return TrackFileRecords{FileRecord{name, path}, noTagId3v1(), unreadableId3v2Record(),
                            noHeaderTexts(0), ErrorStatus{}};
}

TrackFileRecords readTrackBlocks(FileBlocks& blocks, const QString& path, const QString& name) {
    coverFirstTag(blocks);
    bool sizeRunsOn = false;
    TrackFileRecords records{
        FileRecord{name, path}, {}, {}, mpegTexts(blocks, sizeRunsOn), ErrorStatus{}};
    records.v1 = id3v11(blocks, path, records.status);
    records.v2 = id3v2x(blocks, path, records.status);
    if (sizeRunsOn)
        records.status.m_warning = id3v2SizeRunsOnText();
    else
        records.status.m_warning = misencodedTagsWarning(records.v1, records.v2);
    return records;
}

TrackFileRecords readOneFile(const QString& path, const QString& name) {
    std::unique_ptr<DiskFileBlocks> blocks;
    try {
        blocks = std::make_unique<DiskFileBlocks>(path);
    } catch (...) {
        TrackFileRecords records = noTagRecords(path, name);
        records.mpeg = noHeaderTexts(statSize(path));
        records.status = ErrorStatus::fromException(std::current_exception());
        return records;
    }
    TrackFileRecords records = readTrackBlocks(*blocks, path, name);
    records.path.identity = blocks->identity();
    if (const QString before = nameBeforeParking(name); !before.isEmpty() && records.status.isOk())
        records.status.m_reason = interruptedRenameText(before);
    return records;
}
