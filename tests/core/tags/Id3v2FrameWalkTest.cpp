// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/Id3v2FrameWalk.h"

#include "core/tags/Id3v2Access.h"
#include "core/tags/Id3v2Header.h"
#include "support/Fixtures.h"
#include "support/Id3v2Fixtures.h"

#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>
#include <random>

// The frame walker must read every tag it answers for exactly as TagLib does; TagLib
// (through id3v2RecordOfTagBytes) is the reference.
namespace {

using namespace fixtures;

// A record field left out of this list would not be compared at all. Null and empty strings join
// alike, so that difference goes unseen.
QString describe(const Id3v2Record& r) {
    return QStringList{r.title,
                       r.artist,
                       r.album,
                       r.year,
                       r.comment,
                       r.track,
                       r.genre,
                       QString::number(r.noLyrics),
                       QString::number(r.noPicture),
                       QString::number(r.noTag)}
        .join(QStringLiteral(" | "));
}

// Empty when the walker defers or agrees with TagLib; otherwise both readings.
QString disagreement(const QByteArray& tag) {
    const std::optional<Id3v2Record> walked = walkId3v2Record(tag);
    // Deferring counts as agreement, so a test that needs the walker to answer must check
    // has_value() itself.
    if (!walked)
        return {};
    const QString mine = describe(*walked);
    const QString reference = describe(id3v2RecordOfTagBytes(tag));
    // arg() with several arguments fills the places in one pass, so a "%1" inside a tag's text is
    // left as it is.
    return mine == reference ? QString()
                             : QStringLiteral("walker: %1\nTagLib: %2\ntag: %3")
                                   .arg(mine, reference, QString::fromLatin1(tag.toHex(' ')));
}

TEST(Id3v2FrameWalk, CommonTagsAreWalkedAsTagLibReadsThem) {
    const QString bjork = QStringLiteral("Bj\u00F6rk");
    const QString tokyo = QStringLiteral("\u6771\u4EAC");
    const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(300, 'p');
    const QList<QByteArray> tags = {
        id3v2Tag(3,
                 {textFrame("TIT2", bjork, Enc::Utf16), textFrame("TPE1", tokyo, Enc::Utf16),
                  textFrame("TALB", "Homogenic"), textFrame("TYER", "1997"),
                  textFrame("TRCK", "3/12"), textFrame("TCON", "Rock"),
                  commentFrame({}, "nice", Enc::Utf16), commentFrame("iTunNORM", " 0000"),
                  pictureFrame(3, png)},
                 512),
        id3v2Tag(4,
                 {textFrame("TIT2", bjork, Enc::Utf8), textFrame("TPE2", "Band", Enc::Utf8),
                  textFrame("TDRC", "2004-05-06", Enc::Utf8), textFrame("TCON", "17"),
                  lyricsFrame("la la"), pictureFrame(3, png)},
                 1024),
        id3v2Tag(4, {textFrame("TIT2", QStringLiteral("one\u0000two")),
                     textFrame("TCOM", tokyo, Enc::Utf16BE)}),
        id3v2Tag(3, {commentFrame("ID3v1 Comment", "v1"), commentFrame({}, "second")}),
        id3v2Tag(3, {}, 64),
        id3v2Tag(3, {textFrame("TCON", "(17)Rock")}),
        id3v2Tag(3, {textFrame("TCON", "(17)")}),
        id3v2Tag(4, {textFrame("TCON", "(4)Disco Funk")}),
    };
    for (const QByteArray& tag : tags) {
        // Without this check a walker that deferred on all these tags would pass, since
        // disagreement() is empty then.
        EXPECT_TRUE(walkId3v2Record(tag).has_value()) << tag.toHex(' ').constData();
        EXPECT_EQ(disagreement(tag), QString());
    }
}

TEST(Id3v2FrameWalk, UnusualTagsAreLeftToTagLib) {
    // Each tag has one feature that makes the walker defer: version 2.2, TDAT beside TYER, an RVAD
    // frame, a nonzero flag word, and a frame with an empty body.
    const QList<QByteArray> tags = {
        id3v2Tag(2, {textFrame("TT2", "Old")}),
        id3v2Tag(3, {textFrame("TYER", "1999"), textFrame("TDAT", "0512")}),
        id3v2Tag(3, {textFrame("TIT2", "T"), RawFrame{"RVAD", QByteArray(10, '\x01')}}),
        id3v2Tag(4, {RawFrame{"TIT2", QByteArray("\0x", 2), 0x0008}}),
        id3v2Tag(3, {textFrame("TIT2", "T"), RawFrame{"TPE2", {}}, textFrame("TALB", "A")}),
    };
    for (const QByteArray& tag : tags)
        EXPECT_FALSE(walkId3v2Record(tag).has_value()) << tag.toHex(' ').constData();
}

// Random tags built from the pieces real tags are made of, with the slips real taggers
// make: terminators or none, doubled nulls, missing byte order marks, flags, odd sizes.
class TagGenerator {
public:
    explicit TagGenerator(unsigned seed) : m_random(seed) {}

    QByteArray next() {
        // v2.4 comes up in 1/4 + 3/4 * 1/2 = 5/8 of the tags, v2.3 in the rest.
        const int major = pick(4) == 0 ? 4 : 3 + pick(2);
        QList<RawFrame> frames;
        const int count = pick(9);
        for (int i = 0; i < count; ++i)
            frames.append(frame(major));
        QByteArray tag = id3v2Tag(major, frames, pick(3) == 0 ? 0 : pick(80));
        // About one tag in forty gets one of the header flags 0x80, 0x40, 0x20 or 0x10 in byte 5.
        if (pick(40) == 0)
            tag[5] = char(0x80 >> pick(4));
        // Overwrites one byte behind the 10-byte header, so a frame's id, size, flags or body can
        // be hit. The size test keeps pick()'s range above zero: a tag of 13 bytes gives offsets
        // 10 to 12.
        if (pick(30) == 0 && tag.size() > 12)
            tag[10 + pick(int(tag.size()) - 10)] = char(pick(256));
        return tag;
    }

private:
    // Gives 0 to n - 1, so n must be at least 1. Each call advances m_random, so adding or
    // removing one changes the tags that follow.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    QString text() {
        // One list serves all kinds of text, so genre forms such as "(17)Rock" also turn up as
        // titles and comments. QStringLiteral keeps the embedded nulls because it takes its length
        // from the literal.
        static const QStringList texts = {
            {},
            QStringLiteral("Rock"),
            QStringLiteral("17"),
            QStringLiteral("(17)"),
            QStringLiteral("(17)Rock"),
            QStringLiteral("(17)Pop"),
            QStringLiteral("(255)"),
            QStringLiteral("(300)Odd"),
            QStringLiteral("(191)"),
            QStringLiteral("(abc)x"),
            QStringLiteral("( 17)"),
            QStringLiteral("(17"),
            QStringLiteral("()"),
            QStringLiteral("Rock (Live)"),
            QStringLiteral("(17)Rock (Live)"),
            QStringLiteral("Bj\u00F6rk"),
            QStringLiteral("\u6771\u4EAC"),
            QStringLiteral("a / b"),
            QStringLiteral("one\u0000two"),
            QStringLiteral("\u0000lead"),
            QStringLiteral("3/12"),
            QStringLiteral("1997"),
            QStringLiteral("2004-05-06"),
            QStringLiteral("caf\u00E9 \u00FC\u00DF"),
            QStringLiteral("\U0001F3B5 note"),
            QStringLiteral(" spaced "),
        };
        return texts[pick(int(texts.size()))];
    }

    // Drawn without regard to the version, so v2.3 tags also get encodings that only v2.4 defines.
    Enc encoding() { return Enc(pick(4)); }

    // The body's slips: extra terminators, a dropped byte order mark, a cut last byte.
    QByteArray slip(QByteArray body, Enc enc) {
        // Draws 6 and 7 fall to the default, so at least one body in four stays as built.
        switch (pick(8)) {
        case 0:
            return body + textTerminator(enc);
        case 1:
            return body + textTerminator(enc) + textTerminator(enc);
        case 2:
            // For UTF-16 this is half a terminator and leaves an odd number of bytes.
            return body + QByteArray(1, '\0');
        case 3:
            // Byte 0 is the encoding; in a UTF-16 text frame the byte order mark follows in bytes
            // 1 and 2.
            if (enc == Enc::Utf16 && body.size() >= 3)
                body.remove(1, 2);
            return body;
        case 4:
            return body.isEmpty() ? body : body.chopped(1);
        case 5:
            // 4 and 5 name no ID3v2 encoding. Writing to index 0 needs a body that is not empty,
            // which frame() checks before it calls slip().
            body[0] = char(pick(6));
            return body;
        default:
            return body;
        }
    }

    RawFrame frame(int major) {
        static const QList<QByteArray> textIds = {"TIT2", "TPE1", "TPE2", "TPE3", "TCOM",
                                                  "TALB", "TRCK", "TCON", "TYER", "TDRC",
                                                  "TENC", "TDAT", "TRDC", "TSSE"};
        RawFrame made;
        const Enc enc = encoding();
        // Half of the frames are text; comments, lyrics or pictures, and binary frames get a sixth
        // each.
        switch (pick(6)) {
        case 0:
        case 1:
        case 2:
            // C++ leaves open which argument draws first, so the same seed may give other tags on
            // another toolchain.
            made = textFrame(textIds[pick(int(textIds.size()))], text(), enc);
            break;
        case 3: {
            static const QStringList descriptions = {
                {}, QStringLiteral("iTunNORM"), QStringLiteral("ID3v1 Comment")};
            made = commentFrame(descriptions[pick(3)], text(), enc);
            break;
        }
        case 4:
            made = pick(2) ? lyricsFrame(text(), enc)
                           : pictureFrame(pick(4), QByteArray(pick(300), char(0xAB)));
            break;
        default:
            made = RawFrame{pick(2) ? QByteArray("PRIV") : QByteArray("RVAD"),
                            QByteArray(pick(200), char(pick(256)))};
            break;
        }
        if (!made.body.isEmpty())
            made.body = slip(made.body, enc);
        if (pick(25) == 0)
            made.flags = quint16(1 << pick(16));
        // Puts the year frame of v2.3 into a v2.4 tag, over whatever body was built, even a
        // picture's.
        if (major == 4 && pick(20) == 0)
            made.id = "TYER";
        return made;
    }

    std::mt19937 m_random;
};

TEST(Id3v2FrameWalk, GeneratedTagsReadAsTagLibReadsThem) {
    TagGenerator generator(20261215);
    int walked = 0;
    for (int i = 0; i < 20000; ++i) {
        const QByteArray tag = generator.next();
        walked += walkId3v2Record(tag).has_value() ? 1 : 0;
        const QString problem = disagreement(tag);
        // Stops at the first mismatch. The message carries both readings and the tag in hex,
        // enough to turn it into a fixed case.
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    }
    // The count goes to the test report and is not asserted; a low one means that few tags were
    // really compared.
    RecordProperty("walked", walked);
}

QString sampleFolder() {
    // The environment variable wins; unset and empty both fall back to the macro of the same name,
    // set at build time.
    const QByteArray given = qgetenv("QUORVEL_SAMPLE_CORPUS");
    return given.isEmpty() ? QStringLiteral(QUORVEL_SAMPLE_CORPUS) : QString::fromLocal8Bit(given);
}

TEST(Id3v2FrameWalk, SampleFilesReadAsTagLibReadsThem) {
    if (!QFileInfo(sampleFolder()).isDir())
        GTEST_SKIP() << "no sample files";
    QDirIterator files(sampleFolder(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        // Ten bytes are a whole ID3v2 header. qMin is needed because first() must not be asked for
        // more than the array holds.
        const Id3v2Extent extent = locateId3v2Tag(bytes.first(qMin<qsizetype>(bytes.size(), 10)));
        // Passes over files whose tag is absent, broken or cut off; with a cut-off one,
        // first(extent.length) would run past the end.
        if (extent.kind != Id3v2Extent::Kind::Valid || extent.length > bytes.size())
            continue;
        EXPECT_EQ(disagreement(bytes.first(extent.length)), QString()) << path.toStdString();
    }
}

} // namespace
