// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/WriteGroup.h"

#include "core/base/FileError.h"
#include "core/io/InPlaceWrite.h"
#include "core/io/RawFile.h"
#include "core/io/SafeWrite.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QElapsedTimer>
#include <cerrno>
#include <chrono>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace {

using fixtures::readFile;
using fixtures::TempDir;
using fixtures::writeFile;

// Sorted by name, so a listing can be compared with a fixed list; hidden entries are needed to see
// the pending temporary files.
QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

mode_t modeOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.toUtf8().constData(), &st), 0);
    return st.st_mode & 07777;
}

TEST(WriteGroup, FilesStayOldUntilTheCommitThenAllAreNew) {
    TempDir dir;
    const QStringList names{"a.mp3", "b.mp3", "c.mp3"};
    for (const QString& name : names) {
        writeFile(dir.file(name), "OLDaudio");
        ASSERT_EQ(::chmod(dir.file(name).toUtf8().constData(), 0604), 0);
    }
    WriteGroup group;
    ASSERT_EQ(WriteGroup::current(), &group);
    for (qsizetype i = 0; i < names.size(); ++i) {
        group.setOwner(10 + i);
        replaceLeadingBytes(dir.file(names[i]), 3, "NEW!");
    }
    EXPECT_EQ(group.pendingCount(), 3);
    EXPECT_EQ(group.pendingBytes(), 3 * 9);
    // The new contents may be written on the group's own threads: wait until they are.
    QElapsedTimer waited;
    waited.start();
    const auto filled = [&] {
        qsizetype whole = 0;
        for (const QString& entry : folderEntries(dir.path()))
            whole += entry.startsWith(u'.') && readFile(dir.file(entry)) == "NEW!audio";
        return whole == names.size();
    };
    while (!filled() && waited.elapsed() < 5000)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    QStringList temporary;
    for (const QString& entry : folderEntries(dir.path())) {
        EXPECT_EQ(readFile(dir.file(entry)), entry.startsWith(u'.') ? "NEW!audio" : "OLDaudio");
        if (entry.startsWith(u'.')) {
            EXPECT_TRUE(isReplacementTempName(entry.toUtf8())) << qPrintable(entry);
            temporary.append(entry.left(entry.indexOf(QStringLiteral(".quorvel-tmp-"))));
        }
    }
    EXPECT_EQ(temporary, (QStringList{".a.mp3", ".b.mp3", ".c.mp3"}));

    const std::vector<ReplacementResult> results = group.commit();
    ASSERT_EQ(results.size(), 3u);
    for (size_t i = 0; i < results.size(); ++i) {
        EXPECT_EQ(results[i].owner, qsizetype(10 + i));
        EXPECT_EQ(results[i].error, 0);
    }
    EXPECT_EQ(folderEntries(dir.path()), names);
    for (const QString& name : names) {
        EXPECT_EQ(readFile(dir.file(name)), "NEW!audio");
        EXPECT_EQ(modeOf(dir.file(name)), mode_t(0604));
    }
    EXPECT_EQ(group.pendingCount(), 0);
}

// Every descriptor a group opens is closed once it has committed: the replaced files, the
// removed records and the locks, some of them closed by a thread of their own.
TEST(WriteGroup, ACommittedGroupKeepsNoDescriptorOpen) {
    TempDir dir;
    {
        WriteGroup group;
        for (int i = 0; i < 30; ++i) {
            const QString path = dir.file(QStringLiteral("f%1.mp3").arg(i));
            writeFile(path, "OLDaudio");
            if (i % 2 == 0) {
                replaceLeadingBytes(path, 3, "LONGER");
            } else {
                RawFile file(path, RawFile::Mode::ReadWrite);
                writeInPlace(path, file.descriptor(), 0, "NEW");
            }
        }
        for (const ReplacementResult& result : group.commit())
            EXPECT_EQ(result.error, 0);
    }
    QElapsedTimer waited;
    waited.start();
    // Counted by what they point at: a closing thread of an earlier test may still be at
    // work, so the process's total is no measure.
    while (!fixtures::openDescriptorsUnder(dir.path()).isEmpty() && waited.elapsed() < 5000)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(fixtures::openDescriptorsUnder(dir.path()), QStringList());
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(readFile(dir.file(QStringLiteral("f%1.mp3").arg(i))),
                  i % 2 == 0 ? "LONGERaudio" : "NEWaudio");
    EXPECT_EQ(folderEntries(dir.path()).size(), 30);
}

// Work that writes a file twice (a tag that grows, then one written in place) must see
// its first write, under the file's own path or another one.
TEST(WriteGroup, ASecondAccessToAPendingFileCommitsItFirst) {
    TempDir dir;
    writeFile(dir.file("a.mp3"), "OLDaudio");
    ASSERT_TRUE(QFile::link(dir.file("a.mp3"), dir.file("link.mp3")));
    WriteGroup group;
    group.setOwner(4);
    replaceLeadingBytes(dir.file("link.mp3"), 3, "NEW");
    // The pending write was made through the link, so it has to be recognised as the same file
    // here. If this opened the old contents, the tail would go into a file that the commit then
    // replaces.
    RawFile file(dir.file("a.mp3"), RawFile::Mode::ReadWrite);
    file.writeAt(file.size(), "+tail");
    EXPECT_EQ(group.pendingCount(), 0);
    // Keeps the first 3 bytes, "NEW", and adds "!". This second replacement is pending again,
    // which is why the next read still sees the longer contents.
    replaceTrailingBytes(dir.file("a.mp3"), 3, "!");
    EXPECT_EQ(readFile(dir.file("a.mp3")), "NEWaudio+tail") << "still pending";

    const std::vector<ReplacementResult> results = group.commit();
    // The write committed early is still reported here, ahead of the later one, so no result is
    // lost to its owner.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].owner, 4);
    EXPECT_EQ(results[0].error, 0);
    EXPECT_EQ(results[1].error, 0);
    EXPECT_EQ(readFile(dir.file("a.mp3")), "NEW!");
    EXPECT_EQ(folderEntries(dir.path()), (QStringList{"a.mp3", "link.mp3"}));
}

// Another program that replaces a file, or writes to it, before the commit keeps its
// version of it.
TEST(WriteGroup, AFileReplacedOrChangedBeforeTheCommitIsLeftAlone) {
    TempDir dir;
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"})
        writeFile(dir.file(name), "OLDaudio");
    WriteGroup group;
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"})
        replaceLeadingBytes(dir.file(name), 3, "NEW");
    writeFile(dir.file("other"), "someone else's");
    // The rename puts a different file under the name, whereas the append further down keeps the
    // same file and changes its size from 8 to 13 bytes. Both kinds of change have to be noticed.
    ASSERT_EQ(
        ::rename(dir.file("other").toUtf8().constData(), dir.file("a.mp3").toUtf8().constData()),
        0);
    QFile changed(dir.file("c.mp3"));
    ASSERT_TRUE(changed.open(QIODevice::Append));
    ASSERT_EQ(changed.write("+more"), 5);
    changed.close();

    const std::vector<ReplacementResult> results = group.commit();
    ASSERT_EQ(results.size(), 3u);
    // ESTALE marks a file that changed after its replacement was prepared. The failure of the
    // first does not keep the second from being committed.
    EXPECT_EQ(results[0].error, ESTALE);
    EXPECT_EQ(results[1].error, 0);
    EXPECT_EQ(results[2].error, ESTALE);
    EXPECT_EQ(readFile(dir.file("a.mp3")), "someone else's");
    EXPECT_EQ(readFile(dir.file("b.mp3")), "NEWaudio");
    EXPECT_EQ(readFile(dir.file("c.mp3")), "OLDaudio+more");
    // The temporary files of the two refused replacements are gone as well.
    EXPECT_EQ(folderEntries(dir.path()), (QStringList{"a.mp3", "b.mp3", "c.mp3"}));
}

// New contents written on the group's threads: one that cannot be written fails its file
// at the commit with what was thrown, and that file stays as it was; the others land.
TEST(WriteGroup, AFillThatFailsLeavesItsFileOldAndReportsWhy) {
    TempDir dir;
    writeFile(dir.file("a.mp3"), "OLDaudio");
    writeFile(dir.file("b.mp3"), "OLDaudio");
    struct stat st {};
    ASSERT_EQ(::stat(dir.file("a.mp3").toUtf8().constData(), &st), 0);
    WriteGroup group;
    ASSERT_TRUE(group.fillsInBackground());
    group.setOwner(1);
    const QString failing = dir.file("a.mp3");
    group.add(ReplacementFill{failing, st.st_dev, st.st_ino, 9, [failing]() -> PendingReplacement {
                                  throw FileError::fromErrno(ENOSPC, failing);
                              }});
    group.setOwner(2);
    replaceLeadingBytes(dir.file("b.mp3"), 3, "NEW");

    const std::vector<ReplacementResult> results = group.commit();
    ASSERT_EQ(results.size(), 2u);
    for (const ReplacementResult& r : results) {
        if (r.owner == 1) {
            EXPECT_EQ(r.error, ENOSPC);
            ASSERT_TRUE(r.failure);
            try {
                std::rethrow_exception(r.failure);
            } catch (const FileError& e) {
                EXPECT_EQ(e.m_osError, ENOSPC);
            }
        } else {
            EXPECT_EQ(r.owner, 2);
            EXPECT_EQ(r.error, 0);
        }
    }
    EXPECT_EQ(readFile(dir.file("a.mp3")), "OLDaudio");
    EXPECT_EQ(readFile(dir.file("b.mp3")), "NEWaudio");
    EXPECT_EQ(folderEntries(dir.path()), (QStringList{"a.mp3", "b.mp3"}));
}

TEST(WriteGroup, AGroupLeftWithoutCommitLeavesFilesOldAndNoTemporaryFiles) {
    TempDir dir;
    writeFile(dir.file("a.mp3"), "OLDaudio");
    {
        WriteGroup group;
        replaceLeadingBytes(dir.file("a.mp3"), 3, "NEW");
    }
    // The destructor also has to withdraw the group as the current one, or the write below would
    // go to an object that no longer exists.
    EXPECT_EQ(WriteGroup::current(), nullptr);
    EXPECT_EQ(readFile(dir.file("a.mp3")), "OLDaudio");
    EXPECT_EQ(folderEntries(dir.path()), QStringList{"a.mp3"});
    // Without a group the write lands at once.
    replaceLeadingBytes(dir.file("a.mp3"), 3, "NEW");
    EXPECT_EQ(readFile(dir.file("a.mp3")), "NEWaudio");
}

} // namespace
