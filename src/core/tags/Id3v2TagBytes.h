// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// Core-internal: TagLib types stay behind forward declarations here.
namespace TagLib {
class String;
namespace ID3v2 {
class Tag;
}
} // namespace TagLib

// An ID3v2 tag parsed by TagLib from the tag's own bytes (header included), without
// touching the file. Only these bytes are visible to TagLib, so nothing behind the
// tag (audio, a second tag) can influence what it reads.
class Id3v2TagBytes {
public:
    enum class Frames {
        // TagLib's view for showing: v2.3 dates and genres normalised to v2.4 forms.
        Normalised,
        // For rewriting: v2.3 frames stay as they are, so that frames TagLib would
        // otherwise convert or drop (TYER, TDAT, TIME, RVAD, ...) survive a rewrite.
        AsStored,
    };

    // Empty bytes give an empty new tag.
    Id3v2TagBytes(const QByteArray& tagBytes, Frames frames);
    ~Id3v2TagBytes();
    Id3v2TagBytes(const Id3v2TagBytes&) = delete;
    Id3v2TagBytes& operator=(const Id3v2TagBytes&) = delete;

    TagLib::ID3v2::Tag& tag();

    // The tag rendered as version 2.`majorVersion` (3 or 4): header and frames, no
    // padding; the header's size field counts the frames only.
    QByteArray render(int majorVersion);

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

QString toQString(const TagLib::String& text);
TagLib::String toTagString(const QString& text);
