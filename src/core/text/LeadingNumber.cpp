// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/LeadingNumber.h"

// One index moves forward through blanks, sign and digits, so "3/12" gives 3.
qint64 leadingNumber(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r')))
        ++i;
    bool negative = false;
    // Only one sign is taken: "+-5" gives 0.
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    // Once at kMax, the value stays there for every further digit.
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        const int digit = text[i].unicode() - u'0';
        // Saturates instead of overflowing on absurdly long digit runs.
        value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
    }
    // Cannot overflow, as value lies between 0 and kMax.
    return negative ? -value : value;
}
