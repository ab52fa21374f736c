/*
 * Assembles ID3v2.3 tags in memory: the frame builders lay out each body, frame() puts the header
 * before it, and id3v2Tag() joins finished frames and adds padding.
 */
#include "support/TagBytes.h"

#include <QtEndian>

namespace tagbytes {

static QByteArray bigEndian32(quint32 v) {
    QByteArray out(4, '\0');
    qToBigEndian(v, out.data());
    return out;
}

// The size counts the body alone, without the ten header bytes, as a plain 32-bit number. id must
// supply at least four bytes.
static QByteArray frame(const char* id, const QByteArray& body) {
    return QByteArray(id, 4) + bigEndian32(quint32(body.size())) + QByteArray(2, '\0') + body;
}

QByteArray textFrame(const char* id, const QByteArray& text) {
    return frame(id, QByteArray(1, '\0') + text);
}

QByteArray commentFrame(const QByteArray& description, const QByteArray& text) {
    return frame("COMM", QByteArray(1, '\0') + "eng" + description + QByteArray(1, '\0') + text);
}

QByteArray lyricsFrame(const QByteArray& text) {
    return frame("USLT", QByteArray(1, '\0') + "eng" + QByteArray(1, '\0') + text);
}

QByteArray pictureFrame(int type, const QByteArray& mimeType, const QByteArray& data) {
    return frame("APIC", QByteArray(1, '\0') + mimeType + QByteArray(1, '\0') +
                             QByteArray(1, char(type)) + QByteArray(1, '\0') + data);
}

QByteArray id3v2Tag(const QList<QByteArray>& frames, int padding) {
    QByteArray body;
    for (const QByteArray& f : frames)
        body += f;
    body += QByteArray(padding, '\0');
    const quint32 n = quint32(body.size());
    // The explicit length keeps the zero bytes in the literal. The size that follows includes
    // padding but not this header, in seven bits per byte: 300 gives 0, 0, 2, 44.
    QByteArray header("ID3\x03\x00\x00", 6);
    header += char((n >> 21) & 0x7F);
    header += char((n >> 14) & 0x7F);
    header += char((n >> 7) & 0x7F);
    header += char(n & 0x7F);
    return header + body;
}

} // namespace tagbytes
