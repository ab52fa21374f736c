// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/EncodingRepair.h"

#include "core/text/CodePage.h"
#include "support/Id3v2Fixtures.h"
#include "support/Mp3Sample.h"

#include <gtest/gtest.h>

using namespace fixtures;

namespace {

// Scans whole files for text in the wrong encoding and repairs what it finds, with the code page
// either guessed or forced. Each test builds a file from an ID3v2 tag, patterned audio or an ID3v1
// tag, and compares the findings with the bytes left after the repair. ID3v2 frames are rewritten,
// while ID3v1 fields are only reported.
QByteArray bytesIn(const QString& text, const char* codePage) {
    return codepage::encode(text, QString::fromLatin1(codePage));
}

RawFrame latin1Frame(const QByteArray& id, const QByteArray& bytes) {
    return RawFrame{id, QByteArray(1, '\0') + bytes};
}

class EncodingRepair : public ::testing::Test {
protected:
    // Puts the audio between the two tags, either of which may be empty. The path is the same on
    // each call, so a second call replaces the file.
    QString write(const QByteArray& front, const QByteArray& back = {}) {
        const QString path = m_dir.file(QStringLiteral("a.mp3"));
        writeFile(path, front + m_audio + back);
        return path;
    }
    TempDir m_dir;
    QByteArray m_audio = patternedAudio(3);
};

TEST_F(EncodingRepair, RepairsEveryValueOfAFrameAndCommentsWithTheirDescription) {
    // ID3v2.4 separates the values of one text frame with a zero byte, so this frame names two
    // artists.
    const QByteArray twoArtists =
        bytesIn(u"Кино"_qs, "windows-1251") + '\0' + bytesIn(u"Ария"_qs, "windows-1251");
    // A COMM body is the encoding byte, a three-letter language, a description, a zero byte and
    // then the text. The length 4 is given because the literal starts with a zero byte.
    const QString path =
        write(id3v2Tag(4, {latin1Frame("TPE1", twoArtists), latin1Frame("TYER", "\xC0\xC1\xC2\xC3"),
                           RawFrame{"COMM", QByteArray("\0rus", 4) + "note" + '\0' +
                                                bytesIn(u"Лучшее"_qs, "windows-1251")}}));
    const QList<FieldRepair> found = findEncodingRepairs(path, {});
    ASSERT_EQ(found.size(), 2); // a number frame is never read as text
    EXPECT_EQ(found[0].field, u"TPE1"_qs);
    // The " / " is for display only; the rewritten frame below keeps the zero byte between the
    // values.
    EXPECT_EQ(found[0].repaired, u"Кино / Ария"_qs);
    EXPECT_EQ(found[1].field, u"COMM (note)"_qs);
    EXPECT_EQ(found[1].repaired, u"Лучшее"_qs);

    repairEncodings(path, {});
    const QList<RawFrame> frames = tagFrames(readFile(path));
    ASSERT_EQ(frames.size(), 3);
    // Encoding byte 3 is UTF-8, which ID3v2.4 allows.
    EXPECT_EQ(frames[0].body,
              QByteArray("\x03") + u"Кино"_qs.toUtf8() + '\0' + u"Ария"_qs.toUtf8());
    // TYER is unchanged: one encoding byte and its four original bytes, five in all.
    EXPECT_EQ(frames[1].body, QByteArray("\0\xC0\xC1\xC2\xC3", 5));
    EXPECT_EQ(frameEncoding(frames[2]), Enc::Utf8);
    EXPECT_EQ(frameText(frames[2]), u"Лучшее"_qs);
    // A second scan finds nothing, so repaired text is not taken for damaged text again.
    EXPECT_TRUE(findEncodingRepairs(path, {}).isEmpty());
}

TEST_F(EncodingRepair, ForcedCodePageReadsLatin1FramesAsToldAndLeavesUnicodeOnes) {
    const QString path = write(id3v2Tag(3, {latin1Frame("TIT2", bytesIn(u"Кино"_qs, "KOI8-R")),
                                            textFrame("TPE1", u"Ñoño"_qs, Enc::Utf16)}));
    // Only the Latin-1 title is read as KOI8-R; the UTF-16 artist already states its encoding.
    const QList<FieldRepair> found = findEncodingRepairs(path, {u"KOI8-R"_qs});
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].repaired, u"Кино"_qs);
    EXPECT_EQ(found[0].codePage, u"KOI8-R"_qs);
    // UTF-8 forced on a Latin-1 frame that is no UTF-8: left alone.
    EXPECT_TRUE(findEncodingRepairs(path, {u"UTF-8"_qs}).isEmpty());
}

TEST_F(EncodingRepair, Id3v1FieldsAreShownButKeepTheirBytes) {
    const QString path =
        write({}, id3v1Tag({.title = bytesIn(u"Кино"_qs, "windows-1251"), .artist = "Plain"}));
    const QByteArray before = readFile(path);
    // The returned list includes the ID3v1 finding even though nothing is written for it. "Plain"
    // is ASCII and gives no finding.
    const QList<FieldRepair> found = repairEncodings(path, {});
    ASSERT_EQ(found.size(), 1);
    EXPECT_TRUE(found[0].id3v1);
    EXPECT_EQ(found[0].field, u"ID3v1 title"_qs);
    EXPECT_EQ(found[0].repaired, u"Кино"_qs);
    EXPECT_EQ(readFile(path), before);
}

} // namespace
