#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Raw ID3v2 tags built byte by byte, so that tests do not only check that TagLib
// reads what TagLib wrote.
namespace fixtures {

enum class Enc : char { Latin1 = 0, Utf16 = 1, Utf16BE = 2, Utf8 = 3 };

// A frame: its identifier (four letters, three for v2.2) and its body.
struct RawFrame {
    QByteArray id;
    QByteArray body;
    quint16 flags = 0;
};

// Text in the given encoding, without terminator; UTF-16 starts with a little-endian BOM.
QByteArray encodeText(const QString& text, Enc enc);
QString decodeText(const QByteArray& bytes, Enc enc);

RawFrame textFrame(const QByteArray& id, const QString& text, Enc enc = Enc::Latin1);
RawFrame commentFrame(const QString& description, const QString& text, Enc enc = Enc::Latin1,
                      const QByteArray& language = "eng");
RawFrame lyricsFrame(const QString& text, Enc enc = Enc::Latin1);
RawFrame pictureFrame(int type, const QByteArray& data, const QByteArray& mime = "image/png",
                      const QString& description = {});

// A whole tag of version 2.`major` (2, 3 or 4) with the frames and zero padding.
QByteArray id3v2Tag(int major, const QList<RawFrame>& frames, int padding = 0);

// The frames of the tag at the start of `file` (v2.3 or v2.4, no unsynchronisation),
// parsed without TagLib; empty when there is no tag.
QList<RawFrame> tagFrames(const QByteArray& file);
QByteArray frameIds(const QByteArray& file); // the identifiers joined by spaces
// The text of a text, comment or lyrics frame body and its encoding byte.
QString frameText(const RawFrame& frame);
Enc frameEncoding(const RawFrame& frame);
// The complete size of the tag at the start of `file` by its header; 0 without one.
qint64 tagLength(const QByteArray& file);

// A JPEG and a PNG signature with a few bytes behind them; not decodable images.
QByteArray fakeJpeg();
QByteArray fakePng();

} // namespace fixtures
