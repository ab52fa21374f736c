// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/RawFile.h"
#include "core/tags/Id3v2Access.h"
#include "core/tags/Id3v2FrameWalk.h"
#include "core/tags/Id3v2Header.h"
#include "core/tags/Id3v2TagBytes.h"
#include "core/tags/Id3v2Texts.h"

#include <functional>
#include <taglib/attachedpictureframe.h>
#include <taglib/commentsframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/textidentificationframe.h>

namespace {

constexpr qint64 kHeadRead = 16 * 1024;
const char* const kArtistFrames[] = {"TPE1", "TPE2", "TPE3", "TCOM"};

using TagLib::ID3v2::Tag;

// A text frame's values; any other frame gives the one text TagLib shows for it.
QStringList frameValues(const TagLib::ID3v2::Frame* frame) {
    const auto* text = dynamic_cast<const TagLib::ID3v2::TextIdentificationFrame*>(frame);
    if (!text)
        return {toQString(frame->toString())};
    QStringList values;
    for (const TagLib::String& value : text->fieldList())
        values.append(toQString(value));
    return values;
}

QString firstText(const Tag& tag, const char* id) {
    const TagLib::ID3v2::FrameList& frames = tag.frameList(id);
    return frames.isEmpty() ? QString() : joinFrameValues(frameValues(frames.front()));
}

// The first comment without a description, in any language. Comments with one (iTunes
// data, a copy of the ID3v1 comment, ...) belong to other programs.
QString commentText(const Tag& tag) {
    for (const TagLib::ID3v2::Frame* frame : tag.frameList("COMM")) {
        const auto* comment = dynamic_cast<const TagLib::ID3v2::CommentsFrame*>(frame);
        if (comment && comment->description().isEmpty())
            return toQString(comment->text());
    }
    return {};
}

QString artistText(const Tag& tag) {
    for (const char* id : kArtistFrames) {
        if (!tag.frameList(id).isEmpty())
            return firstText(tag, id);
    }
    return {};
}

// TagLib shows a v2.3 TYER (with TDAT and TIME) as TDRC; a TYER left over is read when
// there is no TDRC.
QString yearText(const Tag& tag) {
    if (!tag.frameList("TDRC").isEmpty())
        return firstText(tag, "TDRC");
    return firstText(tag, "TYER");
}

QString genreText(const Tag& tag) {
    const TagLib::ID3v2::FrameList& frames = tag.frameList("TCON");
    return frames.isEmpty() ? QString() : id3v2GenreText(frameValues(frames.front()));
}

Id3v2Record recordFromTag(const Tag& tag) {
    Id3v2Record rec;
    rec.title = firstText(tag, "TIT2");
    rec.artist = artistText(tag);
    rec.album = firstText(tag, "TALB");
    rec.year = yearText(tag);
    rec.comment = commentText(tag);
    rec.track = firstText(tag, "TRCK");
    rec.genre = genreText(tag);
    rec.noLyrics = tag.frameList("USLT").isEmpty() ? 1 : 0;
    rec.noPicture = tag.frameList("APIC").isEmpty() ? 1 : 0;
    rec.noTag = 0;
    return rec;
}

// The bytes of the valid tag at the start of the file, or fewer when the file ends
// inside it. `head` is the file's first bytes: only what lies past it is read.
QByteArray tagBytes(const QString& path, const QByteArray& head, const Id3v2Extent& extent) {
    if (head.size() >= extent.length)
        return head.first(extent.length);
    const RawFile file(path, RawFile::Mode::Read);
    const qint64 end = qMin(extent.length, file.size());
    QByteArray bytes = head;
    if (end > head.size())
        bytes += file.readUpTo(head.size(), end - head.size());
    return bytes;
}

QByteArray headOf(const QString& path) {
    return RawFile(path, RawFile::Mode::Read).readUpTo(0, kHeadRead);
}

// Runs `use` on the parsed tag; false when the file has no tag that can be read.
bool withTag(const QString& path, const QByteArray& head, const std::function<void(Tag&)>& use) {
    const Id3v2Extent extent = locateId3v2Tag(head);
    if (extent.kind != Id3v2Extent::Kind::Valid)
        return false;
    const QByteArray bytes = tagBytes(path, head, extent);
    // A tag that claims more than the file holds is broken; TagLib would read the cut
    // frame's remains as if they were its text.
    if (bytes.size() < extent.length)
        return false;
    Id3v2TagBytes parsed(bytes, Id3v2TagBytes::Frames::Normalised);
    use(parsed.tag());
    return true;
}

} // namespace

Id3v2Record readId3v2Record(const QString& path, const QByteArray& head) {
    // A head too short for a header may just be a short read; the file decides.
    const QByteArray start = head.size() < kId3v2HeaderSize ? headOf(path) : head;
    // Most tags are read without TagLib, straight from the bytes the caller has.
    const Id3v2Extent extent = locateId3v2Tag(start);
    if (extent.kind == Id3v2Extent::Kind::Valid && start.size() >= extent.length) {
        if (std::optional<Id3v2Record> walked =
                walkId3v2Record(QByteArrayView(start).first(extent.length)))
            return *walked;
    }
    Id3v2Record rec = unreadableId3v2Record();
    withTag(path, start, [&](Tag& tag) { rec = recordFromTag(tag); });
    return rec;
}

Id3v2Record id3v2RecordOfTagBytes(const QByteArray& tagBytes) {
    Id3v2TagBytes parsed(tagBytes, Id3v2TagBytes::Frames::Normalised);
    return recordFromTag(parsed.tag());
}

Id3v2Record readId3v2Record(const QString& path) {
    return readId3v2Record(path, headOf(path));
}

QString readId3v2FrameText(const QString& path, const char* id) {
    QString text;
    withTag(path, headOf(path), [&](Tag& tag) { text = firstText(tag, id); });
    return text;
}

QString readId3v2Lyrics(const QString& path) {
    QString lyrics;
    withTag(path, headOf(path), [&](Tag& tag) { lyrics = firstText(tag, "USLT"); });
    return lyrics;
}

std::optional<Id3v2PictureData> readId3v2Picture(const QString& path, int type) {
    std::optional<Id3v2PictureData> found;
    withTag(path, headOf(path), [&](Tag& tag) {
        for (TagLib::ID3v2::Frame* frame : tag.frameList("APIC")) {
            const auto* apic = dynamic_cast<TagLib::ID3v2::AttachedPictureFrame*>(frame);
            if (!apic || (type != kAnyPictureType && int(apic->type()) != type))
                continue;
            const TagLib::ByteVector data = apic->picture();
            found = Id3v2PictureData{QByteArray(data.data(), qsizetype(data.size())),
                                     toQString(apic->mimeType()), int(apic->type()),
                                     toQString(apic->description())};
            return;
        }
    });
    return found;
}
