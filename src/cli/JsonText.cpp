// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/JsonText.h"

namespace {

char hexDigit(unsigned value) {
    return "0123456789abcdef"[value & 0xF];
}

void appendUnicodeEscape(QByteArray& out, char16_t unit) {
    const char escape[] = {
        '\\',           'u', hexDigit(unit >> 12), hexDigit(unit >> 8), hexDigit(unit >> 4),
        hexDigit(unit), '\0'};
    out.append(escape, 6);
}

} // namespace

void appendJsonString(QByteArray& out, QStringView text) {
    // Room for the text and its two quotes; escapes and non-ASCII text need more and let the array
    // grow.
    out.reserve(out.size() + text.size() + 2);
    out.append('"');
    const char16_t* units = text.utf16();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t u = units[i];
        if (u < 0x80) {
            switch (u) {
            case u'"':
                out.append("\\\"", 2);
                break;
            case u'\\':
                out.append("\\\\", 2);
                break;
            case u'\b':
                out.append("\\b", 2);
                break;
            case u'\f':
                out.append("\\f", 2);
                break;
            case u'\n':
                out.append("\\n", 2);
                break;
            case u'\r':
                out.append("\\r", 2);
                break;
            case u'\t':
                out.append("\\t", 2);
                break;
            default:
                if (u < 0x20)
                    appendUnicodeEscape(out, u);
                else
                    out.append(char(u));
            }
        } else if (u < 0x800) {
            // U+00E9 gives the bytes C3 A9.
            out.append(char(0xC0 | (u >> 6)));
            out.append(char(0x80 | (u & 0x3F)));
        } else if (u < 0xD800 || u > 0xDFFF) {
            out.append(char(0xE0 | (u >> 12)));
            out.append(char(0x80 | ((u >> 6) & 0x3F)));
            out.append(char(0x80 | (u & 0x3F)));
        } else if (u < 0xDC00 && i + 1 < size && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            // ++i also takes the second half, so the loop does not see it again. 0xD83D 0xDE00
            // gives 0x10000 + 0xF400 + 0x200 = 0x1F600, written as F0 9F 98 80.
            const char32_t c = 0x10000 + ((char32_t(u) - 0xD800) << 10) + (units[++i] - 0xDC00);
            out.append(char(0xF0 | (c >> 18)));
            out.append(char(0x80 | ((c >> 12) & 0x3F)));
            out.append(char(0x80 | ((c >> 6) & 0x3F)));
            out.append(char(0x80 | (c & 0x3F)));
        } else {
            appendUnicodeEscape(out, u); // a surrogate without its other half
        }
    }
    out.append('"');
}
