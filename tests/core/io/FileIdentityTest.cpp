// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/FileIdentity.h"

#include "support/Fixtures.h"

#include <QFile>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using namespace fixtures;

void setModified(const QString& path, time_t seconds) {
    const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// A move to another file system copies the file with its time: its new inode is taken,
// since nothing about its contents changed. Anything else keeps the identity read, so
// that a change made meanwhile is still refused.
TEST(FileIdentity, AMoveKeepsTheIdentityOnlyWhenSizeAndTimeCameThrough) {
    const struct {
        const char* name;
        QByteArray bytes;
        time_t time;
        bool adopted;
    } cases[] = {
        {"copied with its time", "audio", 1000000000, true},
        {"copied with a new time", "audio", 1000000005, false},
        {"copied with another size", "audio and more", 1000000000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        writeFile(dir.file("a.mp3"), "audio");
        setModified(dir.file("a.mp3"), 1000000000);
        const FileIdentity read = currentFileIdentity(dir.file("a.mp3"));
        ASSERT_TRUE(read.isKnown());
        writeFile(dir.file("b.mp3"), c.bytes);
        setModified(dir.file("b.mp3"), c.time);
        const FileIdentity moved = identityAfterMove(read, dir.file("b.mp3"));
        EXPECT_EQ(moved, c.adopted ? currentFileIdentity(dir.file("b.mp3")) : read);
    }
    TempDir dir;
    writeFile(dir.file("b.mp3"), "");
    EXPECT_FALSE(identityAfterMove(FileIdentity{}, dir.file("b.mp3")).isKnown());
}

} // namespace
