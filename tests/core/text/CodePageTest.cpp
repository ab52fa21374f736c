// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/CodePage.h"

#include <gtest/gtest.h>

namespace {

// Pins the conversion between text and the bytes of a named code page. Names are accepted in
// several spellings and brought to one, encoding replaces what the page lacks and respects a byte
// limit, and strict decoding gives no value when the bytes do not fit the page.
TEST(CodePage, TakesTheConvertersNamesInAnySpelling) {
    struct Case {
        const char* given;
        const char* canonical; // empty: unknown
    };
    const Case cases[] = {
        {"windows-1251", "windows-1251"},
        {"WINDOWS-1251", "windows-1251"},
        {"cp1251", "windows-1251"},
        {"koi8-r", "KOI8-R"},
        {"shift_jis", "Shift_JIS"},
        {"gbk", "GBK"},
        {"big5", "Big5"},
        {"euc-kr", "EUC-KR"},
        {"Windows-1252", "windows-1252"},
        {" utf-8 ", "UTF-8"},
        {"no-such-page", ""},
        {"", ""},
    };
    // An unknown name may come back null or empty, as QString treats the two as equal.
    for (const Case& c : cases)
        EXPECT_EQ(codepage::canonicalName(QString::fromLatin1(c.given)),
                  QString::fromLatin1(c.canonical))
            << c.given;
}

TEST(CodePage, EncodesWithQuestionMarksAndCutsBetweenCharacters) {
    struct Case {
        const char* name;
        QString text;
        const char* codePage;
        qsizetype maxBytes;
        QByteArray expected;
    };
    // The limit counts bytes, not characters: in Shift_JIS each letter of "さくら" takes two, so a
    // limit of 5 leaves room for two letters and the fifth byte stays unused. A limit of 30 cuts
    // nothing here.
    const Case cases[] = {
        {"Cyrillic", u"Кино"_qs, "windows-1251", 30, "\xCA\xE8\xED\xEE"},
        {"a letter the code page lacks", u"Кино é€ あ"_qs, "windows-1251", 30,
         "\xCA\xE8\xED\xEE ?\x88 ?"},
        {"two-byte characters are not split", u"さくら"_qs, "Shift_JIS", 5, "\x82\xB3\x82\xAD"},
        {"decomposed text is composed first", u"e\u0301"_qs, "windows-1250", 30, "\xE9"},
        {"the program's own Windows-1252", u"Ж€"_qs, "windows-1252", 30, "?\x80"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(codepage::encode(c.text, QString::fromLatin1(c.codePage), c.maxBytes), c.expected)
            << c.name;
}

TEST(CodePage, StrictDecodingRefusesBytesThatAreNoTextInTheCodePage) {
    EXPECT_EQ(codepage::decodeStrictly("\x82\xB3", u"Shift_JIS"_qs), u"さ"_qs);
    EXPECT_FALSE(codepage::decodeStrictly("Caf\xE9", u"Shift_JIS"_qs));  // lead byte alone
    EXPECT_FALSE(codepage::decodeStrictly("\xF0\x40", u"Shift_JIS"_qs)); // user-defined
    // E9 opens a two-byte character in GBK, and a space cannot be its second byte.
    EXPECT_FALSE(codepage::decodeStrictly("\xE9 ", u"GBK"_qs));
    // Every byte of Windows-1252 decodes, the undefined ones as controls.
    EXPECT_EQ(codepage::decodeStrictly("\x81", u"windows-1252"_qs), QString(QChar(0x81)));
}

} // namespace
