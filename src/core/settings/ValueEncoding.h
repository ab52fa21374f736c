// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

// How the settings file writes its numbers. A text that is not a number of the expected
// kind reads as nothing, so the caller keeps its default.

// A signed decimal integer; blanks around it are allowed.
std::optional<int> parseIniInt(const QString& text);
QString formatIniInt(int value);

// A hexadecimal 32-bit value, with or without "0x"; blanks around it are allowed.
std::optional<quint32> parseIniHex(const QString& text);
// Lower-case hexadecimal without leading zeros.
QString formatIniHex(quint32 value);

// Decimal numbers each followed by a comma ("0,22,1,"). Reading stops before the first
// item that has no comma after it, is empty or is not a number.
QList<int> parseNumberList(const QString& text);
QString formatNumberList(const QList<int>& numbers);
