// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

// Finds text that was written in another code page than the one it is read in: the
// bytes of an ID3v2 frame marked Latin-1, or of an ID3v1 field, that a Russian tagger
// wrote in Windows-1251 ("Êóêóøêà" for "Кукушка"), a Japanese one in Shift_JIS, and
// so on; and Unicode text that is UTF-8 encoded twice ("BjÃ¶rk" for "Björk").
//
// Each reading of the bytes gets a cost: how unlike text of the languages written in
// that code page it looks (letters of a language the code page is not for, symbols
// inside words, words of accented letters only, letters of two scripts in one word,
// "kINO" letter case, rare letters and characters). The reading as Windows-1252 is the
// one stored; another is offered only when it is clean and clearly cheaper, so that
// "Café del Mar" or "Mötley Crüe" stay as they are. Plain ASCII is never touched.

// A reading of stored text in a code page.
struct TextReading {
    QString codePage; // as Qt's converters name it: "windows-1251", "Shift_JIS", "UTF-8"
    QString text;
    double cost = 0; // per character outside ASCII; lower reads more like real text
};

// The repair offered for a text: how it was meant, in which code page it was written,
// and by how much its reading beats the stored one.
struct TextRepair {
    QString codePage;
    QString text;
    double margin = 0;
};

// The code pages looked at, in the order a tie is decided: UTF-8 (the bytes are UTF-8
// held as Latin-1) first, then windows-1251, KOI8-R, windows-1250, windows-1253,
// windows-1254, windows-1257, Shift_JIS, GBK, Big5, EUC-KR.
const QList<QString>& candidateCodePages();

// Bytes held as Latin-1 or Windows-1252: the code page they were really written in,
// when one reads clearly better; none keeps them as they are, and so does a byte-order
// mark in front (UTF-16 marked as Latin-1 is no code page's text).
std::optional<TextRepair> findStoredCodePage(QByteArrayView bytes);

// Unicode text that is UTF-8 read as Windows-1252 (or Latin-1): the text it was meant
// to be, when that reads clearly better.
std::optional<TextRepair> findDoubleUtf8(const QString& text);

// The stored reading (Windows-1252) and every candidate's, for tests and previews;
// candidates the bytes are not valid in are left out.
TextReading storedReading(QByteArrayView bytes);
QList<TextReading> candidateReadings(QByteArrayView bytes);
