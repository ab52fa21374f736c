// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/Settings.h"

#include <QColor>
#include <QString>

class QPalette;

// The colours of a list's rows: even rows, rows whose file has no tag of the list's
// version, and the plain rows drawn without colours (odd rows). The settings keep them as
// Windows colour values (0x00BBGGRR) in hex.
struct RowColours {
    QColor evenBackground{0xe7, 0xf5, 0xff};
    QColor evenText{0, 0, 0};
    QColor noTagBackground{0xe8, 0xe8, 0xe8};
    QColor noTagText{0xaf, 0x63, 0x50};
    QColor plainBackground{Qt::white};
    QColor plainText{Qt::black};

    // The colours a list's settings give under a palette. The default colours suit a light
    // palette and are kept exactly there; under a dark one they are drawn as their dark
    // equivalents (same hue, lightness turned round, the text still readable). Colours the
    // user picked are drawn as picked, and a white background with black text ("Don't Use
    // Colors", and the odd rows) takes the palette's base and text colours.
    static RowColours of(const ListColors& colors, const QPalette& palette);
    // Whether a palette is a dark one: its window colour is darker than mid grey.
    static bool isDark(const QPalette& palette);
    // The WCAG contrast ratio of two colours, from 1 to 21.
    static double contrast(const QColor& a, const QColor& b);

    static QColor fromColorRef(quint32 value);
    static quint32 toColorRef(const QColor& colour);
    // Reads a hex value as strtoul with base 16 would: leading hex digits, 0 when none.
    static quint32 parseHex(const QString& text);
};
