// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/Id3v1CodePage.h"

#include "core/tags/Id3v1.h"
#include "core/text/CodePage.h"
#include "support/Mp3Sample.h"

#include <gtest/gtest.h>

using fixtures::makeMp3;
using fixtures::TempDir;

namespace {

// Reads and writes in a chosen code page; Windows-1252 again afterwards.
class Id3v1CodePage : public ::testing::Test {
protected:
    // The code page is shared by the whole process, so a choice left in place would change what
    // later tests read.
    void TearDown() override { id3v1text::setCodePage(u"windows-1252"_qs); }
    TempDir m_dir;
};

TEST_F(Id3v1CodePage, ReadsAndWritesTheChosenCodePage) {
    // The four bytes of this word in windows-1251 are also letters in windows-1252, so the first
    // read succeeds but shows other characters. The file stays the same; only the chosen page
    // differs.
    const QByteArray kino = codepage::encode(u"Кино"_qs, u"windows-1251"_qs);
    const auto sample = makeMp3(m_dir, u"a.mp3"_qs, fixtures::id3v1Tag({.title = kino}));
    EXPECT_EQ(id3v1::readTag(sample.path).title, u"Êèíî"_qs);

    // An alias is accepted, and codePage() then returns the standard name rather than the one
    // passed in.
    ASSERT_TRUE(id3v1text::setCodePage(u"CP1251"_qs));
    EXPECT_EQ(id3v1text::codePage(), u"windows-1251"_qs);
    EXPECT_EQ(id3v1::readTag(sample.path).title, u"Кино"_qs);

    ASSERT_TRUE(id3v1::writeArtist(sample.path, u"Виктор Цой"_qs));
    // The artist field starts after the 3-byte marker and the 30-byte title, at offset 33. The
    // name has ten characters of one byte each.
    EXPECT_EQ(sample.tail().mid(33, 10), codepage::encode(u"Виктор Цой"_qs, u"windows-1251"_qs));
    EXPECT_EQ(id3v1::readTag(sample.path).artist, u"Виктор Цой"_qs);
    EXPECT_TRUE(sample.audioUnchanged());

    // An unknown name keeps the code page.
    EXPECT_FALSE(id3v1text::setCodePage(u"no-such-page"_qs));
    EXPECT_EQ(id3v1text::codePage(), u"windows-1251"_qs);
}

TEST_F(Id3v1CodePage, FieldLimitsCountBytesAndCutBetweenCharacters) {
    const auto sample = makeMp3(m_dir, u"a.mp3"_qs, fixtures::id3v1Tag({}));
    ASSERT_TRUE(id3v1text::setCodePage(u"shift_jis"_qs));
    // Sixteen two-byte characters do not fit 30 bytes: fifteen are written, none halved.
    const QString title = QString(16, QChar(u'さ'));
    ASSERT_TRUE(id3v1::writeTitle(sample.path, title));
    const QByteArray field = sample.tail().mid(3, 30);
    // Fifteen characters of two bytes fill all 30 bytes, so the field has no padding to compare.
    EXPECT_EQ(field, codepage::encode(QString(15, QChar(u'さ')), u"Shift_JIS"_qs));
    EXPECT_EQ(id3v1::readTag(sample.path).title, QString(15, QChar(u'さ')));
}

} // namespace
