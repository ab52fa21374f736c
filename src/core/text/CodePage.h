// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <limits>
#include <optional>

// Text in the 8-bit and multi-byte code pages that tags were written in on other
// systems: Windows-1251, KOI8-R, Shift_JIS, GBK and the others Qt's converters (with ICU)
// know. A code page is named as those converters name it ("windows-1251", "Shift_JIS");
// names are taken in any letter case and in their other spellings ("cp1251", "sjis").
// Windows-1252 uses the program's own table (see Windows1252.h), so that every byte
// survives a decode and an encode.
namespace codepage {

inline const QString kWindows1252 = QStringLiteral("windows-1252");
inline const QString kUtf8 = QStringLiteral("UTF-8");

// The converters' own name for a code page given in any spelling, or empty when they do
// not know it.
QString canonicalName(const QString& name);

// Every byte decodes; a sequence that is not text in the code page becomes U+FFFD.
QString decode(QByteArrayView bytes, const QString& codePage);

// The text the bytes are in the code page, or none when some sequence is not text in it
// (a lead byte without its trail, an unassigned or a private-use character).
std::optional<QString> decodeStrictly(QByteArrayView bytes, const QString& codePage);

// The (composed) text in the code page, cut at a character boundary to at most maxBytes
// bytes; a character the code page cannot hold becomes '?'.
QByteArray encode(QStringView text, const QString& codePage,
                  qsizetype maxBytes = std::numeric_limits<qsizetype>::max());

} // namespace codepage
