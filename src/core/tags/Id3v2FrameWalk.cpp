// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/Id3v2FrameWalk.h"

#include "core/tags/Id3v2Header.h"
#include "core/tags/Id3v2TagBytes.h"
#include "core/tags/Id3v2Texts.h"

#include <QStringDecoder>
#include <QStringList>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <taglib/id3v1genres.h>

namespace {

using Bytes = QByteArrayView;

// A frame id as one number, so that finding it among the known ids costs a few integer
// compares rather than a string compare for each.
constexpr quint32 frameCode(const char* id) {
    return quint32(quint8(id[0])) << 24 | quint32(quint8(id[1])) << 16 |
           quint32(quint8(id[2])) << 8 | quint32(quint8(id[3]));
}

template <size_t N> constexpr std::array<quint32, N> frameCodes(const char* const (&ids)[N]) {
    std::array<quint32, N> codes{};
    for (size_t i = 0; i < N; ++i)
        codes[i] = frameCode(ids[i]);
    return codes;
}

// Frames whose reading TagLib leaves alone; a tag holding any other frame is left to
// TagLib, which may convert, merge or drop it.
constexpr auto kCommonFrames = frameCodes(
    {"APIC", "COMM", "GEOB", "MCDI", "PCNT", "POPM", "PRIV", "TALB", "TBPM", "TCMP", "TCOM",
     "TCON", "TCOP", "TENC", "TEXT", "TFLT", "TIT1", "TIT2", "TIT3", "TKEY", "TLAN", "TLEN",
     "TMED", "TOAL", "TOPE", "TOLY", "TOWN", "TPE1", "TPE2", "TPE3", "TPE4", "TPOS", "TPUB",
     "TRCK", "TRSN", "TRSO", "TSO2", "TSOA", "TSOP", "TSOT", "TSRC", "TSSE", "TXXX", "UFID",
     "USLT", "WCOM", "WCOP", "WOAF", "WOAR", "WOAS", "WORS", "WPAY", "WPUB", "WXXX"});
constexpr auto kVersion4Frames =
    frameCodes({"TDEN", "TDOR", "TDRC", "TDRL", "TDTG", "TIPL", "TMCL", "TMOO", "TPRO", "TSST"});

bool listed(quint32 id, const auto& codes) {
    return std::find(codes.begin(), codes.end(), id) != codes.end();
}

bool isFrameId(Bytes id) {
    return id.size() == 4 && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

quint32 plainSize(Bytes b) {
    return quint32(quint8(b[0])) << 24 | quint32(quint8(b[1])) << 16 | quint32(quint8(b[2])) << 8 |
           quint32(quint8(b[3]));
}

std::optional<quint32> syncSafeSize(Bytes b) {
    quint32 size = 0;
    for (const char c : b) {
        if (quint8(c) & 0x80)
            return std::nullopt;
        size = size << 7 | quint8(c);
    }
    return size;
}

enum class Encoding { Latin1, Utf16, Utf16BE, Utf8 };

// The zero bytes between values, searched at the encoding's alignment.
qsizetype delimiterAt(Bytes text, qsizetype from, Encoding enc) {
    const qsizetype width = enc == Encoding::Utf16 || enc == Encoding::Utf16BE ? 2 : 1;
    for (qsizetype at = from; at + width <= text.size(); at += width) {
        if (text[at] == 0 && (width == 1 || text[at + 1] == 0))
            return at;
    }
    return -1;
}

// A frame's values are mostly one or two: kept on the stack.
using Pieces = QVarLengthArray<Bytes, 4>;

// Splits at the delimiter: pieces as TagLib's list split gives them, with no piece
// after a trailing delimiter, and at most `max` pieces (0: no limit).
Pieces splitValues(Bytes text, Encoding enc, int max = 0) {
    const qsizetype width = enc == Encoding::Utf16 || enc == Encoding::Utf16BE ? 2 : 1;
    Pieces pieces;
    qsizetype previous = 0;
    for (qsizetype at = delimiterAt(text, 0, enc);
         at != -1 && (max == 0 || max > pieces.size() + 1);
         at = delimiterAt(text, at + width, enc)) {
        pieces.append(text.sliced(previous, at - previous));
        previous = at + width;
    }
    if (previous < text.size())
        pieces.append(text.sliced(previous));
    return pieces;
}

bool hasSurrogate(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); });
}

// One value as TagLib decodes it: cut at its first null character. None where the bytes
// are anything but plain text.
std::optional<QString> decodeValue(Bytes value, Encoding enc) {
    QString text;
    switch (enc) {
    case Encoding::Latin1:
        text = QString::fromLatin1(value);
        break;
    case Encoding::Utf8: {
        if (value.startsWith("\xEF\xBB\xBF"))
            return std::nullopt;
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = decoder.decode(value);
        if (decoder.hasError())
            return std::nullopt;
        break;
    }
    case Encoding::Utf16:
    case Encoding::Utf16BE: {
        if (value.isEmpty())
            return QString();
        if (value.size() % 2 != 0)
            return std::nullopt;
        bool bigEndian = enc == Encoding::Utf16BE;
        const quint16 first = quint16(quint8(value[0])) << 8 | quint8(value[1]);
        if (enc == Encoding::Utf16) {
            if (first != 0xFEFF && first != 0xFFFE)
                return std::nullopt;
            bigEndian = first == 0xFEFF;
            value = value.sliced(2);
        } else if (first == 0xFEFF || first == 0xFFFE) {
            return std::nullopt;
        }
        text.resize(value.size() / 2);
        QChar* to = text.data();
        for (qsizetype i = 0; i + 1 < value.size(); i += 2) {
            const quint8 a = quint8(value[i]), b = quint8(value[i + 1]);
            *to++ = QChar(bigEndian ? quint16(a << 8 | b) : quint16(b << 8 | a));
        }
        break;
    }
    }
    const qsizetype null = text.indexOf(QChar(0));
    if (null >= 0)
        text.truncate(null);
    if (hasSurrogate(text))
        return std::nullopt;
    return text;
}

std::optional<Encoding> encodingOf(char byte) {
    if (quint8(byte) > 3)
        return std::nullopt;
    return Encoding(quint8(byte));
}

// The values of a text frame, as TagLib's text frame reads them.
std::optional<QStringList> textValues(Bytes body) {
    if (body.size() < 2)
        return QStringList();
    const std::optional<Encoding> enc = encodingOf(body[0]);
    if (!enc)
        return std::nullopt;
    const int width = *enc == Encoding::Utf16 || *enc == Encoding::Utf16BE ? 2 : 1;
    // Trailing zero bytes go, then the length is rounded up to whole characters.
    qsizetype length = body.size() - 1;
    while (length > 0 && body[length] == 0)
        --length;
    while (length % width != 0)
        ++length;
    const Pieces pieces = splitValues(body.sliced(1, qMin(length, body.size() - 1)), *enc);
    if (*enc == Encoding::Utf16 && pieces.size() > 1)
        return std::nullopt; // later values may lean on the first one's byte order mark
    QStringList values;
    for (const Bytes piece : pieces) {
        if (piece.isEmpty())
            continue;
        const std::optional<QString> value = decodeValue(piece, *enc);
        if (!value)
            return std::nullopt;
        values.append(*value);
    }
    return values;
}

struct Comment {
    QString description;
    QString text;
};

std::optional<Comment> commentOf(Bytes body) {
    if (body.size() < 5)
        return Comment{};
    const std::optional<Encoding> enc = encodingOf(body[0]);
    if (!enc)
        return std::nullopt;
    const Pieces pieces = splitValues(body.sliced(4), *enc, 2);
    if (pieces.size() != 2)
        return Comment{};
    const std::optional<QString> description = decodeValue(pieces[0], *enc);
    const std::optional<QString> text = decodeValue(pieces[1], *enc);
    if (!description || !text)
        return std::nullopt;
    return Comment{*description, *text};
}

// TagLib's name for an ID3v1 genre number, kept once: building it anew costs a
// conversion and two allocations for every tag that has a genre.
const QString& tagLibGenreName(int n) {
    static const std::array<QString, 256> names = [] {
        std::array<QString, 256> table;
        for (int i = 0; i < 256; ++i)
            table[size_t(i)] = toQString(TagLib::ID3v1::genre(i));
        return table;
    }();
    return names[size_t(n)];
}

// A genre value "(n)text" as TagLib splits it while reading: the number, unless the text
// is that number's name, then the text. None where its reading is less plain than that.
std::optional<QStringList> genreReference(const QString& value) {
    const qsizetype end = value.indexOf(QLatin1Char(')'));
    const QStringView number = QStringView(value).sliced(1, end - 1);
    const QString text = value.sliced(end + 1);
    if (number.isEmpty() || number.size() > 3 ||
        !std::all_of(number.begin(), number.end(),
                     [](QChar c) { return c >= u'0' && c <= u'9'; }) ||
        text.contains(QLatin1Char('(')))
        return std::nullopt;
    QStringList pieces;
    const int n = number.toInt();
    if (n <= 255 && tagLibGenreName(n) != text)
        pieces.append(number.toString());
    if (!text.isEmpty())
        pieces.append(text);
    return pieces;
}

// The genre frame's values as TagLib gives them.
std::optional<QStringList> genreValues(const QStringList& values) {
    QStringList read;
    for (const QString& value : values) {
        if (!value.startsWith(QLatin1Char('(')) || value.indexOf(QLatin1Char(')')) <= 0) {
            read.append(value);
            continue;
        }
        const std::optional<QStringList> pieces = genreReference(value);
        if (!pieces)
            return std::nullopt;
        read.append(*pieces);
    }
    if (read.isEmpty() && !values.isEmpty())
        return std::nullopt;
    return read;
}

// What the record needs of the frames, in tag order.
struct Found {
    std::optional<QStringList> title, album, year, track, genre;
    std::array<std::optional<QStringList>, 4> artists; // TPE1, TPE2, TPE3, TCOM
    std::optional<QString> comment;
    bool lyrics = false;
    bool picture = false;
};

// Takes the first frame of its kind only; false when its text is not plain.
bool takeFirst(std::optional<QStringList>& slot, Bytes body) {
    if (slot)
        return true;
    slot = textValues(body);
    return slot.has_value();
}

bool takeFrame(Found& found, quint32 id, Bytes body) {
    switch (id) {
    case frameCode("TIT2"):
        return takeFirst(found.title, body);
    case frameCode("TALB"):
        return takeFirst(found.album, body);
    case frameCode("TDRC"):
    case frameCode("TYER"):
        return takeFirst(found.year, body);
    case frameCode("TRCK"):
        return takeFirst(found.track, body);
    case frameCode("TPE1"):
        return takeFirst(found.artists[0], body);
    case frameCode("TPE2"):
        return takeFirst(found.artists[1], body);
    case frameCode("TPE3"):
        return takeFirst(found.artists[2], body);
    case frameCode("TCOM"):
        return takeFirst(found.artists[3], body);
    case frameCode("TCON"): {
        if (found.genre)
            return true;
        const std::optional<QStringList> values = textValues(body);
        if (!values)
            return false;
        found.genre = genreValues(*values);
        return found.genre.has_value();
    }
    case frameCode("COMM"): {
        if (found.comment)
            return true;
        const std::optional<Comment> comment = commentOf(body);
        if (!comment)
            return false;
        if (comment->description.isEmpty())
            found.comment = comment->text;
        return true;
    }
    case frameCode("USLT"):
        found.lyrics = true;
        return true;
    case frameCode("APIC"):
        found.picture = true;
        return true;
    default:
        return true;
    }
}

Id3v2Record recordOf(const Found& found) {
    const auto text = [](const std::optional<QStringList>& values) {
        return values ? joinFrameValues(*values) : QString();
    };
    Id3v2Record rec;
    rec.title = text(found.title);
    for (const std::optional<QStringList>& artist : found.artists) {
        if (artist) {
            rec.artist = text(artist);
            break;
        }
    }
    rec.album = text(found.album);
    rec.year = text(found.year);
    rec.comment = found.comment.value_or(QString());
    rec.track = text(found.track);
    rec.genre = found.genre ? id3v2GenreText(*found.genre) : QString();
    rec.noLyrics = found.lyrics ? 0 : 1;
    rec.noPicture = found.picture ? 0 : 1;
    rec.noTag = 0;
    return rec;
}

// The frame's size; none where TagLib could take another one (v2.4 sizes written as
// plain numbers by some programs, which TagLib guesses at).
std::optional<quint32> frameSize(Bytes frames, qsizetype at, int major) {
    const Bytes field = frames.sliced(at + 4, 4);
    if (major == 3)
        return plainSize(field);
    const std::optional<quint32> size = syncSafeSize(field);
    if (!size)
        return std::nullopt;
    if (*size > 127) {
        const qsizetype rest = frames.size() - at;
        const qsizetype next = kId3v2HeaderSize + qsizetype(*size);
        const qsizetype plainNext = kId3v2HeaderSize + qsizetype(plainSize(field));
        const bool nextIsFrame = next + 4 <= rest && isFrameId(frames.sliced(at + next, 4));
        if (!nextIsFrame && plainNext + 4 <= rest && isFrameId(frames.sliced(at + plainNext, 4)))
            return std::nullopt;
    }
    return size;
}

} // namespace

std::optional<Id3v2Record> walkId3v2Record(QByteArrayView tag) {
    const Id3v2Extent extent =
        locateId3v2Tag(tag.first(qMin(tag.size(), kId3v2HeaderSize)).toByteArray());
    if (extent.kind != Id3v2Extent::Kind::Valid || tag.size() < extent.length ||
        (extent.majorVersion != 3 && extent.majorVersion != 4) || tag[5] != 0)
        return std::nullopt;
    const int major = extent.majorVersion;
    const Bytes frames = tag.sliced(kId3v2HeaderSize, extent.length - kId3v2HeaderSize);
    Found found;
    qsizetype at = 0;
    while (at < frames.size() - kId3v2HeaderSize) {
        if (frames[at] == 0)
            break; // padding
        const Bytes idBytes = frames.sliced(at, 4);
        if (!isFrameId(idBytes) || frames[at + 8] != 0 || frames[at + 9] != 0)
            return std::nullopt;
        const quint32 id = frameCode(idBytes.data());
        const bool known = listed(id, kCommonFrames) ||
                           (major == 4 ? listed(id, kVersion4Frames) : id == frameCode("TYER"));
        if (!known)
            return std::nullopt;
        const std::optional<quint32> size = frameSize(frames, at, major);
        if (!size || *size == 0 || qsizetype(*size) > frames.size() - at - kId3v2HeaderSize)
            return std::nullopt;
        if (!takeFrame(found, id, frames.sliced(at + kId3v2HeaderSize, *size)))
            return std::nullopt;
        at += kId3v2HeaderSize + qsizetype(*size);
    }
    return recordOf(found);
}
