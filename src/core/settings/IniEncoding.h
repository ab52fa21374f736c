// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The settings file is written in UTF-8, the encoding of every other text file on
// Linux. A file carried over from Windows holds the ANSI code page instead, and its
// accented letters are not valid UTF-8: such a file is read as Windows-1252, where every
// byte stands for one character, so no value is lost (the next save turns it into UTF-8).
QString decodeIniBytes(const QByteArray& bytes);
QByteArray encodeIniText(const QString& text);
