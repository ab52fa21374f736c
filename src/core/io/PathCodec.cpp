// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/PathCodec.h"

#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>

namespace {

// Added to a byte that cannot be decoded: 0xE9 becomes U+DCE9. ASCII bytes always decode, so the
// units made this way start at U+DC80.
constexpr char16_t kEscapeBase = 0xDC00;
constexpr char16_t kReplacement = 0xFFFD;

// The length of the valid UTF-8 sequence at `p` (at most `left` bytes there) and its code
// point; 0 when the bytes there are no valid sequence (overlong forms, surrogates and code
// points past U+10FFFF included).
int sequenceAt(const unsigned char* p, qsizetype left, char32_t& code) {
    const unsigned char lead = p[0];
    int length = 0;
    char32_t min = 0;
    // C0 and C1 could only begin overlong forms, and F5 to FF code points past U+10FFFF, so none
    // of them is accepted as a lead byte; nor is a continuation byte, 80 to BF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    // Comes before the continuation bytes are looked at, so a sequence cut short by the end of the
    // name is not read past it.
    if (left < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (p[i] & 0x3F);
    }
    // E0 80 AF has the shape of a three-byte sequence but yields 0x2F, below the minimum of 0x800;
    // accepting it would give it the same text as a plain slash. ED A0 80 yields 0xD800, a
    // surrogate, which encodePath could not turn back into those bytes.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

bool isStrictUtf8(const unsigned char* p, qsizetype size) {
    for (qsizetype i = 0; i < size;) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        char32_t code = 0;
        const int length = sequenceAt(p + i, size - i, code);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

// Takes a code point that is no surrogate; encodePath joins or replaces those first. U+20AC takes
// the three-byte branch and gives E2 82 AC.
void appendUtf8(QByteArray& out, char32_t code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

} // namespace

QString decodePath(const QByteArray& bytes) {
    // Viewed as unsigned because char may be signed, and bytes from 0x80 up would then be negative
    // and pass the ASCII test.
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    // Nearly every name is plain ASCII, and nearly every other one valid UTF-8, which Qt
    // decodes faster than a loop here would.
    if (std::all_of(p, p + size, [](unsigned char c) { return c < 0x80; }))
        return QString::fromLatin1(bytes);
    // Qt drops a byte order mark at the start, which is part of a name here.
    if (!bytes.startsWith("\xEF\xBB\xBF") && isStrictUtf8(p, size))
        return QString::fromUtf8(bytes);
    QString text;
    text.reserve(size);
    for (qsizetype i = 0; i < size;) {
        if (p[i] < 0x80) {
            text += QChar(char16_t(p[i++]));
            continue;
        }
        char32_t code = 0;
        const int length = sequenceAt(p + i, size - i, code);
        if (length == 0) {
            // Escapes one byte and resumes at the next, so good text after a bad byte is still
            // decoded: E9 41 gives U+DCE9 and then "A".
            text += QChar(char16_t(kEscapeBase + p[i++]));
            continue;
        }
        // A code point above U+FFFF needs two units: U+1F3B5 becomes D83C DFB5.
        if (QChar::requiresSurrogates(code)) {
            text += QChar(QChar::highSurrogate(code));
            text += QChar(QChar::lowSurrogate(code));
        } else {
            text += QChar(char16_t(code));
        }
        i += length;
    }
    return text;
}

QByteArray encodePath(const QString& path) {
    const char16_t* u = reinterpret_cast<const char16_t*>(path.constData());
    const qsizetype size = path.size();
    if (std::all_of(u, u + size, [](char16_t c) { return c < 0x80; }))
        return path.toLatin1();
    // Without surrogates (escaped bytes, characters beyond the first plane) Qt's encoder
    // gives the same bytes.
    if (std::none_of(u, u + size, [](char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }))
        return path.toUtf8();
    QByteArray out;
    // Enough for the worst case: a single unit gives at most three bytes, and a surrogate pair
    // gives four for its two units.
    out.reserve(size * 3);
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = u[i];
        // The low half of a real pair never arrives here, since the pair branch below skips it. A
        // unit in this range therefore stands alone and goes back to its single byte: U+DCE9 gives
        // E9.
        if (c >= 0xDC80 && c <= 0xDCFF) {
            out += char(c - kEscapeBase);
        } else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < size && u[i + 1] >= 0xDC00 &&
                   u[i + 1] <= 0xDFFF) {
            // Undoes the split made in decodePath: D83C DFB5 gives 0x10000 + 0xF000 + 0x3B5 =
            // 0x1F3B5.
            appendUtf8(out, 0x10000 + ((char32_t(c) - 0xD800) << 10) + (u[i + 1] - 0xDC00));
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, c);
        }
    }
    return out;
}

bool hasEscapedBytes(const QString& path) {
    return std::any_of(path.begin(), path.end(), isEscapedByte);
}

QString displayPath(const QString& path) {
    if (!hasEscapedBytes(path))
        return path;
    QString shown = path;
    std::replace_if(shown.begin(), shown.end(), isEscapedByte, QChar(kReplacement));
    return shown;
}

// Looks at the last name of the path only. When that is no link, the path comes back as given,
// even if a folder above it is one.
QString followedLinkPath(const QString& path) {
    struct stat st {};
    if (::lstat(encodePath(path).constData(), &st) != 0)
        return {};
    return S_ISLNK(st.st_mode) ? resolvedPath(path) : path;
}

QString resolvedPath(const QString& path) {
    // Given no buffer, realpath allocates the result, which must be freed once its bytes have been
    // decoded.
    char* resolved = ::realpath(encodePath(path).constData(), nullptr);
    if (resolved == nullptr)
        return {};
    const QString result = decodePath(QByteArray(resolved));
    std::free(resolved);
    return result;
}
