// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/TagRemoval.h"

#include "core/base/FileError.h"
#include "core/base/InputError.h"
#include "core/tags/Id3v2Access.h"
#include "support/Fixtures.h"
#include "support/Id3v2Fixtures.h"
#include "support/TagFixtures.h"

#include <QDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using fixtures::id3v1Tag;
using fixtures::id3v2Tag;
using fixtures::lyricsFrame;
using fixtures::mpegFrames;
using fixtures::pictureFrame;
using fixtures::readFile;
using fixtures::textFrame;
using fixtures::writeFile;

// Checks the operations that take tags or parts of them out of a file, by writing a file of known
// pieces and comparing what is left byte for byte. The pieces are leading ID3v2 tags, audio, and
// tags at the end. Refusals come in two kinds: InputError, with a reason, for content that must
// not be cut, and FileError for a path that cannot be opened as a file. After either, the file
// must be as it was.
const QByteArray kAudio = mpegFrames(4);

TEST(RemoveID3v11Tag, CutsExactlyTheTag) {
    fixtures::TempDir dir;
    writeFile(dir.file("t.mp3"), kAudio + id3v1Tag({"Title"}));
    writeFile(dir.file("n.mp3"), kAudio);
    removeId3v1Tag(dir.file("t.mp3"));
    // A file without the tag is no error; it just stays the same.
    removeId3v1Tag(dir.file("n.mp3"));
    EXPECT_EQ(readFile(dir.file("t.mp3")), kAudio);
    EXPECT_EQ(readFile(dir.file("n.mp3")), kAudio);
}

TEST(CutLeadingBytes, RemovesTheLeadingTagsAndNothingElse) {
    const QByteArray tag = id3v2Tag(3, {textFrame("TIT2", "Song")}, 2048 - 25);
    const QByteArray second = id3v2Tag(4, {textFrame("TIT2", "Old")});
    const QByteArray v1 = id3v1Tag({"keep"});
    const QByteArray junk(300, 'j');
    const QByteArray noise = QByteArray("\x12\x34\x56 not audio at all").repeated(100);
    // The cut takes ID3v2 tags and the zeros behind them, and stops at the first other byte. With
    // seven zeros between two tags both go, but with junk between them the second tag stays along
    // with the junk. Audio need not follow: a tag in front of noise is cut too.
    const struct {
        const char* name;
        QByteArray file;
        QByteArray kept;
    } cases[] = {
        {"ID3v2 tag", tag + kAudio + v1, kAudio + v1},
        {"two tags in a row", tag + second + kAudio, kAudio},
        {"zero padding behind the tag", tag + QByteArray(500, '\0') + kAudio, kAudio},
        {"tags with zeros between them", tag + QByteArray(7, '\0') + second + kAudio, kAudio},
        {"junk between tag and audio stays", tag + junk + kAudio, junk + kAudio},
        {"a tag behind junk stays", tag + junk + second + kAudio, junk + second + kAudio},
        {"no frame anywhere", tag + noise, noise},
        {"nothing in front", kAudio + v1, kAudio + v1},
        {"junk alone in front", junk + kAudio, junk + kAudio},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fixtures::TempDir dir;
        const QString path = dir.file("c.mp3");
        writeFile(path, c.file);
        cutLeadingBytes(path);
        EXPECT_EQ(readFile(path), c.kept);
    }
}

TEST(CutLeadingBytes, RefusesDamagedTagsAndFilesThatAreOnlyTags) {
    QByteArray passingTheEnd = id3v2Tag(3, {textFrame("TIT2", "x")});
    passingTheEnd += kAudio;
    // Bytes 6 to 9 hold the tag size, seven bits in each. Byte 8 counts in steps of 128, so 0x7F
    // adds 127 * 128 = 16256 bytes, more than four frames of audio.
    passingTheEnd[8] = 0x7F; // the size now reaches far behind the file's end
    const struct {
        const char* name;
        // The length is passed because the header holds zero bytes, where a plain string would
        // end.
        QByteArray file;
        const char* reason;
    } cases[] = {
        {"size passes the end", passingTheEnd, "damaged"},
        {"unknown version", QByteArray("ID3\x09\0\0\0\0\0\x10", 10) + kAudio, "damaged"},
        {"only a tag", id3v2Tag(3, {textFrame("TIT2", "x")}), "nothing but"},
        {"a tag and zeros", id3v2Tag(3, {}) + QByteArray(4000, '\0'), "nothing but"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fixtures::TempDir dir;
        const QString path = dir.file("d.mp3");
        writeFile(path, c.file);
        // The reason is compared as well as the type, so the exception is caught by hand. The line
        // after the call is reached only if nothing was thrown.
        try {
            cutLeadingBytes(path);
            ADD_FAILURE() << "no refusal";
        } catch (const InputError& e) {
            EXPECT_TRUE(e.m_reason.contains(QLatin1String(c.reason))) << e.m_reason.toStdString();
        }
        EXPECT_EQ(readFile(path), c.file);
    }
}

TEST(CutLeadingBytes, KeepsPermissionsAndLeavesNoTemporaryFile) {
    fixtures::TempDir dir;
    const QString path = dir.file("p.mp3");
    writeFile(path, id3v2Tag(3, {}, 100) + kAudio);
    // A mode that new files do not usually get, so a rewritten file with default permissions would
    // be noticed.
    ASSERT_EQ(::chmod(path.toUtf8().constData(), 0640), 0);
    cutLeadingBytes(path);
    struct stat st {};
    ASSERT_EQ(::stat(path.toUtf8().constData(), &st), 0);
    // The mask drops the file type, which st_mode holds along with the permissions.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(readFile(path), kAudio);
    // Hidden files are listed too, since a temporary file may have a name with a leading dot.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"p.mp3"}));
}

TEST(RemoveNonID3Tags, LeavesTheAudioFollowedByTheID3v1Tag) {
    const QByteArray v1 = id3v1Tag({"Title", "Artist"});
    const struct {
        const char* name;
        QByteArray tail;
        QByteArray want;
    } cases[] = {
        {"Lyrics3 v2 and ID3v1", fixtures::lyrics3v2Tag("la la") + v1, v1},
        {"APE and ID3v1", fixtures::apeTag(2000, "x", true) + v1, v1},
        {"APE alone", fixtures::apeTag(2000, "x", true), QByteArray()},
        {"ID3v1 alone", v1, v1},
        {"nothing", QByteArray(), QByteArray()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fixtures::TempDir dir;
        const QString path = dir.file("n.mp3");
        // The tail follows the audio directly. An APE or Lyrics3 tag has to be found both at the
        // very end and in front of an ID3v1 tag.
        writeFile(path, kAudio + c.tail);
        removeNonId3Tags(path);
        EXPECT_EQ(readFile(path), kAudio + c.want);
    }
}

TEST(CleanFile, ZeroesSpacePaddingAndTheMarkerByte) {
    fixtures::TempDir dir;
    const QString path = dir.file("c.mp3");
    QByteArray tag = id3v1Tag({"Song                          ", "", "", "", ""});
    // In ID3v1.1 byte 125 is zero to mark that byte 126 is a track number; any other value makes
    // both part of the comment.
    tag[125] = 'X';
    writeFile(path, kAudio + tag);
    cleanFile(path);
    const QByteArray after = readFile(path).right(128);
    // The title field starts behind the three letters TAG and is 30 bytes long: 4 for Song, 26 of
    // padding.
    EXPECT_EQ(after.mid(3, 30), QByteArray("Song") + QByteArray(26, '\0'));
    EXPECT_EQ(after[125], '\0');
}

TEST(RemoveLyricsAndPictures, KeepTheOtherFrames) {
    fixtures::TempDir dir;
    const QString path = dir.file("l.mp3");
    writeFile(path, id3v2Tag(3, {lyricsFrame("words"), pictureFrame(3, "jpg", "image/jpeg"),
                                 textFrame("TIT2", "Keep")}) +
                        kAudio);
    removeLyrics(path);
    Id3v2Record v2 = readId3v2Record(path);
    EXPECT_TRUE(v2.noLyrics);
    EXPECT_FALSE(v2.noPicture);
    removePictures(path);
    // The record is a copy from before the removal, so it has to be read again.
    v2 = readId3v2Record(path);
    EXPECT_TRUE(v2.noPicture);
    EXPECT_EQ(v2.title, QStringLiteral("Keep"));
    EXPECT_TRUE(readFile(path).endsWith(kAudio));
}

TEST(TagRemoval, UnreachableFilesThrowAndNothingChanges) {
    fixtures::TempDir dir;
    writeFile(dir.file("plain.mp3"), kAudio);
    QDir().mkpath(dir.file("folder.mp3"));
    // A missing file, a folder, and a path through a regular file; each operation has to throw for
    // all three.
    for (const QString& path :
         {dir.file("gone.mp3"), dir.file("folder.mp3"), dir.file("plain.mp3/x.mp3")}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_THROW(removeId3v1Tag(path), FileError);
        EXPECT_THROW(cutLeadingBytes(path), FileError);
        EXPECT_THROW(removeNonId3Tags(path), FileError);
        EXPECT_THROW(cleanFile(path), FileError);
    }
    EXPECT_EQ(readFile(dir.file("plain.mp3")), kAudio);
}

} // namespace
