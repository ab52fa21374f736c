// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// ID3v1 tags hold Windows-1252 text, the code page most of them were written in. Qt 6's
// QStringConverter has no codec for it, so the table lives here. The encoding takes one
// byte per character, which is what the tag's field limits count.
namespace windows1252 {

// Every byte decodes. The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become the control characters of the same value, so any byte string
// survives a decode and an encode unchanged.
QString decode(QByteArrayView bytes);

// Characters the code page cannot hold become '?'. The text is composed first (NFC), so
// a decomposed "é" still takes its single byte.
QByteArray encode(QStringView text);

// The encoding cut to at most maxBytes bytes, always at a character boundary.
QByteArray encode(QStringView text, qsizetype maxBytes);

// The (composed) text cut so that its encoding takes at most maxBytes bytes; for
// limiting what a user can type into a field.
QString cutToBytes(QStringView text, qsizetype maxBytes);

} // namespace windows1252
