// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/Id3v2Access.h"
#include "core/tags/Id3v2Header.h"
#include "core/tags/Id3v2TagBytes.h"
#include "support/Fixtures.h"
#include "support/Id3v2Fixtures.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <gtest/gtest.h>
#include <taglib/id3v2frame.h>
#include <taglib/id3v2tag.h>

// Files tagged by other programs: a changed title must leave every other frame and every
// byte behind the tag as it was.
namespace {

QString sampleFolder() {
    const QByteArray given = qgetenv("QUORVEL_SAMPLE_CORPUS");
    return given.isEmpty() ? QStringLiteral(QUORVEL_SAMPLE_CORPUS) : QString::fromLocal8Bit(given);
}

struct TagView {
    bool valid = false;
    int version = 0;
    qint64 length = 0;
    // Every frame but the title, sorted (a rewrite may put frames in another order). A
    // plain tag (no unsynchronisation or extended header) gives each frame's stored bytes,
    // flags included: a frame that was not edited keeps them. Other tags give each frame's
    // id and a digest of what TagLib reads from it.
    QStringList frames;
};

bool isPlainTag(const QByteArray& file) {
    return (file[3] == 3 || file[3] == 4) && (file[5] & 0xD0) == 0;
}

// `plain` says how to compare: a tag that was plain before a write is compared by its
// stored bytes afterwards too.
TagView viewOf(const QByteArray& file, bool plain) {
    TagView view;
    const Id3v2Extent extent = locateId3v2Tag(file.first(qMin<qsizetype>(file.size(), 10)));
    if (extent.kind != Id3v2Extent::Kind::Valid || extent.length > file.size())
        return view;
    view.valid = true;
    view.version = extent.majorVersion;
    view.length = extent.length;
    if (plain) {
        for (const fixtures::RawFrame& frame : fixtures::tagFrames(file)) {
            // A frame of size 0 holds nothing and is not kept.
            if (frame.id != "TIT2" && !frame.body.isEmpty())
                view.frames.append(QString::fromLatin1(frame.id) + QLatin1Char(':') +
                                   QString::number(frame.flags, 16) + QLatin1Char(':') +
                                   QString::fromLatin1(frame.body.toHex()));
        }
        view.frames.sort();
        return view;
    }
    Id3v2TagBytes parsed(file.first(extent.length), Id3v2TagBytes::Frames::Normalised);
    for (const TagLib::ID3v2::Frame* frame : parsed.tag().frameList()) {
        const TagLib::ByteVector id = frame->frameID();
        if (id == "TIT2")
            continue;
        // Text frames by their values, the others byte for byte.
        const bool text = id.startsWith("T") && id != "TXXX";
        const TagLib::ByteVector body = frame->render().mid(frame->headerSize());
        const QByteArray contents =
            text ? toQString(frame->toString()).toUtf8() : QByteArray(body.data(), body.size());
        view.frames.append(
            QString::fromLatin1(QByteArray(id.data(), id.size())) + QLatin1Char(':') +
            QString::fromLatin1(
                QCryptographicHash::hash(contents, QCryptographicHash::Sha1).toHex()));
    }
    view.frames.sort();
    return view;
}

// A title that fits the tag's room, and one that makes the tag grow and move the audio.
class SampleFiles : public testing::TestWithParam<int> {};

TEST_P(SampleFiles, ChangedTitleKeepsEveryOtherFrameAndTheAudio) {
    const QString folder = sampleFolder();
    if (!QFileInfo(folder).isDir())
        GTEST_SKIP() << "no sample files at " << folder.toStdString();
    const QString title = QStringLiteral("A changed title ").repeated(GetParam());
    fixtures::TempDir dir;
    int written = 0;
    int plainTags = 0;
    QDirIterator it(folder, {QStringLiteral("*.mp3")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString sample = it.next();
        const QByteArray original = fixtures::readFile(sample);
        const bool plain = original.size() > 10 && isPlainTag(original);
        const TagView before = viewOf(original, plain);
        // A v2.2 tag is written as v2.3, which has no place for some of its frames.
        if (!before.valid || before.version == 2)
            continue;
        SCOPED_TRACE(sample.toStdString());
        const QString path = dir.file(QStringLiteral("sample.mp3"));
        QFile::remove(path);
        fixtures::writeFile(path, original);
        try {
            writeId3v2Field(path, TagField::Title, title);
        } catch (const std::exception&) {
            // A damaged tag is refused; then nothing may have changed.
            EXPECT_EQ(fixtures::readFile(path), original);
            continue;
        }
        const QByteArray after = fixtures::readFile(path);
        const TagView now = viewOf(after, plain);
        ASSERT_TRUE(now.valid);
        EXPECT_EQ(readId3v2Record(path).title, title);
        EXPECT_EQ(now.frames.join(QLatin1Char(' ')).toStdString(),
                  before.frames.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(after.mid(now.length), original.mid(before.length));
        ++written;
        plainTags += plain ? 1 : 0;
    }
    EXPECT_GT(written, 10);
    EXPECT_GT(plainTags, 10);
}

INSTANTIATE_TEST_SUITE_P(Titles, SampleFiles, testing::Values(1, 400));

} // namespace
