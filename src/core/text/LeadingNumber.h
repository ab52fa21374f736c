// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>
#include <QtGlobal>
#include <algorithm>
#include <limits>

// The decimal number at the start of a text: leading white space (space, tab, line breaks)
// skipped, an optional sign, digits up to the first other character; 0 when there are
// none. Absurdly long digit runs saturate instead of overflowing.
qint64 leadingNumber(QStringView text);

// The same kept within the int range, as track numbers are used.
inline int leadingInt(QStringView text) {
    constexpr qint64 kMax = std::numeric_limits<int>::max();
    return int(std::clamp(leadingNumber(text), -kMax, kMax));
}
