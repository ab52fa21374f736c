// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/WriteLock.h"

#include "support/Fixtures.h"

#include <QFile>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Whether another open file description can take the file's lock now.
bool lockableFromOutside(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    const bool free = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (fd >= 0)
        ::close(fd);
    return free;
}

// A lock the thread holds already is shared, with its descriptor and the file's status; the
// lock ends with its last holder.
TEST(WriteLock, NestedLocksOfAFileShareOneLock) {
    fixtures::TempDir dir;
    const QString a = dir.file(QStringLiteral("a.mp3"));
    const QString b = dir.file(QStringLiteral("b.mp3"));
    fixtures::writeFile(a, "aaaa");
    fixtures::writeFile(b, "bbbbbb");
    {
        const WriteLock outer(a);
        {
            const WriteLock nested(a);
            EXPECT_EQ(nested.descriptor(), outer.descriptor());
            EXPECT_EQ(nested.status().st_ino, outer.status().st_ino);
            const WriteLock other(b);
            EXPECT_NE(other.descriptor(), outer.descriptor());
            EXPECT_EQ(other.status().st_size, 6);
            EXPECT_FALSE(lockableFromOutside(b));
        }
        EXPECT_FALSE(lockableFromOutside(a)) << "the outer lock still holds";
        EXPECT_TRUE(lockableFromOutside(b));
        char byte = 0;
        EXPECT_EQ(::pread(outer.descriptor(), &byte, 1, 0), 1);
    }
    EXPECT_TRUE(lockableFromOutside(a));
}

} // namespace
