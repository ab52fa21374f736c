// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Text rules shared by splitting names into tag values and building names from tags.

// A built name holds at most this many characters before its extension...
inline constexpr qsizetype kMaxNameChars = 239;
// ...and the whole name, extension included, fits the file system's limit in UTF-8.
inline constexpr qsizetype kMaxNameBytes = 255;

// Blank, tab and line-break characters.
bool isNameSpace(QChar c);
QString trimmedEnd(QString text);
QString trimmedStart(QString text);
QString trimmedBoth(QString text);

// The text without the characters that a file name cannot hold (the nine illegal name
// characters and control characters), trimmed at both ends. No `/` survives. A lone
// surrogate (from a damaged UTF-16 tag) becomes U+FFFD, so a name from tags is always
// valid UTF-8.
QString cleanFileName(const QString& name);

// The name with its leading dots made underscores, so that tags never make a hidden file
// or folder. Names of dots only are refused before this (isDotsOnly).
QString withoutLeadingDots(QString name);

// True for a non-empty text made of dots only ("." and ".." would leave the folder).
bool isDotsOnly(const QString& text);

// The longest start of text with at most maxChars characters and at most maxBytes bytes
// in UTF-8, never splitting a character.
QString cutToFit(const QString& text, qsizetype maxChars, qsizetype maxBytes);
