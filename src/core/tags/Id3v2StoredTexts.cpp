// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/Id3v2StoredTexts.h"

#include "core/io/RawFile.h"
#include "core/tags/Id3v2Header.h"
#include "core/tags/Id3v2TagBytes.h"

#include <QHash>
#include <taglib/commentsframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/textidentificationframe.h>
#include <taglib/unsynchronizedlyricsframe.h>

namespace {

// Collects the texts of a tag in one pass over its parsed frames. The head of the file tells how
// long the tag is, the tag's bytes go through TagLib without its usual conversions, and each
// comment, lyrics or text frame becomes one entry with its encoding number. Frames of other kinds
// are passed over.
constexpr qint64 kFirstRead = 16 * 1024;

// A Latin-1 value keeps its bytes as characters of the same number; TagLib reads them so.
QString valueText(const TagLib::String& value, TagLib::String::Type encoding) {
    if (encoding != TagLib::String::Latin1)
        return toQString(value);
    // Byte 0xE9 comes out as U+00E9 whatever code page it was meant in, so the stored bytes can be
    // recovered from the characters.
    const std::string bytes = value.to8Bit(false);
    return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
}

} // namespace

QList<Id3v2StoredText> readId3v2StoredTexts(const QString& path) {
    const RawFile file(path, RawFile::Mode::Read);
    const QByteArray head = file.readUpTo(0, kFirstRead);
    const Id3v2Extent extent = locateId3v2Tag(head);
    if (extent.kind != Id3v2Extent::Kind::Valid)
        return {};
    // A tag longer than the first read is read again from offset 0, header included, as the parser
    // needs it in one piece.
    const QByteArray bytes =
        extent.length <= head.size() ? head.first(extent.length) : file.readUpTo(0, extent.length);
    // AsStored keeps v2.3 frames under their own ids and genres as written. The frames belong to
    // this object, so the loop copies what it needs out of them.
    Id3v2TagBytes parsed(bytes, Id3v2TagBytes::Frames::AsStored);
    QList<Id3v2StoredText> texts;
    QHash<QByteArray, int> seen;
    for (TagLib::ID3v2::Frame* frame : parsed.tag().frameList()) {
        const QByteArray id(frame->frameID().data(), qsizetype(frame->frameID().size()));
        // Counted before the frame's kind is known: a frame skipped below still uses up a number,
        // so the second TIT2 is 1 in any case.
        const int occurrence = seen[id]++;
        Id3v2StoredText text{id, occurrence, 0, {}, {}};
        if (auto* comment = dynamic_cast<TagLib::ID3v2::CommentsFrame*>(frame)) {
            text.encoding = int(comment->textEncoding());
            text.description = toQString(comment->description());
            text.values = {valueText(comment->text(), comment->textEncoding())};
        } else if (auto* lyrics = dynamic_cast<TagLib::ID3v2::UnsynchronizedLyricsFrame*>(frame)) {
            text.encoding = int(lyrics->textEncoding());
            text.description = toQString(lyrics->description());
            text.values = {valueText(lyrics->text(), lyrics->textEncoding())};
        } else if (auto* plain = dynamic_cast<TagLib::ID3v2::TextIdentificationFrame*>(frame);
                   plain && id.startsWith('T') && id != "TXXX") {
            // TXXX is excluded by id because its TagLib class derives from the plain text frame,
            // so the cast alone would let it in.
            text.encoding = int(plain->textEncoding());
            for (const TagLib::String& value : plain->fieldList())
                text.values.append(valueText(value, plain->textEncoding()));
        } else {
            continue;
        }
        texts.append(text);
    }
    return texts;
}
