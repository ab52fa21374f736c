// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/BatchCommands.h"

#include "core/base/FileError.h"
#include "core/batch/BatchRefresh.h"
#include "core/tags/FolderLoader.h"
#include "support/Fixtures.h"
#include "support/Id3v2Fixtures.h"

#include <QFile>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

// Copy, Synchronize and Correct Case write values taken from the loaded records: a file
// that another program replaced or rewrote since the load must not receive them.
namespace {

using namespace fixtures;

// Runs the jobs that copy, synchronize and recase tags over three real files in a temporary
// folder. Folder writes identical files and loads them into a TrackStore; a Replacement then
// alters b.mp3 behind the store's back, and run() hands the job to runBatch. The outcome is read
// in three places: the counts of the BatchResult, the status kept in the store and the bytes on
// disk. Changes and jobs are tables that the main test crosses, 3 jobs by 4 changes.
const QByteArray kAudio = mpegFrames(3);
const QStringList kNames = {QStringLiteral("a.mp3"), QStringLiteral("b.mp3"),
                            QStringLiteral("c.mp3")};
// Has to be one of kNames. Being the middle one, it shows that files before and after a refused
// file are still written.
const QString kReplaced = QStringLiteral("b.mp3");
constexpr time_t kOldTime = 1000000000;

// Every job has something to write to this file.
QByteArray loadedFile() {
    // The titles "song one" and "old title" differ, so copying or synchronizing has something to
    // change, and the lower case words give the case correction something to raise.
    return id3v2Tag(3, {textFrame("TIT2", "song one"), textFrame("TPE1", "the band")}, 64) +
           kAudio + id3v1Tag({"old title"});
}

// Sets access and modification time alike, with zero nanoseconds, so that equal seconds mean equal
// times. A failed ASSERT ends only this helper, not the test that called it.
void setModified(const QString& path, time_t seconds) {
    const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// ReadWrite opens the existing file without emptying it, so it stays the same file on disk, unlike
// one renamed into place. The resize cuts off the old tail when the new bytes are fewer.
void rewriteInPlace(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_EQ(file.write(bytes), bytes.size());
    ASSERT_TRUE(file.resize(bytes.size()));
}

struct Replacement {
    const char* name;
    std::function<void(const QString& path)> apply;
};

// Each entry leaves as many traits of the file unchanged as it can, so that no single check, be it
// of size, time or identity, would notice all of them.
const Replacement kReplacements[] = {
    {"another file of the same size and time renamed over it",
     [](const QString& path) {
         const QString next = path + QStringLiteral(".next");
         // "SONG ONE" is as long as "song one", so the size stays the same while the bytes differ.
         writeFile(next, QByteArray(loadedFile()).replace("song one", "SONG ONE"));
         // Set before the rename, which leaves the modification time of the moved file alone.
         setModified(next, kOldTime);
         ASSERT_EQ(
             ::rename(QFile::encodeName(next).constData(), QFile::encodeName(path).constData()), 0);
     }},
    {"rewritten in place with another size",
     [](const QString& path) {
         rewriteInPlace(path, id3v2Tag(3, {textFrame("TIT2", "other")}, 64) + kAudio +
                                  id3v1Tag({"old title"}));
         // Puts back the time the file had at the load, so that the time does not give the change
         // away and the size has to.
         setModified(path, kOldTime);
     }},
    {"rewritten in place with the same size",
     [](const QString& path) {
         QByteArray bytes = readFile(path);
         bytes.replace("song one", "SONG ONE");
         rewriteInPlace(path, bytes);
         // One second later than at the load: the size is equal here, so the time is what differs.
         setModified(path, kOldTime + 1);
     }},
    {"only its modification time changed",
     [](const QString& path) { setModified(path, kOldTime + 2); }},
};

// Holds a factory and not a job, so that each folder is given a newly made one.
struct JobCase {
    const char* name;
    std::function<BatchJob()> make;
};

const JobCase kJobs[] = {
    {"copy ID3v2 to ID3v1", [] { return copyTagsJob(TagSide::Id3v1, TagFieldSet::all()); }},
    {"synchronize", [] { return syncTagsJob(); }},
    {"correct case of ID3v2", [] { return correctCaseJob(TagSide::Id3v2, CaseWordLists{}); }},
};

struct Folder {
    TempDir dir;
    TrackStore store;

    Folder() {
        for (const QString& name : kNames) {
            writeFile(dir.file(name), loadedFile());
            // The time must be set before loadTracks below; set afterwards, it would make every
            // file look changed since the load.
            setModified(dir.file(name), kOldTime);
        }
        loadTracks(store, dir.path(), LoadOptions{});
    }

    QMap<QString, QByteArray> contents() const {
        QMap<QString, QByteArray> files;
        for (const QString& name : kNames)
            files.insert(name, readFile(dir.file(name)));
        return files;
    }

    // Takes the job by value, so setting preserveTimes leaves the caller's job as it was. The
    // refresh hook re-reads written files; without it the next batch would take this batch's own
    // writes for foreign ones.
    BatchResult run(BatchJob job, bool preserveTimes = false) {
        job.preserveTimes = preserveTimes;
        BatchHooks hooks;
        hooks.refresh = refreshFileRecords;
        return runBatch(store, TrackList::Id3v2, allRows(store, TrackList::Id3v2), job, hooks);
    }

    // The status is kept by element and not by row, so the path is first turned into a row and the
    // row into an element.
    const ErrorStatus& statusOf(const QString& name) const {
        return store.status(store.elementAtRow(
            TrackList::Id3v2, store.findRowByPath(TrackList::Id3v2, dir.file(name))));
    }

    // Runs the job: the replaced file fails as changed elsewhere and keeps its bytes, the
    // others are written.
    void expectOnlyReplacedRefused(const BatchJob& job, bool preserveTimes = false) {
        // Taken after the replacement, so the refused file is compared with the other program's
        // bytes and not with those of the load.
        const QMap<QString, QByteArray> before = contents();
        const BatchResult result = run(job, preserveTimes);
        EXPECT_EQ(result.failed, 1);
        EXPECT_EQ(result.succeeded(), kNames.size() - 1);
        const QMap<QString, QByteArray> after = contents();
        for (const QString& name : kNames) {
            SCOPED_TRACE(name.toStdString());
            if (name == kReplaced) {
                EXPECT_EQ(after[name], before[name]);
                EXPECT_EQ(statusOf(name).m_cause, kCauseChangedElsewhere);
                EXPECT_TRUE(statusOf(name).text().contains(
                    QStringLiteral("file was changed by another program.")))
                    << statusOf(name).text().toStdString();
            } else {
                // Asks for changed bytes, so a job passed in here must have real work to do on
                // every file that was not replaced.
                EXPECT_NE(after[name], before[name]);
                EXPECT_TRUE(statusOf(name).isOk()) << statusOf(name).text().toStdString();
            }
        }
    }
};

TEST(RecordValueJobs, AFileReplacedSinceTheLoadIsRefusedAndTheOthersAreWritten) {
    for (const JobCase& job : kJobs) {
        for (const Replacement& replacement : kReplacements) {
            SCOPED_TRACE(std::string(job.name) + ", " + replacement.name);
            Folder folder;
            replacement.apply(folder.dir.file(kReplaced));
            folder.expectOnlyReplacedRefused(job.make());
            // The files written were re-read: the next batches find them as they are now,
            // also when the write's time was put back; the replaced one waits for a load.
            folder.expectOnlyReplacedRefused(correctCaseJob(TagSide::Id3v1, CaseWordLists{}), true);
            // Id3v2 is the side written to. The step before recased the ID3v1 title, so the two
            // sides differ again and this copy has something to write.
            folder.expectOnlyReplacedRefused(copyTagsJob(TagSide::Id3v2, TagFieldSet::all()));
        }
    }
}

// The counterpart to the test above: with no replacement the same jobs write all three files, so
// the refusals there come from the change alone.
TEST(RecordValueJobs, UnchangedFilesAreAllWritten) {
    for (const JobCase& job : kJobs) {
        SCOPED_TRACE(job.name);
        Folder folder;
        const QMap<QString, QByteArray> before = folder.contents();
        const BatchResult result = folder.run(job.make());
        EXPECT_TRUE(result.allSucceeded());
        EXPECT_EQ(result.succeeded(), kNames.size());
        const QMap<QString, QByteArray> after = folder.contents();
        for (const QString& name : kNames)
            EXPECT_NE(after[name], before[name]) << name.toStdString();
    }
}

TEST(RecordValueJobs, AFileWhoseReadIsNotKnownIsRefused) {
    for (const JobCase& job : kJobs) {
        SCOPED_TRACE(job.name);
        TempDir dir;
        const QString path = dir.file(QStringLiteral("a.mp3"));
        writeFile(path, loadedFile());
        // The records agree with the titles in the file, so a refusal cannot come from a
        // difference in values.
        Id3v1Record v1;
        v1.title = QStringLiteral("old title");
        Id3v2Record v2;
        v2.title = QStringLiteral("song one");
        TrackStore store;
        // Added by hand and not through loadTracks, so nothing tells in which state the file was
        // read. That counts as changed elsewhere, even though the file was never touched.
        store.appendFile({QStringLiteral("a.mp3"), path}, v1, v2, {});
        store.linkRecords();
        BatchHooks hooks;
        hooks.refresh = refreshFileRecords;
        const BatchResult result = runBatch(store, TrackList::Id3v2, {0}, job.make(), hooks);
        EXPECT_EQ(result.failed, 1);
        EXPECT_EQ(store.status(0).m_cause, kCauseChangedElsewhere);
        EXPECT_EQ(readFile(path), loadedFile());
    }
}

} // namespace
