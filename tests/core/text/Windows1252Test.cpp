// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/Windows1252.h"

#include <gtest/gtest.h>

namespace {

// Holds the values 0x00 to 0xFF in order, so an index into the buffer is also the byte stored
// there. The decoding test relies on this when it looks up the character for a byte by its
// position.
QByteArray allBytes() {
    QByteArray bytes(256, '\0');
    for (int b = 0; b < 256; ++b)
        bytes[b] = char(b);
    return bytes;
}

TEST(Windows1252, DecodesTheWholeTable) {
    const QString text = windows1252::decode(allBytes());
    // Stops the test on a wrong length, since the loop below indexes positions up to 0xFF and at()
    // must not go past the end.
    ASSERT_EQ(text.size(), 256);
    const struct {
        int byte;
        char16_t expected;
    } cases[] = {
        {0x00, 0x0000}, {0x41, u'A'},   {0x7F, 0x007F}, {0x80, 0x20AC}, {0x81, 0x0081},
        {0x85, 0x2026}, {0x8A, 0x0160}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090},
        {0x91, 0x2018}, {0x96, 0x2013}, {0x99, 0x2122}, {0x9D, 0x009D}, {0x9F, 0x0178},
        {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text.at(c.byte).unicode(), c.expected) << "byte " << c.byte;
}

TEST(Windows1252, EveryByteSurvivesDecodeAndEncode) {
    // Bytes such as 0x81 and 0x8D, which decode to the control character of the same number, must
    // also encode back to themselves and not to '?'.
    EXPECT_EQ(windows1252::encode(windows1252::decode(allBytes())), allBytes());
}

TEST(Windows1252, EncodesTextAndReplacesWhatItCannotHold) {
    const struct {
        const char* name;
        QString text;
        QByteArray expected;
    } cases[] = {
        {"western", QString::fromUtf8("Björk Café – ‘x’ €"),
         QByteArray("Bj\xF6rk Caf\xE9 \x96 \x91x\x92 \x80")},
        {"outside", QString::fromUtf8("a日b"), QByteArray("a?b")},
        // A character beyond the 16-bit range is one character and one '?'.
        {"surrogate pair", QString::fromUtf8("x😀y"), QByteArray("x?y")},
        {"lone surrogate", QString(QChar(0xD800)) + u'z', QByteArray("?z")},
        // C1 controls the code page uses for printable characters are not its own.
        {"c1 control", QString(QChar(0x0080)) + QChar(0x0081), QByteArray("?\x81")},
        {"decomposed accent", QString::fromUtf8("Cafe\u0301"), QByteArray("Caf\xE9")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(windows1252::encode(c.text), c.expected) << c.name;
}

TEST(Windows1252, LimitsCountEncodedBytes) {
    // 'e' and U+0301 encode to the single byte 0xE9, so 20 units give 10 bytes and a limit of 8
    // keeps 8 of them. A limit counted in UTF-16 units would keep only 4.
    const QString decomposed = QString::fromUtf8("e\u0301").repeated(10); // 20 UTF-16 units
    const QString emoji = QString::fromUtf8("😀").repeated(10);            // 20 UTF-16 units
    const struct {
        const char* name;
        QString text;
        qsizetype limit;
        QByteArray expected;
    } cases[] = {
        {"fits", QStringLiteral("abc"), 4, QByteArray("abc")},
        {"cut", QString::fromUtf8("Björk"), 3, QByteArray("Bj\xF6")},
        {"zero", QStringLiteral("abc"), 0, QByteArray()},
        {"decomposed", decomposed, 8, QByteArray(8, '\xE9')},
        {"emoji", emoji, 8, QByteArray(8, '?')},
        {"emoji at the cut", QStringLiteral("ab") + emoji, 3, QByteArray("ab?")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(windows1252::encode(c.text, c.limit), c.expected) << c.name;
        // The cut text, encoded without a limit, must give the same bytes as encoding with the
        // limit: "Björk" at 3 gives Bj\xF6 either way.
        const QString cut = windows1252::cutToBytes(c.text, c.limit);
        EXPECT_EQ(windows1252::encode(cut), c.expected) << c.name;
    }
    // The cut never splits a surrogate pair.
    EXPECT_EQ(windows1252::cutToBytes(QStringLiteral("ab") + emoji, 3),
              QStringLiteral("ab") + QString::fromUtf8("😀"));
}

} // namespace
