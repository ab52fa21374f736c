// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/PathCodec.h"

#include "support/Fixtures.h"

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

// Decoding and then encoding must give back the original bytes, since a name that came back
// changed would no longer reach its file. The ASSERT ends the test at the first mismatch, so one
// broken rule does not print thousands of failures.
TEST(PathCodec, EveryByteStringComesBackExactly) {
    // Every string of one and two bytes, and many longer random ones that mix valid
    // sequences, cut-off ones, encoded surrogates and overlong forms.
    for (int a = 0; a < 256; ++a) {
        // A `b` of -1 means no second byte, so each `a` is tried alone and then with all 256
        // followers: 256 * 257 = 65792 strings.
        for (int b = -1; b < 256; ++b) {
            // The count-and-fill constructor keeps a zero byte, where a C string would end at it.
            QByteArray bytes(1, char(a));
            if (b >= 0)
                bytes += char(b);
            ASSERT_EQ(encodePath(decodePath(bytes)), bytes) << a << ' ' << b;
        }
    }
    // The pieces also matter for what they form when joined: "\xE2\x82" is cut off, but followed
    // by "\x80" it becomes a valid sequence. "\xED\xB2\x80" is the encoded form of U+DC80, the
    // escape of the single byte 0x80; were it decoded as text, it would come back as one byte
    // instead of three.
    const QByteArray pieces[] = {"\xC3\xA9",
                                 "\xED\xA0\x80",
                                 "\xED\xB2\x80",
                                 "\xC0\xAF",
                                 "\xF0\x9F\x8E\xB5",
                                 "\xF4\x90\x80\x80",
                                 "\xEF\xBB\xBF",
                                 "\xE2\x82",
                                 "\xFF",
                                 "a",
                                 "/",
                                 "\x80",
                                 "\xEF\xBF\xBF",
                                 "\xEF\xBF\xBE",
                                 "\xF4\x8F\xBF\xBF",
                                 "\xC3\xA9\xC3\xA9"};
    // A fixed seed makes each run try the same strings, so a failure can be repeated.
    QRandomGenerator random(7);
    for (int i = 0; i < 20000; ++i) {
        QByteArray bytes;
        // The upper bound is exclusive: one to five pieces are joined.
        const int count = random.bounded(1, 6);
        for (int k = 0; k < count; ++k)
            bytes += random.bounded(2) ? pieces[random.bounded(int(std::size(pieces)))]
                                       : QByteArray(1, char(random.bounded(256)));
        ASSERT_EQ(encodePath(decodePath(bytes)), bytes) << bytes.toHex().constData();
    }
}

// A byte that is not part of valid UTF-8 becomes the code unit 0xDC00 plus the byte, so 0xE9 gives
// 0xDCE9. An encoded surrogate counts as invalid as a whole, and each of its three bytes is
// escaped by itself. Valid UTF-8 never yields a lone low surrogate, so an escape cannot be
// mistaken for text.
TEST(PathCodec, ValidUtf8IsPlainTextAndOtherBytesAreEscaped) {
    const struct {
        const char* name;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"ASCII", "/music/a.mp3", QStringLiteral("/music/a.mp3")},
        {"UTF-8", "Bj\xC3\xB6rk \xE6\x9D\xB1.mp3", QStringLiteral("Björk 東.mp3")},
        {"astral", "\xF0\x9F\x8E\xB5.mp3", QStringLiteral("🎵.mp3")},
        {"Latin-1 byte", "only\xE9latin1.mp3",
         QStringLiteral("only") + QChar(0xDCE9) + QStringLiteral("latin1.mp3")},
        {"0xFF", "bad\xFF.mp3", QStringLiteral("bad") + QChar(0xDCFF) + QStringLiteral(".mp3")},
        {"encoded surrogate", "\xED\xA0\x80",
         QString(QChar(0xDCED)) + QChar(0xDCA0) + QChar(0xDC80)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both directions are compared with fixed text, because two functions could undo each
        // other and still agree on the wrong characters.
        EXPECT_EQ(decodePath(c.bytes), c.text);
        EXPECT_EQ(encodePath(c.text), c.bytes);
    }
}

TEST(PathCodec, NamesThatLookAlikeStayApart) {
    const QByteArray raw = "bad\xFF.mp3";
    // These three bytes are valid UTF-8 for U+FFFD, so this is a real name of its own and needs no
    // escape.
    const QByteArray replacement = "bad\xEF\xBF\xBD.mp3";
    EXPECT_NE(decodePath(raw), decodePath(replacement));
    // The display form swaps the escape for U+FFFD and so can equal another file's name. It is for
    // showing only; opening a file needs the decoded form.
    EXPECT_EQ(displayPath(decodePath(raw)), decodePath(replacement));
    EXPECT_TRUE(hasEscapedBytes(decodePath(raw)));
    EXPECT_FALSE(hasEscapedBytes(decodePath(replacement)));
    // A stray surrogate from elsewhere (a damaged UTF-16 tag) never turns into a byte
    // that is not UTF-8 unless it is one of the escapes.
    EXPECT_EQ(encodePath(QString(QChar(0xD800)) + u'x'), QByteArray("\xEF\xBF\xBDx"));
}

// Only a link in the last place is followed: the file written is then the link's target,
// while a path through a linked folder already reaches the file it names.
TEST(FollowedLinkPath, FollowsOnlyALinkToTheFileItself) {
    fixtures::TempDir dir;
    fixtures::writeFile(dir.file(QStringLiteral("real/a.mp3")), "x");
    ASSERT_TRUE(
        QFile::link(dir.file(QStringLiteral("real/a.mp3")), dir.file(QStringLiteral("l.mp3"))));
    ASSERT_TRUE(QFile::link(dir.file(QStringLiteral("real")), dir.file(QStringLiteral("linked"))));
    // A link to a link: the chain has to be followed to its end, not just one step.
    ASSERT_TRUE(QFile::link(dir.file(QStringLiteral("l.mp3")), dir.file(QStringLiteral("ll.mp3"))));
    const QString real = resolvedPath(dir.file(QStringLiteral("real/a.mp3")));
    const struct {
        const char* path;
        QString expected;
    } cases[] = {
        {"real/a.mp3", dir.file(QStringLiteral("real/a.mp3"))},
        {"linked/a.mp3", dir.file(QStringLiteral("linked/a.mp3"))},
        {"l.mp3", real},
        {"ll.mp3", real},
    };
    for (const auto& c : cases)
        EXPECT_EQ(followedLinkPath(dir.file(QString::fromUtf8(c.path))), c.expected) << c.path;

    ASSERT_TRUE(QFile::remove(dir.file(QStringLiteral("real/a.mp3"))));
    // Cleared first, so that the ENOENT checked below cannot be left over from an earlier call.
    errno = 0;
    // The link itself still exists, but its target is gone. An empty result reports that, with the
    // reason in errno.
    EXPECT_TRUE(followedLinkPath(dir.file(QStringLiteral("l.mp3"))).isEmpty());
    EXPECT_EQ(errno, ENOENT);
    EXPECT_TRUE(followedLinkPath(dir.file(QStringLiteral("gone.mp3"))).isEmpty());
}

} // namespace
