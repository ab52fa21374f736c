// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/Settings.h"

#include <QColor>
#include <QString>

// The colours of a list's rows: even rows, and rows whose file has no tag of the list's
// version. The settings keep them as Windows colour values (0x00BBGGRR) in hex.
struct RowColours {
    QColor evenBackground{0xe7, 0xf5, 0xff};
    QColor evenText{0, 0, 0};
    QColor noTagBackground{0xe8, 0xe8, 0xe8};
    QColor noTagText{0xaf, 0x63, 0x50};

    // The colours a list's settings give.
    static RowColours of(const ListColors& colors);
    static QColor fromColorRef(quint32 value);
    static quint32 toColorRef(const QColor& colour);
    // Reads a hex value as strtoul with base 16 would: leading hex digits, 0 when none.
    static quint32 parseHex(const QString& text);
};
