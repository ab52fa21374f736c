// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mp3Builder.h"

#include <QStringEncoder>

namespace mp3 {

namespace {

// Assembles MP3 test data as byte arrays. On the audio side a 32-bit header word decides
// everything: frameLength() decodes it through the tables below, frame() allocates that many
// bytes, and the stream builders repeat the frame or patch counts into it. On the tag side text is
// encoded first, then wrapped in frames, and id3v2() joins the frames and makes the tag header
// last, because that header holds the size of the finished body. Id3v2Tag only collects frames
// until bytes() is called.
const int kBitrates[2][3][16] = {
    // MPEG-1: Layer I, II, III
    {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
     {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
     {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0}},
    // MPEG-2 and 2.5
    {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}}};

// Indexed by the header's two version bits: 0 is MPEG-2.5, 2 MPEG-2 and 3 MPEG-1. Row 1 is
// reserved; frameLength() rejects it before dividing by a rate.
const int kRates[4][3] = {
    {11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};

// Keeps the lowest `bytes` bytes, most significant first: 300 in three bytes gives 00 01 2C.
QByteArray bigEndian(uint32_t value, int bytes) {
    QByteArray out;
    for (int i = bytes - 1; i >= 0; --i)
        out += char((value >> (8 * i)) & 0xFF);
    return out;
}

// Overwrites four bytes in place, big-endian; the array must already reach at + 4.
void putAt(QByteArray& out, int at, uint32_t v) {
    out[at] = char(v >> 24);
    out[at + 1] = char(v >> 16);
    out[at + 2] = char(v >> 8);
    out[at + 3] = char(v);
}

// The four header bytes plus the Layer III side information: 4 + 32 or 4 + 17 for MPEG-1, 4 + 17
// or 4 + 9 (mono) for the others.
int xingOffset(uint32_t header) {
    const bool mpeg1 = ((header >> 19) & 3) == 3;
    const bool mono = ((header >> 6) & 3) == 3;
    if (mpeg1)
        return mono ? 21 : 36;
    return mono ? 13 : 21;
}

// Latin-1 when the text fits, otherwise UTF-16.
Enc encodingFor(const QString& text) {
    for (QChar c : text) {
        if (c.unicode() > 0xFF)
            return Enc::Utf16;
    }
    return Enc::Latin1;
}

} // namespace

// The ten bytes in front of an ID3v2 tag's body of `size` bytes.
static QByteArray id3v2Header(int major, bool footer, uint32_t size) {
    QByteArray out("ID3", 3);
    out += char(major);
    out += char(0);
    out += char(footer ? 0x10 : 0);
    // The size counts the body alone, neither these ten bytes nor a footer.
    return out + syncSafe(size);
}

// Layers are stored backwards (Layer III as 1) and the CRC bit is inverted (1 means none). Values
// are not masked, so one out of range spills into its neighbours. The defaults give 0xFFFB9040.
uint32_t FrameShape::header() const {
    return 0xFFE00000u | uint32_t(versionBits) << 19 | uint32_t(4 - layer) << 17 |
           uint32_t(crc ? 0 : 1) << 16 | uint32_t(bitrateIndex) << 12 |
           uint32_t(sampleIndex) << 10 | uint32_t(padding) << 9 | uint32_t(mode) << 6 |
           uint32_t(copyright) << 3 | uint32_t(original) << 2 | uint32_t(emphasis);
}

int frameLength(uint32_t header) {
    const int version = (header >> 19) & 3;
    const int layerBits = (header >> 17) & 3;
    const int bitrateIndex = (header >> 12) & 15;
    const int rateIndex = (header >> 10) & 3;
    // Must come before the lookups: layer bits 0 would become layer 4 and rate index 3 would run
    // past its row.
    if ((header >> 21) != 0x7FF || version == 1 || layerBits == 0 || rateIndex == 3)
        return 0;
    const int layer = 4 - layerBits; // 1, 2 or 3
    const int bitrate = kBitrates[version == 3 ? 0 : 1][layer - 1][bitrateIndex];
    const int rate = kRates[version][rateIndex];
    if (bitrate == 0)
        return 0;
    const int padding = (header >> 9) & 1;
    if (layer == 1)
        return (12 * bitrate * 1000 / rate + padding) * 4;
    // Layer III of MPEG-2 and 2.5 carries half the samples of the others.
    const int samples = (layer == 3 && version != 3) ? 576 : 1152;
    // For 0xFFFB9064: 1152 / 8 * 128 * 1000 / 44100 = 417 after the division drops the fraction.
    // The multiplications come first to keep that precision.
    return samples / 8 * bitrate * 1000 / rate + padding;
}

uint32_t withBitrateIndex(uint32_t header, int index) {
    return (header & ~0xF000u) | (uint32_t(index & 15) << 12);
}

QByteArray frame(uint32_t header) {
    const int length = frameLength(header);
    // An invalid header has length 0; four bytes still leave room for the header word itself.
    QByteArray out(length < 4 ? 4 : length, '\0');
    putAt(out, 0, header);
    return out;
}

QByteArray frames(int count, uint32_t header) {
    const QByteArray one = frame(header);
    QByteArray out;
    out.reserve(one.size() * count);
    for (int i = 0; i < count; ++i)
        out += one;
    return out;
}

QByteArray xingFrame(uint32_t header, uint32_t frameCount, std::optional<uint32_t> byteCount) {
    QByteArray out = frame(header);
    const int at = xingOffset(header);
    // Replaces as many bytes as it writes, so the frame keeps its length. The frame must reach 16
    // bytes past this offset to hold both counts.
    out.replace(at, 4, "Xing");
    putAt(out, at + 4, byteCount ? 0x3 : 0x1); // which counts are present
    putAt(out, at + 8, frameCount);
    if (byteCount)
        putAt(out, at + 12, *byteCount);
    return out;
}

QByteArray vbrStream(int count, uint32_t header) {
    QByteArray body;
    // Since 7 and 9 share no factor, each nine frames in a row use every index from 5 to 13 once:
    // 5, 12, 10, 8, 6 and so on.
    for (int i = 0; i < count; ++i)
        body += frame(withBitrateIndex(header, 5 + (i * 7) % 9));
    // The 0 is a placeholder that still sets the byte-count flag; the next line fills in the
    // total, which includes this frame, while the frame count leaves it out.
    QByteArray first = xingFrame(header, uint32_t(count), 0);
    putAt(first, xingOffset(header) + 12, uint32_t(first.size() + body.size()));
    return first + body;
}

QByteArray id3v1(const V1Tag& tag) {
    QByteArray out(128, '\0');
    auto put = [&out](int at, const QByteArray& bytes, int length) {
        for (int i = 0; i < length && i < bytes.size(); ++i)
            out[at + i] = bytes[i];
    };
    put(0, "TAG", 3);
    put(3, tag.title, 30);
    put(33, tag.artist, 30);
    put(63, tag.album, 30);
    put(93, tag.year, 4);
    // Stops at 28 bytes so that byte 125 stays zero, which marks byte 126 as a track number.
    put(97, tag.comment, 28);
    out[126] = char(tag.track);
    out[127] = char(tag.genre);
    return out;
}

// Bits above the 28th are dropped. 300 becomes 00 00 02 2C, as 300 = 2 * 128 + 44.
QByteArray syncSafe(uint32_t value) {
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = char((value >> (21 - 7 * i)) & 0x7F);
    return out;
}

QByteArray encodeText(const QString& text, Enc enc) {
    switch (enc) {
    case Enc::Latin1:
        return text.toLatin1();
    case Enc::Utf8:
        return text.toUtf8();
    case Enc::Utf16: {
        // The encoder writes no byte-order mark by default, so it is put in front by hand.
        QStringEncoder encoder(QStringEncoder::Utf16LE);
        return QByteArray("\xFF\xFE", 2) + QByteArray(encoder(text));
    }
    case Enc::Utf16BE: {
        QStringEncoder encoder(QStringEncoder::Utf16BE);
        return encoder(text);
    }
    }
    return {};
}

QByteArray textTerminator(Enc enc) {
    return (enc == Enc::Utf16 || enc == Enc::Utf16BE) ? QByteArray(2, '\0') : QByteArray(1, '\0');
}

Id3v2Frame textFrame(const QByteArray& id, const QString& text, Enc enc) {
    return {id, QByteArray(1, char(enc)) + encodeText(text, enc)};
}

Id3v2Frame commentFrame(const QString& description, const QString& text, Enc enc,
                        const QByteArray& language) {
    // Each encodeText() call adds its own byte-order mark in UTF-16, so description and text both
    // carry one.
    return {"COMM", QByteArray(1, char(enc)) + language.left(3) + encodeText(description, enc) +
                        textTerminator(enc) + encodeText(text, enc)};
}

Id3v2Frame lyricsFrame(const QString& text, Enc enc) {
    return {"USLT", QByteArray(1, char(enc)) + "eng" + textTerminator(enc) + encodeText(text, enc)};
}

Id3v2Frame pictureFrame(int type, const QByteArray& data, const QByteArray& mime,
                        const QString& description) {
    return {"APIC",
            QByteArray(1, '\0') + mime + '\0' + char(type) + description.toLatin1() + '\0' + data};
}

QByteArray id3v2(int major, const QList<Id3v2Frame>& frames, int padding) {
    QByteArray body;
    for (const Id3v2Frame& frame : frames) {
        const uint32_t size = uint32_t(frame.body.size());
        if (major == 2) {
            body += frame.id.left(3) + bigEndian(size, 3);
        } else {
            // Version 2.4 sizes are sync-safe, 2.3 sizes plain: a 300-byte body gives 00 00 02 2C
            // or 00 00 01 2C.
            body += frame.id.left(4) + (major == 4 ? syncSafe(size) : bigEndian(size, 4));
            body += bigEndian(frame.flags, 2);
        }
        body += frame.body;
    }
    body += QByteArray(padding, '\0');
    return id3v2Header(major, false, uint32_t(body.size())) + body;
}

Id3v2Tag& Id3v2Tag::add(const Id3v2Frame& frame) {
    m_frames.append(frame);
    return *this;
}

Id3v2Tag& Id3v2Tag::raw(const char* id, const QByteArray& body) {
    return add({id, body});
}

Id3v2Tag& Id3v2Tag::text(const char* id, const QString& value) {
    return add(textFrame(id, value, encodingFor(value)));
}

// The description and the text share the frame's one encoding.
Id3v2Tag& Id3v2Tag::comment(const QString& value, const QString& description) {
    return add(commentFrame(description, value, encodingFor(description + value)));
}

// Laid out as a comment, so that in UTF-16 the empty description keeps its byte-order mark.
Id3v2Tag& Id3v2Tag::lyrics(const QString& value) {
    return add({"USLT", commentFrame({}, value, encodingFor(value)).body});
}

Id3v2Tag& Id3v2Tag::picture(int size, int pictureType, const QByteArray& mime) {
    QByteArray data(size, '\0');
    // A fixed pattern, so the same size gives the same picture; the first two bytes then become
    // the JPEG start marker, whatever the MIME type.
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 131 + 7) & 0xFF);
    if (size >= 2) {
        data[0] = char(0xFF);
        data[1] = char(0xD8);
    }
    return add(pictureFrame(pictureType, data, mime, QStringLiteral("cover")));
}

Id3v2Tag& Id3v2Tag::padding(int bytes) {
    // Replaces an earlier value rather than adding to it.
    m_padding = bytes;
    return *this;
}

QByteArray Id3v2Tag::bytes() const {
    return id3v2(3, m_frames, m_padding);
}

QByteArray emptyId3v2Tag(int bodySize, int major, bool footer) {
    const QByteArray header = id3v2Header(major, footer, uint32_t(bodySize));
    QByteArray tag = header + QByteArray(bodySize, '\0');
    // The footer is the header again with its identifier reversed.
    if (footer)
        tag += "3DI" + header.mid(3);
    return tag;
}

} // namespace mp3
