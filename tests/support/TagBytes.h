#pragma once

#include <QByteArray>
#include <QList>

// Raw tag bytes for fixtures, built by hand so that tests do not depend on the code they
// check to make their input.
namespace tagbytes {

// ID3v2.3 frames with Latin-1 text.
QByteArray textFrame(const char* id, const QByteArray& text);
QByteArray commentFrame(const QByteArray& description, const QByteArray& text);
QByteArray lyricsFrame(const QByteArray& text);
QByteArray pictureFrame(int type, const QByteArray& mimeType, const QByteArray& data);

// An ID3v2.3 tag holding the frames followed by `padding` zero bytes.
QByteArray id3v2Tag(const QList<QByteArray>& frames, int padding = 0);

} // namespace tagbytes
