// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliText.h"

#include "core/io/PathCodec.h"

#include <algorithm>

namespace {

// Replaces control characters below 0x20, 0x7F and the path codec's escaped bytes with backslash
// forms, and returns text that has none of them unchanged.
bool needsEscape(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7F || isEscapedByte(c);
}

QString escapeOf(QChar c) {
    switch (c.unicode()) {
    case u'\t':
        return QStringLiteral("\\t");
    case u'\n':
        return QStringLiteral("\\n");
    case u'\r':
        return QStringLiteral("\\r");
    default:
        break;
    }
    // An escaped byte is shown by its real value, not by the character holding it. Padding gives
    // two digits, so 0x07 becomes \x07.
    const int byte = isEscapedByte(c) ? escapedByte(c) : c.unicode();
    return QStringLiteral("\\x") + QString::number(byte, 16).rightJustified(2, u'0').toUpper();
}

} // namespace

QString cliPathText(const QString& text) {
    if (std::none_of(text.begin(), text.end(), needsEscape))
        return text;
    QString shown;
    shown.reserve(text.size() + 8);
    for (QChar c : text)
        shown += needsEscape(c) ? escapeOf(c) : QString(c);
    return shown;
}
