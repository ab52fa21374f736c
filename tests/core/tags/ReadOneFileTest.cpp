// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/ReadOneFile.h"

#include "Corpus.h"
#include "Mp3Builder.h"
#include "core/base/FileError.h"
#include "core/tags/Id3v1.h"
#include "core/tags/Id3v2Access.h"
#include "core/tags/MpegFileScan.h"
#include "support/Fixtures.h"
#include "support/RecordCompare.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using fixtures::TempDir;

// Compares readOneFile, which collects the MPEG, ID3v1 and ID3v2 records of a file together, with
// the separate parsers reading the same file. Most tests write bytes to a temporary folder through
// readBytes and then run both on that path, so the file must be written before a lone parser is
// asked. The inputs go from generated whole files to large, cut and broken ones and to paths that
// cannot be opened. Even a failed read must give a complete record that can be listed.
TrackFileRecords readBytes(const TempDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.file(name);
    fixtures::writeFile(path, bytes);
    return readOneFile(path, name);
}

// The record and error cause that reading the ID3v1.1 tag from the file alone gives.
std::pair<Id3v1Record, int> v1Alone(const QString& path) {
    try {
        return {id3v1::readTag(path), 0};
    } catch (const FileError& e) {
        Id3v1Record rec;
        // A failed read is turned into the no-tag record, so that callers can compare records
        // whether or not the read threw.
        id3v1::setNoTag(rec);
        return {rec, e.m_cause};
    }
}

// Reading a file in a few blocks must give what each parser gives reading the file on
// its own, for every kind of file the generated collection holds.
TEST(ReadOneFile, BlockReadGivesTheSameRecordsAsEachParserAlone) {
    TempDir dir;
    for (int i = 0; i < 60; ++i) {
        SCOPED_TRACE(i);
        const QString name = QStringLiteral("f%1.mp3").arg(i);
        const TrackFileRecords rec = readBytes(dir, name, corpus::fileBytes(i, 3));
        const QString path = dir.file(name);
        EXPECT_EQ(mpegTexts(rec.mpeg), mpegTexts(readMpegRecord(path)));
        // readTag is called without a catch here, so each generated file must also be readable for
        // the ID3v1 parser alone.
        expectSameTags(rec.v1, id3v1::readTag(path));
        expectSameTags(rec.v2, readId3v2Record(path));
        EXPECT_EQ(rec.path.fileName, name);
        EXPECT_EQ(rec.path.filePath, path);
        EXPECT_TRUE(rec.status.isOk());
    }
}

TEST(ReadOneFile, ReadsPastTheHeadWhereTheFileNeedsIt) {
    TempDir dir;
    // The picture alone is 102400 bytes, so the first audio frame lies beyond that offset, and
    // beyond twice that with two such tags.
    const QByteArray bigTag = mp3::Id3v2Tag().picture(100 * 1024).bytes();
    // 90 * 1024 gives the 92160 expected below. The letter j is never 0xFF, so no frame sync can
    // be found inside the junk.
    QByteArray junk(90 * 1024, 'j');
    struct Case {
        const char* name;
        QByteArray bytes;
        // Header positions are written without thousands separators, unlike file sizes such as
        // "200,000 bytes".
        QString headerPosition;
    };
    const QList<Case> cases = {
        {"big_tag.mp3", bigTag + mp3::frames(5), QStringLiteral("%1 bytes").arg(bigTag.size())},
        {"junk_first.mp3", junk + mp3::frames(5), QStringLiteral("92160 bytes")},
        {"two_tags.mp3", bigTag + bigTag + mp3::frames(5),
         QStringLiteral("%1 bytes").arg(2 * bigTag.size())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TrackFileRecords rec = readBytes(dir, QString::fromLatin1(c.name), c.bytes);
        EXPECT_EQ(rec.mpeg.headerPosition, c.headerPosition);
        EXPECT_EQ(rec.mpeg.invalid, QStringLiteral("No"));
        // The fixed texts above cover two fields; this holds the others to what the MPEG parser
        // reads by itself.
        EXPECT_EQ(mpegTexts(rec.mpeg),
                  mpegTexts(readMpegRecord(dir.file(QString::fromLatin1(c.name)))));
    }
}

TEST(ReadOneFile, FilesWithoutAudioAreListedWithTheNoHeaderTexts) {
    TempDir dir;
    // The size bytes 00 10 00 00 carry 7 bits each, so the tag claims 16 << 14 = 262144 bytes. The
    // three frames behind the header fall inside that claim and do not count as audio. The
    // explicit length 10 is needed because the literal contains null bytes.
    const QByteArray tagPastEnd =
        QByteArray("ID3\x03\x00\x00\x00\x10\x00\x00", 10) + mp3::frames(3);
    // one_frame.mp3 holds a proper frame but none after it, which is not enough to be accepted as
    // audio. In false_sync.mp3 every byte could begin a sync mark, yet no valid header follows.
    const QList<std::pair<const char*, QByteArray>> cases = {
        {"empty.mp3", QByteArray()},
        {"zeros.mp3", QByteArray(200000, '\0')},
        {"tag_past_end.mp3", tagPastEnd},
        {"cut_header.mp3", QByteArray("ID3\x03", 4)},
        {"one_frame.mp3", mp3::frame(mp3::kCbr128Stereo)},
        {"false_sync.mp3", QByteArray(1000, '\xFF')},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const TrackFileRecords rec = readBytes(dir, QString::fromLatin1(name), bytes);
        EXPECT_EQ(rec.mpeg.invalid, QStringLiteral("Yes"));
        EXPECT_EQ(rec.mpeg.headerPosition, QStringLiteral("0 bytes"));
        EXPECT_EQ(rec.mpeg.mpegVersion, QStringLiteral("MPEG 0 Layer 0"));
    }
    // The file size is still filled in when no audio header is found.
    EXPECT_EQ(readBytes(dir, QStringLiteral("z.mp3"), QByteArray(200000, '\0')).mpeg.fileSize,
              QStringLiteral("200,000 bytes"));
}

// Short and cut files: the ID3v1.1 record and the cause must be those of the tag read
// from the file alone.
TEST(ReadOneFile, ShortFilesGetTheNoTagRecordAndTheCauseOfTheTagRead) {
    TempDir dir;
    mp3::V1Tag v1;
    v1.title = "Kept";
    const QByteArray tag = mp3::id3v1(v1);
    // An ID3v1 tag is the last 128 bytes of a file. The cases move its mark off that place: 127
    // bytes are one too few, 100 tag bytes after frames put the mark 100 from the end, and one
    // byte after a full tag puts it at 129. exact_tag.mp3 and big_with_tag.mp3 have it where it
    // belongs.
    const QList<std::pair<const char*, QByteArray>> cases = {
        {"empty.mp3", QByteArray()},
        {"short.mp3", QByteArray(100, 'x')},
        {"tag_start.mp3", tag.left(127)},
        {"exact_tag.mp3", tag},
        {"tag_mark_late.mp3", mp3::frames(2) + tag.left(100)},
        {"tag_then_byte.mp3", mp3::frames(2) + tag + "x"},
        {"big_with_tag.mp3", QByteArray(70000, 'j') + tag},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const QString path = dir.file(QString::fromLatin1(name));
        const TrackFileRecords rec = readBytes(dir, QString::fromLatin1(name), bytes);
        // Must come after readBytes, which creates the file that v1Alone opens.
        const auto [expected, cause] = v1Alone(path);
        expectSameTags(rec.v1, expected);
        EXPECT_EQ(rec.status.m_cause, cause);
    }
    // The file is still there from the loop. At 100 bytes it cannot hold a tag, so it gets the
    // default texts and an error status.
    const TrackFileRecords shortFile =
        readOneFile(dir.file(QStringLiteral("short.mp3")), QStringLiteral("short.mp3"));
    EXPECT_EQ(shortFile.v1.genre, QStringLiteral("Other"));
    EXPECT_EQ(shortFile.v1.track, QStringLiteral("0"));
    EXPECT_EQ(shortFile.v1.noTag, 1);
    EXPECT_FALSE(shortFile.status.isOk());
}

// Broken leading tags: what the block read shows must be what the tag reader shows
// reading the file alone, and nothing may fail the file.
TEST(ReadOneFile, BrokenLeadingTagsReadAsTheTagReaderReadsThem) {
    TempDir dir;
    const QByteArray good = mp3::Id3v2Tag()
                                .text("TIT2", QStringLiteral("Whole"))
                                .text("TPE1", QStringLiteral("Artist"))
                                .lyrics(QStringLiteral("words"))
                                .bytes();
    // The tag header takes 10 bytes and the frame id 4, so byte 14 is the highest byte of the
    // frame size.
    QByteArray hugeFrame = mp3::Id3v2Tag().raw("TIT2", QByteArray("\0x", 2)).bytes();
    hugeFrame[14] = char(0x7F); // a frame size far past the tag's end
    QByteArray badSize = good;
    badSize[6] = char(0x80); // not a syncsafe size
    // garbage_frames.mp3 declares 0x40 = 64 bytes and has just that many, so only the frames are
    // bad, not the tag size. v24_footer.mp3 is an empty tag of 20 bytes, header and footer, and
    // nine_bytes.mp3 stops one byte short of a header.
    const QList<std::pair<const char*, QByteArray>> cases = {
        {"good.mp3", good + mp3::frames(3)},
        {"cut_tag.mp3", good.left(good.size() - 3)},
        {"header_only.mp3", good.left(10)},
        {"tag_past_end.mp3", QByteArray("ID3\x03\x00\x00\x00\x10\x00\x00", 10) + mp3::frames(3)},
        {"huge_frame.mp3", hugeFrame + mp3::frames(3)},
        {"bad_size.mp3", badSize + mp3::frames(3)},
        {"garbage_frames.mp3", QByteArray("ID3\x03\x00\x00\x00\x00\x00\x40", 10) +
                                   QByteArray(64, '\xEE') + mp3::frames(3)},
        {"v24_footer.mp3", QByteArray("ID3\x04\x00\x10\x00\x00\x00\x00", 10) +
                               QByteArray("3DI\x04\x00\x10\x00\x00\x00\x00", 10) + mp3::frames(3)},
        {"nine_bytes.mp3", QByteArray("ID3\x03\x00\x00\x00\x00", 9)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const QString path = dir.file(QString::fromLatin1(name));
        const TrackFileRecords rec = readBytes(dir, QString::fromLatin1(name), bytes);
        expectSameTags(rec.v2, readId3v2Record(path));
        EXPECT_EQ(mpegTexts(rec.mpeg), mpegTexts(readMpegRecord(path)));
        // The cause is left out of this check, since a file too short for an ID3v1 tag has one
        // anyway, as the test of short files shows.
        EXPECT_EQ(rec.status.m_systemError, 0u);
    }
    // The second argument is only the name to list; the file is found by its path, so an empty
    // name does not hinder reading the tags.
    const TrackFileRecords whole = readOneFile(dir.file(QStringLiteral("good.mp3")), {});
    EXPECT_EQ(whole.v2.title, QStringLiteral("Whole"));
    EXPECT_EQ(whole.v2.noLyrics, 0);
}

TEST(ReadOneFile, UnopenableFilesKeepTheirCauseAndAreStillListed) {
    TempDir dir;
    const QString fifo = dir.file(QStringLiteral("pipe.mp3"));
    // Mode 0600 lets the owner read the pipe, so the expected denial comes from its not being a
    // regular file. A plain blocking open for reading would wait for a writer and hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QList<std::pair<QString, int>> cases = {
        {dir.file(QStringLiteral("missing.mp3")), kCauseFileNotFound},
        {fifo, kCauseAccessDenied},
    };
    for (const auto& [path, cause] : cases) {
        const TrackFileRecords rec = readOneFile(path, QStringLiteral("x.mp3"));
        EXPECT_EQ(rec.status.m_cause, cause) << path.toStdString();
        // Path and default records are filled in even though nothing was read, so the file can
        // still appear in both lists with its error.
        EXPECT_EQ(rec.path.filePath, path);
        EXPECT_EQ(rec.v1.noTag, 1);
        EXPECT_EQ(rec.v1.genre, QStringLiteral("Other"));
        EXPECT_EQ(rec.v1.track, QStringLiteral("0"));
        EXPECT_EQ(rec.v2.noTag, 1);
        EXPECT_EQ(rec.v2.noLyrics, 1);
        EXPECT_EQ(rec.v2.noPicture, 1);
        EXPECT_EQ(rec.mpeg.invalid, QStringLiteral("Yes"));
    }
}

} // namespace
