#include "core/tags/Id3v2Access.h"
#include "core/tags/Id3v2Header.h"
#include "core/tags/Id3v2TagBytes.h"
#include "support/Fixtures.h"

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
    // Every frame but the title: its id and a digest of its rendered contents, sorted
    // (a rewrite may put frames in another order).
    QStringList frames;
};

TagView viewOf(const QByteArray& file) {
    TagView view;
    const Id3v2Extent extent = locateId3v2Tag(file.first(qMin<qsizetype>(file.size(), 10)));
    if (extent.kind != Id3v2Extent::Kind::Valid || extent.length > file.size())
        return view;
    view.valid = true;
    view.version = extent.majorVersion;
    view.length = extent.length;
    Id3v2TagBytes parsed(file.first(extent.length), Id3v2TagBytes::Frames::Normalised);
    for (const TagLib::ID3v2::Frame* frame : parsed.tag().frameList()) {
        const TagLib::ByteVector id = frame->frameID();
        if (id == "TIT2")
            continue;
        // Text frames by their values (TagLib may store an untouched v2.3 text in Latin-1
        // when it fits), the others byte for byte.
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

TEST(SampleFiles, ChangedTitleKeepsEveryOtherFrameAndTheAudio) {
    const QString folder = sampleFolder();
    if (!QFileInfo(folder).isDir())
        GTEST_SKIP() << "no sample files at " << folder.toStdString();
    fixtures::TempDir dir;
    int written = 0;
    QDirIterator it(folder, {QStringLiteral("*.mp3")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString sample = it.next();
        const QByteArray original = fixtures::readFile(sample);
        const TagView before = viewOf(original);
        // A v2.2 tag is written as v2.3, which has no place for some of its frames.
        if (!before.valid || before.version == 2)
            continue;
        SCOPED_TRACE(sample.toStdString());
        const QString path = dir.file(QStringLiteral("sample.mp3"));
        QFile::remove(path);
        fixtures::writeFile(path, original);
        try {
            writeId3v2Field(path, Id3v2Field::Title, QStringLiteral("A changed title"));
        } catch (const std::exception&) {
            // A damaged tag is refused; then nothing may have changed.
            EXPECT_EQ(fixtures::readFile(path), original);
            continue;
        }
        const QByteArray after = fixtures::readFile(path);
        const TagView now = viewOf(after);
        ASSERT_TRUE(now.valid);
        EXPECT_EQ(readId3v2Record(path).title, QStringLiteral("A changed title"));
        EXPECT_EQ(now.frames.join(QLatin1Char(' ')).toStdString(),
                  before.frames.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(after.mid(now.length), original.mid(before.length));
        ++written;
    }
    EXPECT_GT(written, 10);
}

} // namespace
