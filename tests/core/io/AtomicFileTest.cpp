// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/AtomicFile.h"

#include "core/base/FileError.h"
#include "support/CrashChild.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace fixtures;

// Hidden entries are listed too, so a temporary file left behind shows up in the comparisons below
// even when its name starts with a dot.
QStringList entries(const TempDir& dir) {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The mask 07777 drops the file type bits, so the result compares directly with a plain mode such
// as 0640. A failed stat gives 0, which equals none of the modes expected here.
mode_t modeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Each step that fails leaves the old file whole and nothing beside it, and says why. A
// folder that cannot be synced after the rename is a failure too: the new file is in
// place, but not yet durable.
TEST(AtomicFile, EveryFailingStepIsReportedWithItsCause) {
    struct Case {
        IoStep step;
        int error;
        int cause;
        // Whether the new bytes are already in place when the error is thrown. Only the folder
        // sync comes after the rename, so only that case expects "new".
        bool replaced;
    };
    const Case cases[] = {
        {IoStep::Write, ENOSPC, kCauseDiskFull, false},
        {IoStep::Write, EDQUOT, kCauseDiskFull, false},
        {IoStep::Sync, EIO, kCauseHardIO, false},
        {IoStep::Rename, EACCES, kCauseAccessDenied, false},
        {IoStep::FolderSync, EIO, kCauseHardIO, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.step));
        TempDir dir;
        writeFile(dir.file("list.txt"), "old");
        try {
            // The fault lives inside the try block, so unwinding destroys it before the handler
            // and the checks after it run.
            InjectedFault fault(c.step, 1, c.error);
            writeFileAtomically(dir.file("list.txt"), "new");
            // This records a failure without leaving the loop, so the contents and the folder are
            // still checked for this case.
            ADD_FAILURE() << "no failure";
        } catch (const FileError& e) {
            EXPECT_EQ(e.m_cause, c.cause) << e.what();
        }
        EXPECT_EQ(readFile(dir.file("list.txt")), c.replaced ? "new" : "old");
        EXPECT_EQ(entries(dir), QStringList{QStringLiteral("list.txt")});
    }
}

TEST(AtomicFile, KeepsTheModeAndFollowsALink) {
    TempDir dir;
    writeFile(dir.file("real.ini"), "old");
    ASSERT_EQ(::chmod(QFile::encodeName(dir.file("real.ini")).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(dir.file("real.ini"), dir.file("link.ini")));
    writeFileAtomically(dir.file("link.ini"), "new");
    EXPECT_TRUE(QFileInfo(dir.file("link.ini")).isSymLink());
    // The target is read by its own name: a rename over the link itself would leave "old" here and
    // turn link.ini into a plain file.
    EXPECT_EQ(readFile(dir.file("real.ini")), "new");
    EXPECT_EQ(modeOf(dir.file("real.ini")), mode_t(0640));

    // A new file gets what the umask gives.
    const mode_t mask = ::umask(027);
    // With the umask at 027, the usual 0666 for a new file becomes 0640. The umask belongs to the
    // whole process, so it is put back before anything is checked.
    writeFileAtomically(dir.file("fresh.txt"), "x");
    ::umask(mask);
    EXPECT_EQ(modeOf(dir.file("fresh.txt")), mode_t(0640));
}

TEST(AtomicFile, AFolderThatCannotTakeTheFileIsNamed) {
    TempDir dir;
    const QString missing = dir.file("missing");
    try {
        writeFileAtomically(missing + QStringLiteral("/list.txt"), "x");
        ADD_FAILURE() << "no failure";
    } catch (const FileError& e) {
        // The error carries the folder's path, not that of list.txt, because the folder is what is
        // absent.
        EXPECT_EQ(e.m_fileName, missing);
        EXPECT_EQ(e.m_osError, ENOENT);
    }
}

TEST(AtomicFile, CreatingNeverReplaces) {
    TempDir dir;
    createFileAtomically(dir.file("a.info"), "first", 0600);
    EXPECT_EQ(modeOf(dir.file("a.info")), mode_t(0600));
    try {
        // The second call must fail with EEXIST and leave both "first" and the folder listing as
        // they were, with no temporary file beside it.
        createFileAtomically(dir.file("a.info"), "second", 0600);
        ADD_FAILURE() << "replaced";
    } catch (const FileError& e) {
        EXPECT_EQ(e.m_osError, EEXIST);
    }
    EXPECT_EQ(readFile(dir.file("a.info")), "first");
    EXPECT_EQ(entries(dir), QStringList{QStringLiteral("a.info")});
}

} // namespace
