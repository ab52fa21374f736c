// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/mpeg/MpegTexts.h"

#include "core/base/ShortText.h"

#include <charconv>

// Each text is formatted on the stack and made a QString once: a load builds a dozen of
// them per file, and every extra allocation shows in its time.

QString groupedByteCountText(qint64 bytes) {
    char digits[24];
    const int n = int(
        std::to_chars(digits, digits + sizeof digits, static_cast<long long>(bytes)).ptr - digits);
    const int firstDigit = digits[0] == '-' ? 1 : 0;
    char out[48];
    int at = 0;
    for (int i = 0; i < n; ++i) {
        if (i > firstDigit && (n - i) % 3 == 0)
            out[at++] = ',';
        out[at++] = digits[i];
    }
    for (const char c : {' ', 'b', 'y', 't', 'e', 's'})
        out[at++] = c;
    return QString::fromLatin1(out, at);
}

QString playTimeText(qint64 seconds) {
    const long long hours = seconds / 3600;
    const long long minutes = (seconds / 60) % 60;
    const long long rest = seconds % 60;
    ShortText text;
    if (hours > 0)
        text.twoDigits(hours) << ":";
    text.twoDigits(minutes) << ":";
    text.twoDigits(rest);
    return text.toString();
}
