#include "core/tags/ReadOneFile.h"

#include "Corpus.h"
#include "Mp3Builder.h"
#include "core/io/FileException.h"
#include "core/mpeg/CMpgHeader.h"
#include "core/tags/Id3v2Access.h"
#include "core/tags/massid3lib.h"
#include "support/Fixtures.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using fixtures::TempDir;

TrackFileRecords readBytes(const TempDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.file(name);
    fixtures::writeFile(path, bytes);
    return ReadOneFile(path, name);
}

void expectSameV1(const structID3v11& a, const structID3v11& b) {
    EXPECT_EQ(a.strTitle, b.strTitle);
    EXPECT_EQ(a.strArtist, b.strArtist);
    EXPECT_EQ(a.strAlbum, b.strAlbum);
    EXPECT_EQ(a.strYear, b.strYear);
    EXPECT_EQ(a.strComment, b.strComment);
    EXPECT_EQ(a.strTrack, b.strTrack);
    EXPECT_EQ(a.strGenre, b.strGenre);
    EXPECT_EQ(a.bNoTag, b.bNoTag);
}

void expectSameV2(const structID3v2x& a, const structID3v2x& b) {
    EXPECT_EQ(a.strTitle, b.strTitle);
    EXPECT_EQ(a.strArtist, b.strArtist);
    EXPECT_EQ(a.strAlbum, b.strAlbum);
    EXPECT_EQ(a.strYear, b.strYear);
    EXPECT_EQ(a.strComment, b.strComment);
    EXPECT_EQ(a.strTrack, b.strTrack);
    EXPECT_EQ(a.strGenre, b.strGenre);
    EXPECT_EQ(a.bNoLyrics, b.bNoLyrics);
    EXPECT_EQ(a.bNoPicture, b.bNoPicture);
    EXPECT_EQ(a.bNoV2Tag, b.bNoV2Tag);
}

// The record and error cause that reading the ID3v1.1 tag from the file alone gives.
std::pair<structID3v11, int> v1Alone(const QString& path) {
    try {
        return {massid3lib::ReadTag(path), 0};
    } catch (const CFileException& e) {
        structID3v11 rec;
        massid3lib::SetNoTag(rec);
        return {rec, e.m_cause};
    }
}

void expectSameMpegTexts(const structszMpgHeader& a, const structszMpgHeader& b) {
    EXPECT_EQ(a.strFileSize, b.strFileSize);
    EXPECT_EQ(a.strHeaderPosition, b.strHeaderPosition);
    EXPECT_EQ(a.strLength, b.strLength);
    EXPECT_EQ(a.strMPEGVersion, b.strMPEGVersion);
    EXPECT_EQ(a.strBitrate, b.strBitrate);
    EXPECT_EQ(a.strFrames, b.strFrames);
    EXPECT_EQ(a.strFrequency, b.strFrequency);
    EXPECT_EQ(a.strMode, b.strMode);
    EXPECT_EQ(a.strCRC, b.strCRC);
    EXPECT_EQ(a.strCopyright, b.strCopyright);
    EXPECT_EQ(a.strOriginal, b.strOriginal);
    EXPECT_EQ(a.strEmphasis, b.strEmphasis);
    EXPECT_EQ(a.strInvalid, b.strInvalid);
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
        expectSameMpegTexts(rec.mpeg, CMpgHeader::readFile(path));
        expectSameV1(rec.v1, massid3lib::ReadTag(path));
        expectSameV2(rec.v2, ReadID3v2Record(path));
        EXPECT_EQ(rec.path.strFileName, name);
        EXPECT_EQ(rec.path.strFilePath, path);
        EXPECT_TRUE(rec.status.isOk());
    }
}

TEST(ReadOneFile, ReadsPastTheHeadWhereTheFileNeedsIt) {
    TempDir dir;
    const QByteArray bigTag = mp3::Id3v2Tag().picture(100 * 1024).bytes();
    QByteArray junk(90 * 1024, 'j');
    struct Case {
        const char* name;
        QByteArray bytes;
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
        EXPECT_EQ(rec.mpeg.strHeaderPosition, c.headerPosition);
        EXPECT_EQ(rec.mpeg.strInvalid, QStringLiteral("No"));
        expectSameMpegTexts(rec.mpeg, CMpgHeader::readFile(dir.file(QString::fromLatin1(c.name))));
    }
}

TEST(ReadOneFile, FilesWithoutAudioAreListedWithTheNoHeaderTexts) {
    TempDir dir;
    const QByteArray tagPastEnd =
        QByteArray("ID3\x03\x00\x00\x00\x10\x00\x00", 10) + mp3::frames(3);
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
        EXPECT_EQ(rec.mpeg.strInvalid, QStringLiteral("Yes"));
        EXPECT_EQ(rec.mpeg.strHeaderPosition, QStringLiteral("0 bytes"));
        EXPECT_EQ(rec.mpeg.strMPEGVersion, QStringLiteral("MPEG 0 Layer 0"));
    }
    EXPECT_EQ(readBytes(dir, QStringLiteral("z.mp3"), QByteArray(200000, '\0')).mpeg.strFileSize,
              QStringLiteral("200,000 bytes"));
}

// Short and cut files: the ID3v1.1 record and the cause must be those of the tag read
// from the file alone.
TEST(ReadOneFile, ShortFilesGetTheNoTagRecordAndTheCauseOfTheTagRead) {
    TempDir dir;
    mp3::V1Tag v1;
    v1.title = "Kept";
    const QByteArray tag = mp3::id3v1(v1);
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
        const auto [expected, cause] = v1Alone(path);
        expectSameV1(rec.v1, expected);
        EXPECT_EQ(rec.status.m_nCause, cause);
    }
    const TrackFileRecords shortFile =
        ReadOneFile(dir.file(QStringLiteral("short.mp3")), QStringLiteral("short.mp3"));
    EXPECT_EQ(shortFile.v1.strGenre, QStringLiteral("Other"));
    EXPECT_EQ(shortFile.v1.strTrack, QStringLiteral("0"));
    EXPECT_EQ(shortFile.v1.bNoTag, 1);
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
    QByteArray hugeFrame = mp3::Id3v2Tag().raw("TIT2", QByteArray("\0x", 2)).bytes();
    hugeFrame[14] = char(0x7F); // a frame size far past the tag's end
    QByteArray badSize = good;
    badSize[6] = char(0x80); // not a syncsafe size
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
        expectSameV2(rec.v2, ReadID3v2Record(path));
        expectSameMpegTexts(rec.mpeg, CMpgHeader::readFile(path));
        EXPECT_EQ(rec.status.m_dwLastError, 0u);
    }
    const TrackFileRecords whole = ReadOneFile(dir.file(QStringLiteral("good.mp3")), {});
    EXPECT_EQ(whole.v2.strTitle, QStringLiteral("Whole"));
    EXPECT_EQ(whole.v2.bNoLyrics, 0);
}

TEST(ReadOneFile, UnopenableFilesKeepTheirCauseAndAreStillListed) {
    TempDir dir;
    const QString fifo = dir.file(QStringLiteral("pipe.mp3"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QList<std::pair<QString, int>> cases = {
        {dir.file(QStringLiteral("missing.mp3")), kCauseFileNotFound},
        {fifo, kCauseAccessDenied},
    };
    for (const auto& [path, cause] : cases) {
        const TrackFileRecords rec = ReadOneFile(path, QStringLiteral("x.mp3"));
        EXPECT_EQ(rec.status.m_nCause, cause) << path.toStdString();
        EXPECT_EQ(rec.path.strFilePath, path);
        EXPECT_EQ(rec.v1.bNoTag, 1);
        EXPECT_EQ(rec.v1.strGenre, QStringLiteral("Other"));
        EXPECT_EQ(rec.v1.strTrack, QStringLiteral("0"));
        EXPECT_EQ(rec.v2.bNoV2Tag, 1);
        EXPECT_EQ(rec.v2.bNoLyrics, 1);
        EXPECT_EQ(rec.v2.bNoPicture, 1);
        EXPECT_EQ(rec.mpeg.strInvalid, QStringLiteral("Yes"));
    }
}

} // namespace
