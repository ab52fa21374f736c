// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/Id3v2StoredTexts.h"

#include "core/base/FileError.h"
#include "core/text/CodePage.h"
#include "support/Id3v2Fixtures.h"
#include "support/Mp3Sample.h"

#include <gtest/gtest.h>

using namespace fixtures;

namespace {

// Windows-1251 uses one byte for a letter, so the four letters of "Кино" become four bytes, all
// outside ASCII.
QByteArray cp1251(const QString& text) {
    return codepage::encode(text, u"windows-1251"_qs);
}

// A v2.3 tag of a Latin-1 title in Windows-1251 bytes, a UTF-16 artist, a comment.
QByteArray sampleTag() {
    // The title is built by hand because its encoding byte, 0, claims Latin-1 while the bytes
    // behind it are Windows-1251.
    return id3v2Tag(3, {RawFrame{"TIT2", QByteArray(1, '\0') + cp1251(u"Кино"_qs)},
                        textFrame("TPE1", u"Artist"_qs, Enc::Utf16),
                        commentFrame(u"note"_qs, u"Text"_qs), pictureFrame(3, fakePng())});
}

TEST(Id3v2StoredTexts, GivesEachTextFrameAsStored) {
    TempDir dir;
    const Mp3Sample sample = makeMp3(dir, u"a.mp3"_qs);
    writeFile(sample.path, sampleTag() + sample.audio);
    const QList<Id3v2StoredText> texts = readId3v2StoredTexts(sample.path);
    ASSERT_EQ(texts.size(), 3); // the picture holds no text
    EXPECT_EQ(texts[0].frameId, "TIT2");
    EXPECT_EQ(texts[0].encoding, 0);
    // A Latin-1 value keeps its bytes one to one.
    EXPECT_EQ(texts[0].values, QStringList{QString::fromLatin1(cp1251(u"Кино"_qs))});
    EXPECT_EQ(texts[1].encoding, 1);
    EXPECT_EQ(texts[1].values, QStringList{u"Artist"_qs});
    EXPECT_EQ(texts[2].frameId, "COMM");
    EXPECT_EQ(texts[2].description, u"note"_qs);
}

TEST(Id3v2StoredTexts, RewritesOnlyWhatItWasToldAndOnlyWhileUnchanged) {
    TempDir dir;
    const Mp3Sample sample = makeMp3(dir, u"a.mp3"_qs);
    writeFile(sample.path, sampleTag() + sample.audio);
    const QByteArray before = readFile(sample.path);
    // The value has to be given just as readId3v2StoredTexts() returns it, each byte as one
    // Latin-1 character, since the rewrite compares it with what the file holds.
    const QStringList stored{QString::fromLatin1(cp1251(u"Кино"_qs))};

    // Another program changed the frame since it was read: nothing is written.
    EXPECT_THROW(rewriteId3v2Texts(sample.path, {{"TIT2", 0, {u"Other"_qs}, {u"Кино"_qs}}}),
                 FileError);
    // The values match this time but the encoding does not, 1 against the stored 0, and that alone
    // is enough to refuse the rewrite.
    EXPECT_THROW(rewriteId3v2Texts(sample.path, {{"TIT2", 1, stored, {u"Кино"_qs}}}), FileError);
    EXPECT_EQ(readFile(sample.path), before);

    rewriteId3v2Texts(sample.path, {{"TIT2", 0, stored, {u"Кино"_qs}}});
    const QByteArray after = readFile(sample.path);
    const QList<RawFrame> frames = tagFrames(after);
    const QList<RawFrame> old = tagFrames(before);
    ASSERT_EQ(frames.size(), old.size());
    // Cyrillic does not fit Latin-1, so the v2.3 frame changes to UTF-16.
    EXPECT_EQ(frameEncoding(frames[0]), Enc::Utf16);
    EXPECT_EQ(frameText(frames[0]), u"Кино"_qs);
    // Starts at 1 because frame 0 is the rewritten title; the artist, comment and picture must
    // keep their bytes.
    for (qsizetype i = 1; i < frames.size(); ++i)
        EXPECT_EQ(frames[i].id + frames[i].body, old[i].id + old[i].body) << i;
    EXPECT_TRUE(after.endsWith(sample.audio));
}

} // namespace
