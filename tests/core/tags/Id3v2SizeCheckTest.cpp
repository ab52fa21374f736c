// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/Id3v2SizeCheck.h"

#include "core/io/FileBytes.h"
#include "core/tags/LeadingTags.h"
#include "support/Id3v2Fixtures.h"
#include "support/Mp3Sample.h"

#include <gtest/gtest.h>

namespace {

using fixtures::id3v1Tag;
using fixtures::id3v2Tag;
using fixtures::patternedAudio;
using fixtures::pictureFrame;
using fixtures::textFrame;
using fixtures::withDeclaredLength;
using Verdict = Id3v2SizeCheck::Verdict;

// A tag whose picture holds bytes that look like MPEG audio: the check must walk over
// them rather than take them for the audio.
const QByteArray kTag =
    id3v2Tag(3, {textFrame("TIT2", "Old title"), pictureFrame(3, patternedAudio(3))}, 300);
const QByteArray kAudio = patternedAudio(4);
const QByteArray kV1 = id3v1Tag({.title = "Old title"});
const QByteArray kFile = kTag + kAudio + kV1;
const qint64 kTagEnd = kTag.size();

QByteArray withByte(QByteArray bytes, qsizetype at, char value) {
    bytes[at] = value;
    return bytes;
}

FileBytes readerOver(const QByteArray& file) {
    return FileBytes(
        file.size(), file.left(64), 0,
        [file](qint64 pos, qint64 length) { return file.mid(pos, length); }, 64);
}

TEST(Id3v2SizeCheck, TellsASizeThatRunsIntoTheAudioOrATagBehindIt) {
    const QByteArray bare = id3v2Tag(3, {textFrame("TIT2", "Old title")});
    const QByteArray v24 = id3v2Tag(4, {textFrame("TIT2", "Old title")}, 40);
    const QByteArray v22 = id3v2Tag(2, {textFrame("TT2", "Old title")}, 40);
    // A frame size that is no syncsafe number, taken as a plain one: the frame passes the
    // declared end, and where the frames end cannot be told.
    const QByteArray badSize = withByte(v24, 10 + 4 + 2, char(0x80));
    // Version 2.4 frames with plain sizes, as some taggers wrote them: the walk takes
    // them as TagLib does.
    QByteArray plainSizes = id3v2Tag(
        3, {textFrame("TIT2", QString(300, QLatin1Char('x'))), textFrame("TPE1", "A")}, 40);
    plainSizes[3] = 4;
    struct Case {
        const char* what;
        QByteArray file;
        Verdict verdict;
        qint64 ownLength; // RunsOn only
    };
    const Case cases[] = {
        {"honest", kFile, Verdict::Holds, 0},
        {"inside the picture", withDeclaredLength(kFile, 40), Verdict::Holds, 0},
        {"inside the padding", withDeclaredLength(kFile, kTagEnd - 100), Verdict::Holds, 0},
        {"one byte into the first frame", withDeclaredLength(kFile, kTagEnd + 1), Verdict::RunsOn,
         kTagEnd},
        {"deep into the audio", withDeclaredLength(kFile, kTagEnd + 1500), Verdict::RunsOn,
         kTagEnd},
        {"into the ID3v1 tag", withDeclaredLength(kFile, kFile.size() - 126), Verdict::RunsOn,
         kTagEnd},
        {"to the file's end", withDeclaredLength(kFile, kFile.size()), Verdict::RunsOn, kTagEnd},
        {"past the file's end", withDeclaredLength(kFile, kFile.size() + 1), Verdict::Holds, 0},
        {"audio right behind the frames", withDeclaredLength(bare + kAudio, bare.size() + 500),
         Verdict::RunsOn, bare.size()},
        {"version 2.4", withDeclaredLength(v24 + kAudio, v24.size() + 500), Verdict::RunsOn,
         v24.size()},
        {"version 2.2", withDeclaredLength(v22 + kAudio, v22.size() + 500), Verdict::RunsOn,
         v22.size()},
        {"one frame header is no audio",
         withDeclaredLength(kTag + fixtures::mpegFrame() + QByteArray(600, 'x') + kAudio,
                            kTagEnd + 500),
         Verdict::Holds, 0},
        {"no audio, into the ID3v1 tag", withDeclaredLength(kTag + kV1, kTagEnd + 2),
         Verdict::RunsOn, kTagEnd},
        {"no audio, junk and then the ID3v1 tag",
         withDeclaredLength(kTag + QByteArray(50, 'x') + kV1, kTagEnd + 52), Verdict::RunsOn,
         kTagEnd},
        {"unwalkable frames, into the ID3v1 tag",
         withDeclaredLength(badSize + kV1, badSize.size() + 2), Verdict::Unclear, 0},
        {"unwalkable frames, into the audio",
         withDeclaredLength(badSize + kAudio, badSize.size() + 500), Verdict::RunsOn,
         badSize.size()},
        {"junk behind the padding, then the audio",
         withDeclaredLength(kTag + QByteArray(50, 'x') + kAudio, kTagEnd + 300), Verdict::RunsOn,
         kTagEnd + 50},
        {"plain version 2.4 frame sizes, into the ID3v1 tag",
         withDeclaredLength(plainSizes + kV1, plainSizes.size() + 2), Verdict::RunsOn,
         plainSizes.size()},
        {"unsynchronised: taken at its word",
         withByte(withDeclaredLength(kFile, kTagEnd + 1500), 5, char(0x80)), Verdict::Holds, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FileBytes bytes = readerOver(c.file);
        const Id3v2SizeCheck check = checkId3v2Size(bytes);
        EXPECT_EQ(check.verdict, c.verdict);
        if (c.verdict == Verdict::RunsOn) {
            EXPECT_EQ(check.ownLength, c.ownLength);
        }

        // The audio is searched from the tag's own end, and the load is told.
        FileBytes again = readerOver(c.file);
        const LeadingTags leading = measureLeadingTags(again);
        EXPECT_EQ(leading.bytes,
                  c.verdict == Verdict::RunsOn ? c.ownLength : fixtures::tagLength(c.file));
        EXPECT_EQ(leading.sizeRunsOn, c.verdict != Verdict::Holds);
    }
}

TEST(Id3v2SizeCheck, ATagBehindOneThatRunsOnIsNoLeadingTag) {
    // An appended tag right behind the frames of a tag whose size covers it stays an
    // appended tag.
    const QByteArray appended = mp3::emptyId3v2Tag(100, 4, true);
    const QByteArray file = withDeclaredLength(kTag + appended, kTagEnd + 50);
    FileBytes bytes = readerOver(file);
    const LeadingTags leading = measureLeadingTags(bytes);
    EXPECT_EQ(leading.bytes, kTagEnd);
    EXPECT_EQ(leading.count, 1);
}

} // namespace
