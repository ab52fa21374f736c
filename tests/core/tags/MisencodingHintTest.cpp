// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/MisencodingHint.h"

#include "core/text/CodePage.h"
#include "core/text/Id3v1CodePage.h"
#include "core/text/Windows1252.h"

#include <gtest/gtest.h>

// The Status column's mark of tags whose texts look written in another code page.
namespace {

// An ID3v2 text as a Latin-1 frame of these bytes reads.
QString asLatin1Frame(const QString& text, const char* codePage) {
    return QString::fromLatin1(codepage::encode(text, QString::fromLatin1(codePage)));
}

// An ID3v1 text as windows-1252 reads these bytes.
QString asId3v1(const QString& text, const char* codePage) {
    return windows1252::decode(codepage::encode(text, QString::fromLatin1(codePage)));
}

Id3v1Record noV1() {
    Id3v1Record v1;
    v1.noTag = 1;
    return v1;
}

Id3v2Record v2Titled(const QString& title) {
    Id3v2Record v2;
    v2.title = title;
    v2.artist = QStringLiteral("Artist");
    return v2;
}

TEST(MisencodingHint, MisreadTextsAreMarkedWithTheirCodePage) {
    EXPECT_TRUE(
        misencodedTagsWarning(noV1(), v2Titled(asLatin1Frame(u"Кукушка"_qs, "windows-1251")))
            .contains(u"windows-1251"_qs));
    EXPECT_TRUE(misencodedTagsWarning(noV1(), v2Titled(u"BjÃ¶rk"_qs)).contains(u"UTF-8"_qs));
    Id3v1Record v1;
    v1.artist = asId3v1(u"Виктор Цой"_qs, "windows-1251");
    EXPECT_TRUE(misencodedTagsWarning(v1, v2Titled(u"Track 1"_qs)).contains(u"windows-1251"_qs));
}

TEST(MisencodingHint, TextsThatReadRightAreNotMarked) {
    for (const QString& text : {u"Track 1"_qs, u"Café del Mar"_qs, u"Mötley Crüe"_qs,
                                u"Björk — 東京 7"_qs, u"Кукушка"_qs})
        EXPECT_TRUE(misencodedTagsWarning(noV1(), v2Titled(text)).isEmpty()) << text.toStdString();
    Id3v1Record v1;
    v1.title = u"Señor Niño"_qs;
    EXPECT_TRUE(misencodedTagsWarning(v1, v2Titled(u"Déjà vu"_qs)).isEmpty());
    // Texts of a file without tags are not looked at.
    Id3v2Record none = v2Titled(asLatin1Frame(u"Кукушка"_qs, "windows-1251"));
    none.noTag = 1;
    EXPECT_TRUE(misencodedTagsWarning(noV1(), none).isEmpty());
}

TEST(MisencodingHint, Id3v1TextsReadInAChosenCodePageAreTheUsersAnswer) {
    ASSERT_TRUE(id3v1text::setCodePage(u"windows-1251"_qs));
    Id3v1Record v1;
    v1.artist = asId3v1(u"Виктор Цой"_qs, "windows-1251");
    EXPECT_TRUE(misencodedTagsWarning(v1, v2Titled(u"Track 1"_qs)).isEmpty());
    id3v1text::setCodePage(codepage::kWindows1252);
}

} // namespace
