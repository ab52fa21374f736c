// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

// The code page of the bytes of ID3v1 tags, for the whole program: Windows-1252 unless
// the user chose another (the "v1codepage" setting, --v1-codepage). Set it before files
// are read or written, not while they are.
namespace id3v1text {

// The code page's name as the converters give it (see CodePage.h).
QString codePage();
// False, keeping the code page, when the converters do not know `name`.
bool setCodePage(const QString& name);

// The code pages offered for ID3v1 tags: windows-1252 first, then every code page whose
// text the program can find mis-read (MisencodedText.h), UTF-8 aside.
QStringList codePageChoices();

QString decode(QByteArrayView bytes);
// Cut at a character boundary to at most maxBytes bytes; '?' for what the code page
// cannot hold.
QByteArray encode(QStringView text, qsizetype maxBytes);

} // namespace id3v1text
