// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/lists/RowColours.h"

#include <QPalette>
#include <algorithm>
#include <cmath>

// Works out the colours a list's rows are drawn in from the stored settings and the current
// palette. of() hands each background and text pair to resolve(), which unpacks the 0x00BBGGRR
// numbers, keeps them under a light palette and turns default ones round under a dark one, with
// contrast() telling whether a pair still reads. The functions share no state, so they can be
// called in any order.
QColor RowColours::fromColorRef(quint32 value) {
    return QColor(int(value & 0xff), int((value >> 8) & 0xff), int((value >> 16) & 0xff));
}

// Red goes into the lowest byte, so the colour e7 f5 ff (red, green, blue) becomes 0xfff5e7. Alpha
// is dropped.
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
        // The limit is tested after each digit, so value is at most 0xffffffff before the next
        // multiplication and the 64 bits cannot overflow. Nine digits such as 100000000 give
        // 0xffffffff.
        value = value * 16 + quint64(digit);
        if (value > 0xffffffffULL)
            return 0xffffffffU;
    }
    return quint32(value);
}

namespace {
// The contrast WCAG asks of normal text.
constexpr double kReadable = 4.5;
constexpr quint32 kWhite = 0xFFFFFF;
constexpr quint32 kBlack = 0x000000;

double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
           0.0722 * channel(colour.blue());
}

// The same hue and saturation with the lightness turned round: light becomes dark.
QColor turned(const QColor& colour) {
    const QColor hsl = colour.toHsl();
    // A grey has hue -1, which fromHsl() accepts, so white with lightness 255 turns into black.
    return QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), 255 - hsl.lightness());
}

// Moves a text colour's lightness away from its background until it reads well (or can
// go no further).
QColor readableOn(const QColor& background, QColor text) {
    const bool lighten = background.lightness() < 128;
    const QColor hsl = text.toHsl();
    // The clamp lands exactly on 0 or 255, which ends the loop even when the contrast is never
    // reached.
    for (int lightness = hsl.lightness();
         RowColours::contrast(background, text) < kReadable && lightness > 0 && lightness < 255;) {
        lightness = std::clamp(lightness + (lighten ? 4 : -4), 0, 255);
        text = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness);
    }
    return text;
}

// One pair of a background and its text.
void resolve(quint32 background, quint32 text, quint32 defaultBackground, quint32 defaultText,
             const QPalette& palette, QColor& outBackground, QColor& outText) {
    // Tested before the palette's darkness, so this pair follows the palette under a light one
    // too.
    if (background == kWhite && text == kBlack) {
        outBackground = palette.color(QPalette::Base);
        outText = palette.color(QPalette::Text);
        return;
    }
    outBackground = RowColours::fromColorRef(background);
    outText = RowColours::fromColorRef(text);
    if (!RowColours::isDark(palette))
        return;
    const bool defaultBack = background == defaultBackground;
    const bool defaultFore = text == defaultText;
    if (defaultBack && defaultFore) {
        outBackground = turned(outBackground);
        outText = readableOn(outBackground, turned(outText));
        return;
    }
    // One colour was picked: the other turns only when the pair still reads well, as it
    // did with the light form the user picked against.
    if (defaultBack && RowColours::contrast(turned(outBackground), outText) >= kReadable)
        outBackground = turned(outBackground);
    // A pair of two defaults has returned above, so the background here is still the one the user
    // picked.
    if (defaultFore && RowColours::contrast(outBackground, turned(outText)) >= kReadable)
        outText = turned(outText);
}
} // namespace

bool RowColours::isDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < 128;
}

double RowColours::contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter: black and
    // white give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

RowColours RowColours::of(const ListColors& colors, const QPalette& palette) {
    // A colour counts as picked when it differs from these defaults; choosing the default value by
    // hand is the same as not choosing.
    const ListColors defaults;
    RowColours out;
    resolve(colors.evenBackground.value, colors.evenText.value, defaults.evenBackground.value,
            defaults.evenText.value, palette, out.evenBackground, out.evenText);
    resolve(colors.noTagBackground.value, colors.noTagText.value, defaults.noTagBackground.value,
            defaults.noTagText.value, palette, out.noTagBackground, out.noTagText);
    resolve(kWhite, kBlack, kWhite, kBlack, palette, out.plainBackground, out.plainText);
    return out;
}
