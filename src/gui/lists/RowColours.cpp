// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/lists/RowColours.h"

QColor RowColours::fromColorRef(quint32 value) {
    return QColor(int(value & 0xff), int((value >> 8) & 0xff), int((value >> 16) & 0xff));
}

quint32 RowColours::toColorRef(const QColor& colour) {
    return quint32(colour.red()) | (quint32(colour.green()) << 8) | (quint32(colour.blue()) << 16);
}

quint32 RowColours::parseHex(const QString& text) {
    const QString trimmed = text.trimmed();
    qsizetype i = trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? 2 : 0;
    quint64 value = 0;
    for (; i < trimmed.size(); ++i) {
        const char16_t c = trimmed[i].unicode();
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            break;
        value = value * 16 + quint64(digit);
        if (value > 0xffffffffULL)
            return 0xffffffffU;
    }
    return quint32(value);
}

RowColours RowColours::of(const ListColors& colors) {
    RowColours out;
    out.evenBackground = fromColorRef(colors.evenBackground.value);
    out.evenText = fromColorRef(colors.evenText.value);
    out.noTagBackground = fromColorRef(colors.noTagBackground.value);
    out.noTagText = fromColorRef(colors.noTagText.value);
    return out;
}
