// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/base/FileError.h"
#include "core/batch/EncodingRepair.h"
#include "core/text/CodePage.h"
#include "support/Id3v2Fixtures.h"
#include "support/Mp3Sample.h"

#include <gtest/gtest.h>

using namespace fixtures;

// The repair of the findings a user chose, each in the code page chosen for it.
namespace {

// Finds wrongly encoded ID3v2 text and repairs only the findings picked, each in its given code
// page. The fixture writes one file and keeps its findings in m_found; the tests pair some of them
// with code pages and pass them to repairChosenEncodings(). The findings are not refreshed after a
// repair, which the last test uses to offer one that no longer fits the file.
QByteArray cp1251(const QString& text) {
    return codepage::encode(text, QStringLiteral("windows-1251"));
}

// The first byte of an ID3v2 text frame names its encoding; 0 claims Latin-1, whatever code page
// the bytes are really in.
RawFrame latin1Frame(const QByteArray& id, const QByteArray& bytes) {
    return RawFrame{id, QByteArray(1, '\0') + bytes};
}

class ChosenEncodingRepair : public ::testing::Test {
protected:
    void SetUp() override {
        m_path = m_dir.file(QStringLiteral("a.mp3"));
        // Two frames hold windows-1251 bytes marked as Latin-1. The third is valid UTF-16 whose
        // text was encoded twice: "ö" is C3 B6 in UTF-8, and those bytes read as Latin-1 give
        // "Ã¶".
        writeFile(m_path, id3v2Tag(3,
                                   {latin1Frame("TIT2", cp1251(u"Кукушка"_qs)),
                                    latin1Frame("TPE1", cp1251(u"Виктор Цой"_qs)),
                                    textFrame("TALB", u"BjÃ¶rk"_qs, Enc::Utf16)},
                                   32) +
                              patternedAudio(3));
        m_found = findEncodingRepairs(m_path, {});
    }
    // The reference points into m_found. An unknown id is recorded as a failure and gets the first
    // finding, so the list must not be empty.
    const FieldRepair& finding(const char* frameId) const {
        for (const FieldRepair& f : m_found) {
            if (f.frameId == frameId)
                return f;
        }
        ADD_FAILURE() << "no finding for " << frameId;
        return m_found.front();
    }

    TempDir m_dir;
    QString m_path;
    QList<FieldRepair> m_found;
};

TEST_F(ChosenEncodingRepair, FindingsSayWhereTheyStandAndWhichCodePagesReadThem) {
    ASSERT_EQ(m_found.size(), 3);
    const FieldRepair& title = finding("TIT2");
    EXPECT_TRUE(title.latin1);
    EXPECT_EQ(title.occurrence, 0);
    EXPECT_EQ(title.codePage, u"windows-1251"_qs);
    const QStringList pages = codePagesFor(title);
    EXPECT_EQ(pages.first(), u"windows-1251"_qs) << pages.join(u' ').toStdString();
    EXPECT_TRUE(pages.contains(u"KOI8-R"_qs));
    EXPECT_EQ(repairedIn(title, u"windows-1251"_qs), u"Кукушка"_qs);
    // KOI8-R gives other letters for the same bytes, so the expected text is computed, not typed
    // out.
    EXPECT_EQ(repairedIn(title, u"KOI8-R"_qs),
              codepage::decode(cp1251(u"Кукушка"_qs), u"KOI8-R"_qs));
    // UTF-8 encoded twice is read as UTF-8 alone.
    const FieldRepair& album = finding("TALB");
    EXPECT_FALSE(album.latin1);
    EXPECT_EQ(codePagesFor(album), QStringList{u"UTF-8"_qs});
    EXPECT_FALSE(repairedIn(album, u"windows-1251"_qs));
}

TEST_F(ChosenEncodingRepair, OnlyTheChosenFramesChangeInTheChosenCodePage) {
    const QByteArray before = readFile(m_path);
    // The title gets KOI8-R though windows-1251 was suggested, so the result shows which of the
    // two was used.
    repairChosenEncodings(m_path,
                          {{finding("TIT2"), u"KOI8-R"_qs}, {finding("TALB"), u"UTF-8"_qs}});
    const QByteArray after = readFile(m_path);
    const QList<RawFrame> frames = tagFrames(after);
    ASSERT_EQ(frames.size(), 3);
    // ID3v2.3 has no UTF-8 text encoding, so the repaired Cyrillic is stored as UTF-16.
    EXPECT_EQ(frameEncoding(frames[0]), Enc::Utf16);
    EXPECT_EQ(frameText(frames[0]), codepage::decode(cp1251(u"Кукушка"_qs), u"KOI8-R"_qs));
    // TPE1 has a finding too, but was not chosen, so its bytes stay.
    EXPECT_EQ(frames[1].body, tagFrames(before)[1].body);
    EXPECT_EQ(frameText(frames[2]), u"Björk"_qs);
    // Each side is cut at its own tag length, as the repair may change the size of the tag.
    EXPECT_EQ(after.mid(tagLength(after)), before.mid(tagLength(before)));
}

TEST_F(ChosenEncodingRepair, AFrameChangedSinceItWasFoundFailsTheFileAndNothingIsWritten) {
    const FieldRepair title = finding("TIT2");
    // This repair rewrites TPE1, which makes its finding in m_found out of date.
    repairChosenEncodings(m_path, {{finding("TPE1"), u"windows-1251"_qs}});
    const QByteArray between = readFile(m_path);
    FieldRepair stale = finding("TPE1");
    // The title finding still fits and comes first in the list, yet it must not be written when
    // the second one fails.
    EXPECT_THROW(
        repairChosenEncodings(m_path, {{title, u"windows-1251"_qs}, {stale, u"windows-1251"_qs}}),
        FileError);
    EXPECT_EQ(readFile(m_path), between);
}

} // namespace
