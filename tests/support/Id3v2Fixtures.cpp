// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Id3v2Fixtures.h"

#include <QStringDecoder>

namespace fixtures {

namespace {

// Walks ID3v2 tags byte by byte. tagFrames bounds its walk by tagLength and cuts out the frames;
// frameText takes one of them, skips what stands before the text and has decodeText turn the rest
// into a string. The number readers do not check their positions, so a caller has to make sure
// that the bytes exist.
quint32 readBigEndian(const QByteArray& bytes, qsizetype pos, int count) {
    quint32 value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | quint8(bytes[pos + i]);
    return value;
}

// Each byte gives its low seven bits, so 00 00 02 01 reads as 2 * 128 + 1 = 257.
quint32 readSyncsafe(const QByteArray& bytes, qsizetype pos) {
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 7) | (quint8(bytes[pos + i]) & 0x7F);
    return value;
}

// The text up to its first terminator; a byte-order mark decides the order of UTF-16.
QString decodeText(const QByteArray& bytes, Enc enc) {
    QByteArray raw = bytes;
    switch (enc) {
    case Enc::Latin1:
        return QString::fromLatin1(raw).section(QChar(0), 0, 0);
    case Enc::Utf8:
        return QString::fromUtf8(raw).section(QChar(0), 0, 0);
    case Enc::Utf16:
    case Enc::Utf16BE: {
        auto order = enc == Enc::Utf16BE ? QStringDecoder::Utf16BE : QStringDecoder::Utf16LE;
        // A mark overrides the order the encoding byte implies and is cut off before decoding.
        // Without one, Utf16 is read as little-endian.
        if (raw.startsWith("\xFE\xFF")) {
            order = QStringDecoder::Utf16BE;
            raw.remove(0, 2);
        } else if (raw.startsWith("\xFF\xFE")) {
            raw.remove(0, 2);
        }
        QStringDecoder decoder(order);
        return QString(decoder(raw)).section(QChar(0), 0, 0);
    }
    }
    return {};
}

} // namespace

qint64 tagLength(const QByteArray& file) {
    if (!file.startsWith("ID3") || file.size() < 10)
        return 0;
    // The flag counts as a footer only in version 2.4. The size field covers neither header nor
    // footer, so a field of 257 with a footer gives 277.
    const bool footer = file[3] == 4 && (file[5] & 0x10);
    return 10 + readSyncsafe(file, 6) + (footer ? 10 : 0);
}

QByteArray withDeclaredLength(QByteArray file, qint64 length) {
    // The field leaves out the ten header bytes: a length of 1034 is stored as 1024.
    file.replace(6, 4, mp3::syncSafe(uint32_t(length - 10)));
    return file;
}

QList<RawFrame> tagFrames(const QByteArray& file) {
    QList<RawFrame> frames;
    // The header may declare more than the file holds; the shorter of the two ends the walk.
    const qint64 end = qMin<qint64>(tagLength(file), file.size());
    const int major = end > 0 ? file[3] : 0;
    qsizetype pos = 10;
    // A zero where an identifier would begin is padding, so the frames are over.
    while (pos + 10 <= end && file[pos] != '\0') {
        // Version 2.4 sizes are syncsafe, older ones plain: 00 00 02 01 is 257 in the former and
        // 513 in the latter.
        const quint32 size =
            major == 4 ? readSyncsafe(file, pos + 4) : readBigEndian(file, pos + 4, 4);
        // A frame reaching past the end stops the walk; those before it are kept.
        if (pos + 10 + qint64(size) > end)
            break;
        frames.append(
            {file.mid(pos, 4), file.mid(pos + 10, size), quint16(readBigEndian(file, pos + 8, 2))});
        pos += 10 + size;
    }
    return frames;
}

QByteArray frameIds(const QByteArray& file) {
    QList<QByteArray> ids;
    for (const RawFrame& frame : tagFrames(file))
        ids.append(frame.id);
    return ids.join(' ');
}

Enc frameEncoding(const RawFrame& frame) {
    return frame.body.isEmpty() ? Enc::Latin1 : Enc(frame.body[0]);
}

QString frameText(const RawFrame& frame) {
    const Enc enc = frameEncoding(frame);
    QByteArray rest = frame.body.mid(1);
    if (frame.id == "COMM" || frame.id == "USLT") {
        // The three-byte language code comes before the description.
        rest.remove(0, 3);
        // Skip the description and its terminator.
        const QByteArray term = mp3::textTerminator(enc);
        qsizetype i = 0;
        if (term.size() == 2) {
            // Steps by whole UTF-16 units: in 61 00 00 01 the two zeros belong to different
            // characters and are no terminator.
            while (i + 1 < rest.size() && !(rest[i] == '\0' && rest[i + 1] == '\0'))
                i += 2;
        } else {
            while (i < rest.size() && rest[i] != '\0')
                ++i;
        }
        rest.remove(0, i + term.size());
    }
    return decodeText(rest, enc);
}

QByteArray fakeJpeg() {
    // The length is given because the literal contains zero bytes, where a plain C string would
    // end.
    return QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11) + QByteArray(40, 'j');
}
QByteArray fakePng() {
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + QByteArray(40, 'p');
}

} // namespace fixtures
