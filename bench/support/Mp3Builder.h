// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

// Builds MP3 file bytes for tests, benchmarks and fuzzing seeds: MPEG audio frames of every
// version and layer (with a Xing header for VBR files), ID3v1.1 tags, and ID3v2 tags of any
// version from frames in any text encoding.
namespace mp3 {

// Header words of common frames (MPEG-1 Layer III, 44100 Hz, no CRC).
inline constexpr uint32_t kCbr128Stereo = 0xFFFB9064u; // 128 kbps, joint stereo: 417 bytes
inline constexpr uint32_t kCbr128Mono = 0xFFFB90C4u;   // 128 kbps, mono
inline constexpr uint32_t kMpeg2Cbr64 = 0xFFF38064u;   // MPEG-2, 22050 Hz, 64 kbps

// A header of any version and layer, field by field. The fields follow the order of their
// bits, so `FrameShape{2, 3, 8, 0}` reads: MPEG-2, Layer III, bitrate index 8, first rate.
struct FrameShape {
    int versionBits = 3; // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
    int layer = 3;       // 1, 2 or 3
    int bitrateIndex = 9;
    int sampleIndex = 0;
    bool padding = false;
    int mode = 1; // 0 stereo, 1 joint stereo, 2 dual channel, 3 mono
    bool crc = false;
    bool copyright = false;
    bool original = false;
    int emphasis = 0;

    uint32_t header() const;
};

// The length in bytes of the frame a header announces, as the MPEG standard gives it; 0
// for a header that is not valid.
int frameLength(uint32_t header);
// The header with another bitrate index (1..14).
uint32_t withBitrateIndex(uint32_t header, int index);

// One frame: the header, then zero bytes up to the frame length.
QByteArray frame(uint32_t header);
// count frames of the same header.
QByteArray frames(int count, uint32_t header = kCbr128Stereo);
// A first frame carrying a Xing header that announces frameCount frames and, when given,
// byteCount bytes, placed where decoders look for it for the header's version and channel
// mode.
QByteArray xingFrame(uint32_t header, uint32_t frameCount,
                     std::optional<uint32_t> byteCount = std::nullopt);
// A VBR stream: a Xing frame followed by count frames whose bitrates vary.
QByteArray vbrStream(int count, uint32_t header = kCbr128Stereo);

struct V1Tag {
    // Raw bytes (Windows-1252), cut to the field sizes. Each has an initializer so that
    // callers can name only the fields they set ({.title = "Song"}) without warnings.
    QByteArray title = {};
    QByteArray artist = {};
    QByteArray album = {};
    QByteArray year = {};
    QByteArray comment = {};
    int track = 0;
    int genre = 12;
};
// The 128-byte ID3v1.1 tag.
QByteArray id3v1(const V1Tag& tag);

// The text encodings of ID3v2 frames, by the byte that names them.
enum class Enc : char { Latin1 = 0, Utf16 = 1, Utf16BE = 2, Utf8 = 3 };

// An ID3v2 frame: its identifier (four letters, three for v2.2), its body and its flags
// (v2.3 and v2.4 only).
struct Id3v2Frame {
    QByteArray id;
    QByteArray body;
    uint16_t flags = 0;
};

// Text in the given encoding, without terminator; UTF-16 starts with a little-endian BOM.
QByteArray encodeText(const QString& text, Enc enc);
// The zero bytes that end a text in the given encoding.
QByteArray textTerminator(Enc enc);

Id3v2Frame textFrame(const QByteArray& id, const QString& text, Enc enc = Enc::Latin1);
Id3v2Frame commentFrame(const QString& description, const QString& text, Enc enc = Enc::Latin1,
                        const QByteArray& language = "eng");
// English lyrics without a description (and so without a byte-order mark for it).
Id3v2Frame lyricsFrame(const QString& text, Enc enc = Enc::Latin1);
Id3v2Frame pictureFrame(int type, const QByteArray& data, const QByteArray& mime = "image/png",
                        const QString& description = {});

// A whole ID3v2 tag of version 2.major (2, 3 or 4): the ten-byte header, the frames and
// padding zero bytes.
QByteArray id3v2(int major, const QList<Id3v2Frame>& frames, int padding = 0);

// An ID3v2 tag of version 2.major that holds no frame, only bodySize bytes of padding;
// with the footer of version 4 when asked.
QByteArray emptyId3v2Tag(int bodySize, int major = 3, bool footer = false);

// An ID3v2.3 tag, built frame by frame; each text is Latin-1 when it fits, otherwise UTF-16.
class Id3v2Tag {
public:
    // A text frame (TIT2, TPE1, ...).
    Id3v2Tag& text(const char* id, const QString& value);
    Id3v2Tag& comment(const QString& value, const QString& description = {});
    Id3v2Tag& lyrics(const QString& value);
    // An attached picture of the given type with size bytes of data.
    Id3v2Tag& picture(int size, int pictureType = 3, const QByteArray& mime = "image/jpeg");
    // Any frame with its raw body.
    Id3v2Tag& raw(const char* id, const QByteArray& body);
    Id3v2Tag& padding(int bytes);

    // The whole tag: the ten-byte header, the frames, the padding.
    QByteArray bytes() const;

private:
    Id3v2Tag& add(const Id3v2Frame& frame);

    QList<Id3v2Frame> m_frames;
    int m_padding = 0;
};

// Four bytes of a 28-bit number, seven bits per byte.
QByteArray syncSafe(uint32_t value);

} // namespace mp3
