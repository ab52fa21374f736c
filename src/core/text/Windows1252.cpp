// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/Windows1252.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace windows1252 {

namespace {

// Bytes 0x80 to 0x9F; every other byte is the Unicode character of the same value.
constexpr char16_t kHighBlock[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Values below 0x80 and from 0xA0 to 0xFF are their own byte. The rest are sought in kHighBlock,
// where the index gives the byte: U+20AC at index 0 becomes 0x80, U+0178 at index 31 becomes 0x9F.
char encodeUnit(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    const auto* found = std::find(std::begin(kHighBlock), std::end(kHighBlock), c);
    if (found != std::end(kHighBlock))
        return char(0x80 + (found - std::begin(kHighBlock)));
    return '?';
}

bool isPairAt(const QString& s, qsizetype i) {
    return s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate();
}

QString compose(QStringView text) {
    return text.toString().normalized(QString::NormalizationForm_C);
}

// The index just past the first `limit` characters; a surrogate pair is one character
// (and one byte, a '?'), a lone surrogate too.
qsizetype endOfChars(const QString& s, qsizetype limit) {
    // For a letter, a surrogate pair and two more letters, limit 3 ends at index 4.
    qsizetype i = 0;
    for (qsizetype n = 0; n < limit && i < s.size(); ++n)
        i += isPairAt(s, i) ? 2 : 1;
    return i;
}

} // namespace

QString decode(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char b : bytes) {
        // char may be signed; without the cast, bytes from 0x80 up could compare as negative.
        const auto byte = static_cast<unsigned char>(b);
        *out++ = (byte >= 0x80 && byte <= 0x9F) ? QChar(kHighBlock[byte - 0x80]) : QChar(byte);
    }
    return text;
}

QByteArray encode(QStringView text, qsizetype maxBytes) {
    const QString s = compose(text);
    // Each character takes one byte, so the byte limit serves as a character limit.
    const qsizetype end = endOfChars(s, maxBytes);
    QByteArray bytes;
    bytes.reserve(end);
    for (qsizetype i = 0; i < end; ++i) {
        if (isPairAt(s, i)) {
            bytes.append('?');
            // Skips the low surrogate, so the pair gives one '?'; endOfChars never ends inside a
            // pair.
            ++i;
        } else {
            bytes.append(encodeUnit(s.at(i).unicode()));
        }
    }
    return bytes;
}

QByteArray encode(QStringView text) {
    return encode(text, std::numeric_limits<qsizetype>::max());
}

// Shares compose and endOfChars with encode, so the text kept is what encode would write under the
// same limit.
QString cutToBytes(QStringView text, qsizetype maxBytes) {
    const QString s = compose(text);
    return s.left(endOfChars(s, maxBytes));
}

} // namespace windows1252
