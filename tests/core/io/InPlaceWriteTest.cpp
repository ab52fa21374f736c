// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/InPlaceWrite.h"

#include "core/base/FileError.h"
#include "core/io/IoFaults.h"
#include "core/io/RawFile.h"
#include "core/io/SafeWrite.h"
#include "support/CrashChild.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QFile>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using fixtures::readFile;
using fixtures::TempDir;
using fixtures::writeFile;

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Settles every leftover record in the folder; the number removed.
int recoverFolder(const QString& folder) {
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    int removed = 0;
    std::vector<QByteArray> names;
    while (const dirent* d = ::readdir(dir))
        names.emplace_back(d->d_name);
    for (const QByteArray& name : names)
        removed += recoverInterruptedWrite(::dirfd(dir), name);
    ::closedir(dir);
    return removed;
}

// Leaves the record of a write that stopped at `step`, as a crash there would.
void crashWriteAt(const QString& path, int step, qint64 offset, const QByteArray& bytes) {
    const auto end = fixtures::runUntilStep(step, [&] {
        RawFile file(path, RawFile::Mode::ReadWrite);
        writeInPlace(path, file.descriptor(), offset, bytes);
    });
    ASSERT_EQ(end, fixtures::ChildEnd::Crashed);
}

TEST(InPlaceWrite, ARecordIsPutBackOnlyOverTheFileItWasMadeFor) {
    TempDir dir;
    const QString path = dir.file("a.mp3");
    const QByteArray old = QByteArray(5000, 'o') + "audio";
    // Step 6: the record is written and synced, the file not yet touched.
    writeFile(path, old);
    crashWriteAt(path, 6, 10, QByteArray(3000, 'n'));
    ASSERT_EQ(entries(dir.path()).size(), 2) << "the record stays after the crash";
    // A torn write: the front of the region new, the rest old.
    QFile torn(path);
    ASSERT_TRUE(torn.open(QIODevice::ReadWrite));
    torn.seek(10);
    torn.write(QByteArray(1000, 'n'));
    torn.close();
    EXPECT_EQ(recoverFolder(dir.path()), 1);
    EXPECT_EQ(readFile(path), old);
    EXPECT_EQ(entries(dir.path()), QStringList{"a.mp3"});

    // The file was replaced by another since (which may reuse its inode number): the record
    // is left for the user.
    crashWriteAt(path, 6, 10, QByteArray(3000, 'n'));
    QFile::remove(path);
    writeFile(path, "another file");
    EXPECT_EQ(recoverFolder(dir.path()), 0);
    EXPECT_EQ(readFile(path), QByteArray("another file"));
    EXPECT_EQ(entries(dir.path()).size(), 2);
}

TEST(InPlaceWrite, AnIncompleteRecordGoesAndALiveOneStays) {
    TempDir dir;
    const QString path = dir.file("a.mp3");
    const QByteArray old = QByteArray(5000, 'o');
    writeFile(path, old);
    // Step 2: the record's header is written, its old bytes are not.
    crashWriteAt(path, 2, 0, QByteArray(4000, 'n'));
    EXPECT_EQ(recoverFolder(dir.path()), 1);
    EXPECT_EQ(readFile(path), old);
    EXPECT_EQ(entries(dir.path()), QStringList{"a.mp3"});

    // A writer that still runs holds its record's lock.
    RawFile file(path, RawFile::Mode::ReadWrite);
    InPlaceWrite live(path, file.descriptor(), 0, QByteArray(10, 'n'));
    live.syncRecord();
    EXPECT_EQ(recoverFolder(dir.path()), 0);
    EXPECT_EQ(entries(dir.path()).size(), 2);
    live.write();
    live.syncFile();
    live.finish();
    EXPECT_EQ(readFile(path), QByteArray(10, 'n') + old.mid(10));
}

// A write that fails while it makes its record keeps no copy of the caller's descriptor:
// such a copy would hold the file open, and any lock on it, for as long as the process runs.
TEST(InPlaceWrite, AWriteThatFailsToStartKeepsNoDescriptor) {
    TempDir dir;
    const QString path = dir.file("a.mp3");
    writeFile(path, "OLDaudio");
    RawFile file(path, RawFile::Mode::ReadWrite);
    const qsizetype before = fixtures::openDescriptorCount();
    const std::function<void()> starts[] = {
        [&] { InPlaceWrite(path, file.descriptor(), 0, "NEW"); },
        [&] { InPlaceWrite(path, file.descriptor(), file.descriptor(), 3); },
    };
    for (const auto& start : starts) {
        for (const IoStep step : {IoStep::Read, IoStep::Write}) {
            const fixtures::InjectedFault fault(step, 1, EIO);
            EXPECT_THROW(start(), FileError);
            EXPECT_TRUE(fault.fired());
        }
    }
    EXPECT_EQ(fixtures::openDescriptorCount(), before);
    EXPECT_EQ(readFile(path), "OLDaudio");
    EXPECT_EQ(entries(dir.path()), QStringList{"a.mp3"});
}

} // namespace
