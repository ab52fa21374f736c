// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/PreserveTimes.h"

#include "core/base/FileError.h"
#include "core/io/SafeWrite.h"
#include "support/Fixtures.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using fixtures::TempDir;

// Checks that a PreserveTimes guard notes a file's modification time when it is made and puts it
// back after a write, through restore() or on leaving its scope. Each write test first sets an old
// time, then makes the guard, then changes the file; in another order the guard would remember the
// wrong time. Failures to reach the file must surface as FileError.
struct timespec modifiedTime(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.toUtf8().constData(), &st), 0);
    return st.st_mtim;
}

// A modification time long in the past, so that any write is visibly later.
constexpr time_t kPast = 1000000000;
// Not zero, so that a restore which keeps only whole seconds is noticed.
constexpr long kPastNanoseconds = 123456789;

void setPastTimes(const QString& path) {
    // utimensat takes the access time first and the modification time second.
    const struct timespec times[2] = {{kPast, 0}, {kPast, kPastNanoseconds}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.toUtf8().constData(), times, 0), 0);
}

// Writes in place and by replacing the file, as the tag writers do.
void rewrite(const QString& path, bool replace) {
    if (replace) {
        replaceLeadingBytes(path, 2, "NEWLEAD");
    } else {
        // The file closes at the end of this block, which flushes the write before restore() runs;
        // a later flush would move the time again.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.write("XY");
    }
}

TEST(PreserveTimes, PutsBackTheModificationTimeOnlyWhenAsked) {
    TempDir dir;
    const QString path = dir.file("a.mp3");
    for (const bool replace : {false, true}) {
        for (const bool enabled : {false, true}) {
            SCOPED_TRACE(testing::Message() << "replace " << replace << " enabled " << enabled);
            // Written anew in each pass, since the pass before changed both content and time.
            fixtures::writeFile(path, "0123456789");
            setPastTimes(path);
            PreserveTimes guard(path, enabled);
            rewrite(path, replace);
            guard.restore();
            const struct timespec now = modifiedTime(path);
            if (enabled) {
                EXPECT_EQ(now.tv_sec, kPast);
                EXPECT_EQ(now.tv_nsec, kPastNanoseconds);
            } else {
                EXPECT_GT(now.tv_sec, kPast);
            }
        }
    }
}

TEST(PreserveTimes, GuardLeftByAnExceptionStillRestores) {
    TempDir dir;
    const QString path = dir.file("a.mp3");
    fixtures::writeFile(path, "0123456789");
    setPastTimes(path);
    try {
        PreserveTimes guard(path, true);
        rewrite(path, false);
        // Unwinding destroys the guard before the handler is entered, so the time is already back
        // at the check below.
        throw std::runtime_error("write failed half way");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(modifiedTime(path).tv_sec, kPast);
}

TEST(PreserveTimes, MissingFileThrowsAtTheStart) {
    TempDir dir;
    try {
        PreserveTimes guard(dir.file("missing.mp3"), true);
        ADD_FAILURE() << "no exception";
    } catch (const FileError& e) {
        EXPECT_EQ(e.m_cause, kCauseFileNotFound);
    }
}

TEST(PreserveTimes, FileRemovedDuringTheWriteThrowsOnRestore) {
    TempDir dir;
    const QString path = dir.file("a.mp3");
    fixtures::writeFile(path, "x");
    PreserveTimes guard(path, true);
    ASSERT_TRUE(QFile::remove(path));
    // The guard's destructor still runs after this with the file gone, and must not throw either.
    EXPECT_THROW(guard.restore(), FileError);
}

} // namespace
