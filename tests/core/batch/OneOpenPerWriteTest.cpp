// SPDX-License-Identifier: GPL-3.0-or-later
// A tag write opens the file once: the write lock's open is the one the tag is read and
// written through. The kernel tells every open of the file (inotify), so the count is
// exact.

#include "core/batch/TagRemoval.h"
#include "core/io/WriteLock.h"
#include "core/tags/Id3v1.h"
#include "core/tags/Id3v2Access.h"
#include "support/Fixtures.h"
#include "support/Id3v2Fixtures.h"

#include <QFile>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

using namespace fixtures;

// Counts the opens of one file while it lives.
class OpenCounter {
public:
    explicit OpenCounter(const QString& path) {
        m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        EXPECT_GE(m_fd, 0);
        EXPECT_GE(::inotify_add_watch(m_fd, QFile::encodeName(path).constData(), IN_OPEN), 0);
    }
    ~OpenCounter() { ::close(m_fd); }
    OpenCounter(const OpenCounter&) = delete;
    OpenCounter& operator=(const OpenCounter&) = delete;

    int opens() const {
        int count = 0;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
            if (got <= 0)
                return count;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->mask & IN_OPEN)
                    ++count;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int m_fd = -1;
};

struct OpenCase {
    const char* name;
    QByteArray file;
    std::function<void(const QString& path)> write;
};

TEST(OneOpenPerWrite, EachTagWriteOpensTheFileOnce) {
    const QByteArray v1 = id3v1Tag({"one", "band", "album", "2001"});
    const QByteArray roomy = id3v2Tag(3, {textFrame("TIT2", "one")}, 2048) + mpegFrames(4) + v1;
    const QByteArray tight = id3v2Tag(3, {textFrame("TIT2", "one")}) + mpegFrames(4) + v1;
    // A title padded with spaces, which cleaning turns into zero bytes.
    QByteArray untidy = roomy;
    untidy.replace(untidy.size() - 128 + 6, 2, "  ");
    const OpenCase cases[] = {
        {"ID3v2 field that fits", roomy,
         [](const QString& p) { writeId3v2Field(p, TagField::Title, "new"); }},
        {"ID3v2 field that grows the tag", tight,
         [](const QString& p) { writeId3v2Field(p, TagField::Title, QString(300, u'x')); }},
        {"ID3v1 fields", roomy,
         [](const QString& p) {
             id3v1::Id3v1Edit edit;
             edit.setText(TagField::Title, QStringLiteral("new"));
             id3v1::writeFields(p, edit);
         }},
        {"ID3v1 tag removed", roomy, [](const QString& p) { id3v1::removeTag(p); }},
        {"ID3v1 tag cleaned", untidy, [](const QString& p) { id3v1::cleanTag(p); }},
        {"ID3v2 tag removed", roomy, [](const QString& p) { cutLeadingBytes(p); }},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const QString path = dir.file("a.mp3");
        writeFile(path, c.file);
        const OpenCounter counter(path);
        c.write(path);
        EXPECT_EQ(counter.opens(), 1);
        EXPECT_NE(readFile(path), c.file);
    }
}

// The one open is the locked one: while another holder has the lock, the write waits
// and then fails without having touched the file.
TEST(OneOpenPerWrite, TheWriteStillWaitsForTheLock) {
    TempDir dir;
    const QString path = dir.file("a.mp3");
    const QByteArray file = id3v2Tag(3, {textFrame("TIT2", "one")}, 2048) + mpegFrames(4);
    writeFile(path, file);
    setWriteLockTimeout(50);
    const int other = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    EXPECT_ANY_THROW(writeId3v2Field(path, TagField::Title, "new"));
    ::close(other);
    setWriteLockTimeout(30000);
    EXPECT_EQ(readFile(path), file);
    writeId3v2Field(path, TagField::Title, "new");
    EXPECT_NE(readFile(path), file);
}

} // namespace
