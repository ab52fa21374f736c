// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/SafeWrite.h"

#include "core/base/FileError.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using fixtures::readFile;
using fixtures::TempDir;
using fixtures::writeFile;

// The mask drops the file type and keeps the permissions along with the set-user-id, set-group-id
// and sticky bits.
mode_t modeOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.toUtf8().constData(), &st), 0);
    return st.st_mode & 07777;
}

// Hidden entries are included because the temporary files begin with a dot; without them the
// checks for leftovers would pass unseen.
QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Bytes that differ at every position, so a shifted or repeated block shows.
QByteArray patterned(qint64 size) {
    QByteArray bytes(size, Qt::Uninitialized);
    // i * 7 alone repeats every 256 bytes; i / 251 adds a slow drift against that. Position 0
    // gives 0, and position 256 gives 1792 + 1 = 1793, whose low byte is 1.
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xFF);
    return bytes;
}

TEST(SafeWrite, ReplacesContentsAndKeepsPermissions) {
    TempDir dir;
    const QString path = dir.file("a.mp3");
    // With the common umask of 022 a new file gets 0644, which is none of these, so a mode that
    // was not carried over shows.
    for (const mode_t mode : {mode_t(0640), mode_t(0604), mode_t(0755)}) {
        writeFile(path, "old contents");
        ASSERT_EQ(::chmod(path.toUtf8().constData(), mode), 0);
        replaceFileContents(path, "new");
        EXPECT_EQ(readFile(path), QByteArray("new"));
        EXPECT_EQ(modeOf(path), mode);
        EXPECT_EQ(folderEntries(dir.path()), QStringList{"a.mp3"}) << "no temporary file left";
    }
}

TEST(SafeWrite, ReplacesLeadingBytesAndCopiesTheRestExactly) {
    TempDir dir;
    const QString path = dir.file("big.mp3");
    // Larger than one copy block, with an odd size, so the copy loop runs more than once.
    const QByteArray rest = patterned(3 * (1 << 20) + 123);
    struct Case {
        const char* name;
        QByteArray oldLead;
        QByteArray newLead;
    };
    // The rest of the file moves by a different distance each time: 4900 bytes up, 4990 down, 777
    // down and 64 up. The last two cover an empty new lead and an empty old one.
    const Case cases[] = {
        {"grow", QByteArray(100, 'o'), QByteArray(5000, 'n')},
        {"shrink", QByteArray(5000, 'o'), QByteArray(10, 'n')},
        {"cut", QByteArray(777, 'o'), QByteArray()},
        {"prepend", QByteArray(), QByteArray(64, 'n')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(path, c.oldLead + rest);
        replaceLeadingBytes(path, c.oldLead.size(), c.newLead);
        const QByteArray now = readFile(path);
        // The size together with the two ends pins down the whole file: lead and rest fill it with
        // no gap or overlap.
        EXPECT_EQ(now.size(), c.newLead.size() + rest.size());
        EXPECT_TRUE(now.startsWith(c.newLead));
        EXPECT_TRUE(now.endsWith(rest));
    }
    EXPECT_EQ(folderEntries(dir.path()), QStringList{"big.mp3"});
}

// The leading and trailing replacements share one range check; each end of it is tried.
TEST(SafeWrite, ReplacesTrailingBytesAndRefusesRangesOutsideTheFile) {
    TempDir dir;
    const QString path = dir.file("a.mp3");
    const QByteArray head = patterned((1 << 20) + 77);
    writeFile(path, head + "old tail");
    // The number is how many bytes to keep from the front, not the length of the tail to replace.
    replaceTrailingBytes(path, head.size(), "TAG");
    EXPECT_EQ(readFile(path), head + "TAG");

    writeFile(path, "0123456789");
    // The file has 10 bytes, so 0 to 10 is the valid range and these two lie just outside it. The
    // number counts bytes replaced for one function and bytes kept for the other, but the limits
    // are the same.
    for (const qint64 bad : {qint64(-1), qint64(11)}) {
        SCOPED_TRACE(bad);
        // The list holds plain function pointers, so both functions must keep the same signature
        // and have no overloads for this to compile.
        for (const auto& replace : {replaceLeadingBytes, replaceTrailingBytes}) {
            try {
                replace(path, bad, "x");
                // Reached only if the call above did not throw; without it an accepted range would
                // pass silently.
                ADD_FAILURE() << "a length outside the file was accepted";
            } catch (const FileError& e) {
                EXPECT_EQ(e.m_cause, kCauseBadSeek);
            }
        }
    }
    EXPECT_EQ(readFile(path), QByteArray("0123456789"));
    EXPECT_EQ(folderEntries(dir.path()), QStringList{"a.mp3"});
}

TEST(SafeWrite, SymbolicLinkStaysALinkToTheNewContents) {
    TempDir dir;
    const QString target = dir.file("music/real.mp3");
    const QString link = dir.file("link.mp3");
    writeFile(target, "HEADaudio");
    ASSERT_EQ(::symlink(target.toUtf8().constData(), link.toUtf8().constData()), 0);
    replaceLeadingBytes(link, 4, "TAG!");
    // Renaming new contents onto the link's own path would put a regular file in its place, so the
    // replacement has to happen at the target.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readFile(target), QByteArray("TAG!audio"));
}

TEST(SafeWrite, FailuresThrowAndLeaveTheFileAlone) {
    TempDir dir;
    const QString path = dir.file("a.mp3");
    writeFile(path, "0123456789");
    try {
        replaceLeadingBytes(path, 11, "x");
        ADD_FAILURE() << "a lead longer than the file was accepted";
    } catch (const FileError& e) {
        EXPECT_EQ(e.m_cause, kCauseBadSeek);
    }
    EXPECT_EQ(readFile(path), QByteArray("0123456789"));

    try {
        // Replacing needs an existing file: a missing one is an error and must not be created as a
        // side effect.
        replaceFileContents(dir.file("missing.mp3"), "x");
        ADD_FAILURE() << "a missing file was created";
    } catch (const FileError& e) {
        EXPECT_EQ(e.m_cause, kCauseFileNotFound);
    }
    EXPECT_FALSE(QFile::exists(dir.file("missing.mp3")));
    // Only the type of the exception is checked for a folder, not its cause.
    EXPECT_THROW(replaceFileContents(dir.path(), "x"), FileError) << "a folder";
    EXPECT_EQ(folderEntries(dir.path()), QStringList{"a.mp3"});
}

TEST(SafeWrite, OwnerIsKeptWhereAllowed) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser may give a file to another owner";
    TempDir dir;
    const QString path = dir.file("a.mp3");
    writeFile(path, "old");
    // The ids are bare numbers and need no matching accounts on the machine.
    ASSERT_EQ(::chown(path.toUtf8().constData(), 1234, 5678), 0);
    // The mode is set after the owner because chown may clear the set-id bits. The code under test
    // faces the same order when it prepares the new file.
    ASSERT_EQ(::chmod(path.toUtf8().constData(), 02640), 0);
    replaceLeadingBytes(path, 1, "n");
    struct stat st {};
    ASSERT_EQ(::stat(path.toUtf8().constData(), &st), 0);
    EXPECT_EQ(st.st_uid, uid_t(1234));
    EXPECT_EQ(st.st_gid, gid_t(5678));
    EXPECT_EQ(st.st_mode & 07777, mode_t(02640)) << "set-group-id survives the change of owner";
    EXPECT_EQ(readFile(path), QByteArray("nld"));
}

TEST(SafeWrite, UnwritableFolderFailsWithoutTouchingTheFile) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    TempDir dir;
    const QString folder = dir.file("ro");
    const QString path = folder + "/a.mp3";
    writeFile(path, "old");
    // Only the folder loses its write permission; the old file could still be written. The failure
    // therefore comes from placing a new file beside it, which is why the error below names the
    // folder.
    ASSERT_EQ(::chmod(folder.toUtf8().constData(), 0555), 0);
    try {
        replaceFileContents(path, "new");
        ADD_FAILURE() << "no failure";
    } catch (const FileError& e) {
        EXPECT_EQ(e.m_cause, kCauseAccessDenied);
        EXPECT_EQ(e.m_fileName, folder); // the folder that cannot take the new file
    }
    ::chmod(folder.toUtf8().constData(), 0755);
    EXPECT_EQ(readFile(path), QByteArray("old"));
}

} // namespace

namespace {

// A name counts if it is a dot, at least one character, the marker and then exactly six letters or
// digits up to the end. "..quorvel-tmp-a1B2c3" fails because nothing stands between its first dot
// and the marker.
TEST(SafeWriteLeftovers, OnlyTheExactTemporaryNameCounts) {
    const struct {
        const char* name;
        bool temporary;
    } cases[] = {
        {".song.mp3.quorvel-tmp-a1B2c3", true},   {".x.quorvel-tmp-ZZZZZZ", true},
        {"song.mp3.quorvel-tmp-a1B2c3", false},   // no leading dot
        {".song.mp3.quorvel-tmp-a1B2c", false},   // five random characters
        {".song.mp3.quorvel-tmp-a1B2c34", false}, // seven
        {".song.mp3.quorvel-tmp-a1B2c!", false},  {"..quorvel-tmp-a1B2c3", false}, // no name
        {".song.mp3.quorvel-XXXXXX", false},      {".song.mp3.quorvel-tmp-a1B2c3.mp3", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isReplacementTempName(c.name), c.temporary) << c.name;
}

// A leftover of this user goes; a temporary file that a running write holds, a folder or
// a link with such a name, and every other file stay.
TEST(SafeWriteLeftovers, RemovesOnlyUnheldTemporaryFiles) {
    TempDir dir;
    // All four names have the valid form, so the name alone cannot decide; the kind of entry and
    // the lock must.
    const QString stale = dir.file(".a.mp3.quorvel-tmp-Abc123");
    const QString held = dir.file(".b.mp3.quorvel-tmp-Abc123");
    const QString folder = dir.file(".c.mp3.quorvel-tmp-Abc123");
    const QString link = dir.file(".d.mp3.quorvel-tmp-Abc123");
    writeFile(stale, "x");
    writeFile(held, "x");
    writeFile(dir.file("a.mp3"), "x");
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_TRUE(QFile::link(dir.file("a.mp3"), link));
    const int holder = ::open(held.toUtf8().constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    // A flock lock belongs to the open file description, not to the process, so a second open of
    // the same file conflicts with it even inside this test. The holder stays open until the loop
    // is done, or the lock would be gone too early.
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);

    const int folderFd = ::open(dir.path().toUtf8().constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folderFd, 0);
    // The names are listed before the first removal, so deleting does not disturb the loop. Only
    // the stale file starts with ".a"; the plain "a.mp3" has no dot in front and must be refused
    // as well.
    for (const QString& entry : folderEntries(dir.path()))
        EXPECT_EQ(removeStaleReplacement(folderFd, entry.toUtf8()), entry.startsWith(".a"))
            << qPrintable(entry);
    ::close(folderFd);
    ::close(holder);
    // The link's target "a.mp3" is still here too, so the link was neither removed nor followed.
    EXPECT_EQ(folderEntries(dir.path()),
              (QStringList{".b.mp3.quorvel-tmp-Abc123", ".c.mp3.quorvel-tmp-Abc123",
                           ".d.mp3.quorvel-tmp-Abc123", "a.mp3"}));
}

} // namespace
