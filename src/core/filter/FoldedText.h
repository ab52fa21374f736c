// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// Text as the filter compares it: letter case and accents ignored, so that "bjork" finds
// "Björk" and "AE" finds "Æ". Plain ASCII text takes a fast road that allocates nothing.

// The folded form of a text: accents and other combining marks dropped after a
// compatibility decomposition, a few letters without a decomposition spelled in ASCII
// ("ø" as "o", "ß" as "ss"), then case folded.
QString foldedText(QStringView text);

// True when every character of the text is ASCII.
bool isAsciiText(QStringView text);

// Whether the folded needle occurs in the text, or equals it.
bool containsFolded(QStringView text, const QString& foldedNeedle);
// The same with what is known of the needle already: whether it is ASCII.
bool containsFolded(QStringView text, const QString& foldedNeedle, bool asciiNeedle);
bool equalsFolded(QStringView text, const QString& foldedNeedle);
