// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/FolderLoader.h"

#include "core/base/ErrorStatus.h"
#include "core/base/FileError.h"
#include "core/base/StatusText.h"
#include "core/tags/FolderScan.h"
#include "core/tags/ListColumns.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <dirent.h>
#include <gtest/gtest.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using fixtures::TempDir;

// A reader that reads nothing: it records the order of its calls and stores the
// file's name as the title, so a row can be traced back to its file.
struct FakeReader {
    // Holds paths in the order the reads began. A call appends its path before anything else, so
    // the size already counts the file being read.
    QStringList calls;
    // May stay empty. When set, it runs inside the read, after the path was recorded, which lets a
    // test act in the middle of the n-th file.
    std::function<void(const QString& path)> onRead;

    // The returned function keeps a pointer to this object, so the object must outlive the load. A
    // temporary such as FakeReader().reader() in the argument list is enough, because it lives
    // until the whole call expression ends.
    TrackFileReader reader() {
        return [this](const QString& path, const QString& name) {
            calls.append(path);
            // Calling an empty std::function throws std::bad_function_call, hence the test first.
            if (onRead)
                onRead(path);
            TrackFileRecords rec;
            rec.path = {name, path};
            rec.v1.title = name;
            rec.v2.title = name;
            return rec;
        };
    }
};

// One byte is enough for the tests with a fake reader, which never open the file. With the
// loader's own reader such a file counts as one that cannot be read, as sub/broken.mp3 does
// further down.
void touch(const QString& path) {
    fixtures::writeFile(path, QByteArray("x"));
}

// The names in a folder in the order the file system lists them, without dot entries.
QStringList listingOrder(const QString& folder) {
    QStringList names;
    // A folder that cannot be opened gives a null handle. The loop condition then yields null at
    // once and the result is an empty list.
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    while (const dirent* d = dir ? ::readdir(dir) : nullptr) {
        const QString name = QFile::decodeName(d->d_name);
        if (name != QLatin1String(".") && name != QLatin1String(".."))
            names.append(name);
    }
    // closedir needs a handle that opendir really returned, so a failed open must skip it.
    if (dir)
        ::closedir(dir);
    return names;
}

// Strips the temporary folder, whose name differs from run to run, so that paths can be compared
// with fixed or computed ones.
QStringList relative(const TempDir& dir, const QStringList& paths) {
    QStringList out;
    for (const QString& p : paths)
        out.append(QDir(dir.path()).relativeFilePath(p));
    return out;
}

TEST(FolderLoader, ListsFilesEndingInMp3InAnyCaseOnly) {
    TempDir dir;
    // Five of these seven count: the two dropped are d.mp3.txt, which ends in something else, and
    // mp3, which has no dot. The bare .mp3 counts although nothing stands before the extension.
    for (const char* name : {"A.MP3", "b.mp3", "c.Mp3", "d.mp3.txt", "e.mP3", "mp3", ".mp3"})
        touch(dir.file(QString::fromLatin1(name)));
    // A folder whose name ends in .mp3 is not a file to list, and without recursion the file
    // inside it must not appear either.
    QDir(dir.path()).mkdir(QStringLiteral("x.mp3"));
    touch(dir.file(QStringLiteral("x.mp3/inner.mp3")));

    FakeReader fake;
    TrackStore store;
    // The options are, in order, whether to enter subfolders, the progress callback, the cancel
    // flag, the reader and, where a fifth value is given, the number of reading threads.
    LoadOutcome outcome = loadTracks(store, dir.path(), {false, {}, nullptr, fake.reader()});

    EXPECT_EQ(outcome.filesFound, 5);
    EXPECT_EQ(outcome.filesLoaded, 5);
    // Rows are read through the list's own order, not in the order the files were stored, so this
    // checks the sorting as well as the selection.
    QStringList rows;
    for (qsizetype r = 0; r < store.rowCount(TrackList::Id3v1); ++r)
        rows.append(cellText(store, TrackList::Id3v1, r, Id3v1Column::FileName));
    // Sorted by name without regard to letter case.
    EXPECT_EQ(rows, (QStringList{".mp3", "A.MP3", "b.mp3", "c.Mp3", "e.mP3"}));
}

// A load removes the temporary files that an interrupted write left, in every folder it
// reads, and nothing else.
TEST(FolderLoader, RemovesTemporaryFilesOfInterruptedWrites) {
    TempDir dir;
    // The file .hidden starts with a dot just as the two temporary files do, so it shows that a
    // leading dot alone does not get a file removed.
    for (const char* name : {"a.mp3", ".a.mp3.quorvel-tmp-x1Y2z3", ".hidden", "notes.txt",
                             "sub/.b.mp3.quorvel-tmp-Q9q9Q9", "sub/b.mp3"})
        touch(dir.file(QString::fromLatin1(name)));
    TrackStore store;
    // An empty reader leaves the reading to the loader's own per-file read. Recursion is on
    // because one of the leftovers lies in the subfolder.
    const LoadOutcome outcome = loadTracks(store, dir.path(), {true, {}, nullptr, {}});
    EXPECT_EQ(outcome.filesLoaded, 2);
    // Without QDir::Hidden the listing would leave out names with a leading dot, and a leftover
    // temporary file would go unnoticed.
    const auto all = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
    EXPECT_EQ(QDir(dir.path()).entryList(all, QDir::Name),
              (QStringList{".hidden", "a.mp3", "notes.txt", "sub"}));
    EXPECT_EQ(QDir(dir.file("sub")).entryList(all, QDir::Name), QStringList{"b.mp3"});
}

// Loads the same tree twice, first flat and then with subfolders, and checks the read order
// against a walk done independently by the test.
TEST(FolderLoader, SubfolderFilesComeWhereTheSubfolderWasMetAndOnlyWhenAsked) {
    TempDir dir;
    for (const char* name : {"one.mp3", "two.mp3", "three.mp3", "four.mp3"})
        touch(dir.file(QString::fromLatin1(name)));
    for (const char* name : {"sub/s1.mp3", "sub/s2.mp3", "sub/deeper/d1.mp3"})
        touch(dir.file(QString::fromLatin1(name)));

    FakeReader flat;
    TrackStore store;
    loadTracks(store, dir.path(), {false, {}, nullptr, flat.reader()});
    EXPECT_EQ(flat.calls.size(), 4);
    EXPECT_EQ(store.m_filesFound, 4);

    FakeReader deep;
    // The store is the one the flat load filled. The second load replaces its content, so 7 is the
    // four files at the top plus the three below, not 4 + 7.
    LoadOutcome outcome = loadTracks(store, dir.path(), {true, {}, nullptr, deep.reader()});
    EXPECT_EQ(outcome.filesFound, 7);

    // Expected order, built from the file system's own listing of each folder.
    std::function<QStringList(const QString&)> expected = [&](const QString& rel) {
        // The lambda is held in a std::function and captured by reference so that it can call
        // itself for a subfolder.
        QStringList out;
        const QString folder = rel.isEmpty() ? dir.path() : dir.file(rel);
        for (const QString& name : listingOrder(folder)) {
            // Names stay relative to the temporary folder at every depth: inside sub, the entry
            // deeper becomes sub/deeper, and its file sub/deeper/d1.mp3.
            const QString child = rel.isEmpty() ? name : rel + u'/' + name;
            // A subfolder's files are spliced in at the place where the folder was listed, neither
            // before nor after all files of its parent.
            if (QFileInfo(dir.file(child)).isDir())
                out += expected(child);
            else
                out.append(child);
        }
        return out;
    };
    // The order in which a file system lists entries is not fixed, so the expectation is computed
    // on the spot instead of written down.
    EXPECT_EQ(relative(dir, deep.calls), expected(QString()));
    // Element i belongs to the i-th file read, whatever the row order.
    for (qsizetype i = 0; i < store.m_filesLoaded; ++i)
        EXPECT_EQ(store.file(i).filePath, deep.calls[i]);
}

// The links close loops: a/up leads back to the top, b/self to b itself, and b/toA gives a second
// way into a. A walk that did not recognise folders it had been in would go round or list files
// twice.
TEST(FolderLoader, FolderReachedTwiceThroughLinksIsEnteredOnce) {
    TempDir dir;
    touch(dir.file(QStringLiteral("top.mp3")));
    touch(dir.file(QStringLiteral("a/a1.mp3")));
    touch(dir.file(QStringLiteral("b/b1.mp3")));
    ASSERT_EQ(::symlink("..", QFile::encodeName(dir.file(QStringLiteral("a/up"))).constData()), 0);
    ASSERT_EQ(::symlink(".", QFile::encodeName(dir.file(QStringLiteral("b/self"))).constData()), 0);
    ASSERT_EQ(::symlink("../a", QFile::encodeName(dir.file(QStringLiteral("b/toA"))).constData()),
              0);

    FakeReader fake;
    TrackStore store;
    LoadOutcome outcome = loadTracks(store, dir.path(), {true, {}, nullptr, fake.reader()});

    EXPECT_EQ(outcome.filesFound, 3);
    EXPECT_EQ(outcome.filesLoaded, 3);
    QStringList names = relative(dir, fake.calls);
    // Only file names are compared. If b is listed before a, the walk reaches a1.mp3 as
    // b/toA/a1.mp3, otherwise as a/a1.mp3, and both are right.
    for (QString& n : names)
        n = QFileInfo(n).fileName();
    // The order of the reads depends on the file system's listing, so it is taken out of the
    // comparison.
    names.sort();
    EXPECT_EQ(names, (QStringList{"a1.mp3", "b1.mp3", "top.mp3"}));
}

TEST(FolderLoader, CancelStopsAfterTheCurrentFileAndKeepsWhatWasLoaded) {
    TempDir dir;
    // Both places marked %1 take the same number, giving sub0/f0.mp3 to sub5/f5.mp3. With one file
    // in each folder, the cancel also has to stop the walk from going on to further folders.
    for (int i = 0; i < 6; ++i)
        touch(dir.file(QStringLiteral("sub%1/f%1.mp3").arg(i)));
    CancelFlag cancel;
    FakeReader fake;
    // The flag is set while the second file is being read. That file is still finished and stored,
    // which is why two files are loaded and not one.
    fake.onRead = [&](const QString&) {
        if (fake.calls.size() == 2)
            cancel.cancel();
    };
    QList<ProgressReport> reports;
    TrackStore store;
    LoadOutcome outcome = loadTracks(
        store, dir.path(),
        {true, [&](const ProgressReport& r) { reports.append(r); }, &cancel, fake.reader()});

    EXPECT_TRUE(outcome.aborted);
    // Counting was complete before the first read, so the number found stays 6 although the load
    // stopped at 2.
    EXPECT_EQ(outcome.filesFound, 6);
    EXPECT_EQ(outcome.filesLoaded, 2);
    EXPECT_EQ(outcome.status, QStringLiteral("Status: 2 Files"));
    EXPECT_EQ(store.elementCount(), 2);
    EXPECT_EQ(store.elementCount(), 2);
    EXPECT_EQ(store.elementCount(), 2);
    EXPECT_EQ(store.rowCount(TrackList::Id3v2), 2);
    // last() must not be called on an empty list, so the test ends here if no report came.
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_EQ(reports.last().status, QStringLiteral("Status: 2 Files"));
}

// A reader safe on several threads that takes a little while, longer for some files, so
// that files read on two threads finish out of order.
struct SlowReader {
    // Guards the list and both counters, which several reading threads change at once.
    std::mutex mutex;
    // The order in which reads began, which with several threads need not be the order in which
    // they finish.
    QStringList calls;
    // Counts the calls that found the cancel flag already set on entry.
    int startedAfterCancel = 0;
    // How many calls had begun at the moment of cancelling, the cancelling one included; -1 while
    // that has not happened.
    qsizetype callsWhenCancelled = -1;
    // May stay null as long as cancelAt keeps its default. A test that sets cancelAt must set this
    // too, because the cancelling call uses it unchecked.
    CancelFlag* cancel = nullptr;
    // Calls are numbered from 0, so -1 matches none of them and 20 means the twenty-first.
    int cancelAt = -1; // the call that cancels the load

    // As with FakeReader, the function points back to this object, which must outlive the load.
    TrackFileReader reader() {
        return [this](const QString& path, const QString& name) {
            int call = 0;
            {
                // The flag check, the numbering and the append share one lock, so each call gets
                // its own number and the counters agree with the list.
                const std::lock_guard lock(mutex);
                if (cancel && cancel->isCancelled())
                    ++startedAfterCancel;
                call = int(calls.size());
                calls.append(path);
            }
            // The sleep lies outside the lock, or the reads would run one after another. Calls 0,
            // 3, 6 and so on take at least 2 ms and the others at least 0.1 ms, so with three
            // threads calls 1 and 2 usually end before call 0.
            std::this_thread::sleep_for(std::chrono::microseconds(call % 3 == 0 ? 2000 : 100));
            if (call == cancelAt) {
                // Setting the flag and noting the size under the same lock keeps other calls from
                // registering in between. Each call listed later therefore sees the flag set.
                const std::lock_guard lock(mutex);
                cancel->cancel();
                callsWhenCancelled = calls.size();
            }
            TrackFileRecords rec;
            rec.path = {name, path};
            rec.v1.title = name;
            return rec;
        };
    }
};

// Goes by storage order, not by row order, so it shows the order in which the loader put the files
// into the store.
QStringList loadedPaths(const TrackStore& store) {
    QStringList paths;
    for (const FileRecord& file : store.files())
        paths.append(file.filePath);
    return paths;
}

TEST(FolderLoader, FilesReadOnSeveralThreadsAreStoredInWalkOrder) {
    TempDir dir;
    // Spreads the files over 7 times 3 folders; number 10, for example, becomes d3/sub1/f10.mp3.
    for (int i = 0; i < 200; ++i)
        touch(dir.file(QStringLiteral("d%1/sub%2/f%3.mp3").arg(i % 7).arg(i % 3).arg(i)));
    TrackStore alone;
    // A load with one reading thread serves as the reference for the walk order.
    loadTracks(alone, dir.path(), {true, {}, nullptr, FakeReader().reader(), 1});
    ASSERT_EQ(alone.m_filesLoaded, 200);

    // Covers two threads, an odd number of them, and more threads than many machines have cores.
    for (const int reads : {2, 3, 16}) {
        SCOPED_TRACE(reads);
        SlowReader slow;
        QList<qsizetype> done;
        TrackStore store;
        const LoadOutcome outcome =
            loadTracks(store, dir.path(),
                       {true, [&](const ProgressReport& r) { done.append(r.done); }, nullptr,
                        slow.reader(), reads});
        EXPECT_FALSE(outcome.aborted);
        EXPECT_EQ(outcome.filesLoaded, 200);
        EXPECT_EQ(loadedPaths(store), loadedPaths(alone));
        // The title came from the reader and the file name from the path, so their agreement shows
        // that a record stays with its own file when reads finish out of order. Row 57 is just a
        // sample.
        EXPECT_EQ(store.id3v1(57).title, store.file(57).fileName);
        // One report before any file and one for each of the 200 files make 201, and the loop
        // below needs index 200 to exist.
        ASSERT_GE(done.size(), 201);
        // The count goes up by one with each report, even though the reads themselves overlap.
        for (qsizetype i = 1; i <= 200; ++i)
            EXPECT_EQ(done[i], i);
    }
}

// Once the cancel flag is set no worker starts another file, and the files stored are
// the first ones of the walk.
TEST(FolderLoader, CancelWithSeveralReadingThreadsStartsNoFurtherFile) {
    TempDir dir;
    // Pads the numbers to three digits, from f000.mp3 to f099.mp3.
    for (int i = 0; i < 100; ++i)
        touch(dir.file(QStringLiteral("f%1.mp3").arg(i, 3, 10, QLatin1Char('0'))));
    TrackStore alone;
    loadTracks(alone, dir.path(), {false, {}, nullptr, FakeReader().reader(), 1});

    for (const int reads : {2, 8}) {
        SCOPED_TRACE(reads);
        CancelFlag cancel;
        SlowReader slow;
        slow.cancel = &cancel;
        // Call number 20 cancels, so 21 calls have begun by then, and with 100 files many are left
        // that must not be started.
        slow.cancelAt = 20;
        TrackStore store;
        const LoadOutcome outcome =
            loadTracks(store, dir.path(), {false, {}, &cancel, slow.reader(), reads});
        EXPECT_TRUE(outcome.aborted);
        // Each other thread may have taken up its file just as the flag was set; a file read
        // whole is stored, so the files in flight then may follow the one that cancelled.
        // (How many the others read before the flag was set depends on the machine.)
        EXPECT_LE(slow.startedAfterCancel, reads - 1);
        // The cancelling call adds itself to the list before it notes the size, so the value is at
        // least 21. It also rules out the -1 that would mean the cancel never ran.
        ASSERT_GT(slow.callsWhenCancelled, 20);
        EXPECT_LE(slow.calls.size(), slow.callsWhenCancelled + reads - 1);
        EXPECT_LE(outcome.filesLoaded, slow.calls.size());
        EXPECT_EQ(store.elementCount(), outcome.filesLoaded);
        // What is stored must be an unbroken beginning of the walk, with no gap where a slower
        // thread's file belongs.
        EXPECT_EQ(loadedPaths(store), loadedPaths(alone).mid(0, outcome.filesLoaded));
    }
}

// Three files give five reports: the bare line before reading, one for each file, and the closing
// count.
TEST(FolderLoader, ReportsTheStatusLineOfEachStep) {
    TempDir dir;
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"})
        touch(dir.file(QString::fromLatin1(name)));
    QStringList lines;
    QList<int> percents;
    FakeReader fake;
    TrackStore store;
    loadTracks(store, dir.path(),
               {false,
                [&](const ProgressReport& r) {
                    lines.append(r.status);
                    percents.append(r.percent);
                },
                nullptr, fake.reader()});
    EXPECT_EQ(lines, (QStringList{"Status:", "Status: Reading 1 of 3 Files",
                                  "Status: Reading 2 of 3 Files", "Status: Reading 3 of 3 Files",
                                  "Status: 3 Files"}));
    // Percentages are rounded down: file 2 of 3 gives 200 / 3 = 66, not 67. The last file already
    // reaches 100, and the closing report repeats it.
    EXPECT_EQ(percents, (QList<int>{0, 33, 66, 100, 100}));
}

// The loading pass reads the files the counting pass listed: a file added in between
// waits for the next load, and the counts and the status line agree with what is stored.
TEST(FolderLoader, FilesAddedAfterCountingWaitForTheNextLoad) {
    TempDir dir;
    touch(dir.file(QStringLiteral("a.mp3")));
    touch(dir.file(QStringLiteral("sub/b.mp3")));
    // Progress is reported several times in a load, but the files must be added at the first
    // report only.
    bool added = false;
    FakeReader fake;
    TrackStore store;
    // The first report comes after the counting pass and before any file is read.
    auto addFiles = [&](const ProgressReport&) {
        if (added)
            return;
        added = true;
        for (int i = 0; i < 3; ++i)
            touch(dir.file(QStringLiteral("sub/new%1.mp3").arg(i)));
    };
    LoadOutcome outcome = loadTracks(store, dir.path(), {true, addFiles, nullptr, fake.reader()});

    EXPECT_EQ(outcome.filesFound, 2);
    EXPECT_EQ(outcome.filesLoaded, 2);
    EXPECT_EQ(store.elementCount(), 2);
    EXPECT_EQ(store.rowCount(TrackList::Id3v1), 2);
    EXPECT_EQ(outcome.status, QStringLiteral("Status: 2 Files"));
    for (qsizetype r = 0; r < 2; ++r) {
        // Rows are sorted, so row r need not be element r. The record's own link leads to its
        // file, whose name must match the title the reader gave.
        const Id3v1Record& rec = store.rowId3v1(r);
        EXPECT_EQ(store.fileRecord(rec).fileName, rec.title);
    }

    TrackStore again;
    // A fresh load counts again and finds the two old files and the three added ones.
    EXPECT_EQ(loadTracks(again, dir.path(), {true, {}, nullptr, fake.reader()}).filesLoaded, 5);
}

TEST(FolderLoader, MissingFolderYieldsNothingAndLeavesTheStatusLine) {
    TempDir dir;
    FakeReader fake;
    QStringList lines;
    TrackStore store;
    // Puts an entry into the store beforehand, so that the count of 0 below proves that the load
    // empties the store even when the folder cannot be read.
    store.appendFile({QStringLiteral("old.mp3"), QStringLiteral("/old.mp3")}, {}, {}, {});
    LoadOutcome outcome = loadTracks(
        store, dir.file(QStringLiteral("absent")),
        {true, [&](const ProgressReport& r) { lines.append(r.status); }, nullptr, fake.reader()});
    EXPECT_FALSE(outcome.folderRead);
    EXPECT_EQ(outcome.filesLoaded, 0);
    EXPECT_EQ(store.elementCount(), 0);
    // Only the opening report is sent. The closing count is left out, which separates a missing
    // folder from an empty one.
    EXPECT_EQ(lines, QStringList{"Status:"});
    EXPECT_TRUE(fake.calls.isEmpty());

    // A readable but empty folder does end with the file count.
    outcome = loadTracks(store, dir.path(), {});
    EXPECT_TRUE(outcome.folderRead);
    EXPECT_EQ(outcome.status, QStringLiteral("Status: 0 Files"));
}

TEST(FolderLoader, UnreadableSubfolderIsSkipped) {
    // Root may read a folder whatever its mode, so the chmod below would lock nothing.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not apply to root";
    TempDir dir;
    touch(dir.file(QStringLiteral("a.mp3")));
    touch(dir.file(QStringLiteral("locked/b.mp3")));
    // Mode 0 forbids both listing the folder and reaching files in it. The mode is restored right
    // after the load, before the checks.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.file(QStringLiteral("locked"))).constData(), 0), 0);
    FakeReader fake;
    TrackStore store;
    LoadOutcome outcome = loadTracks(store, dir.path(), {true, {}, nullptr, fake.reader()});
    ::chmod(QFile::encodeName(dir.file(QStringLiteral("locked"))).constData(), 0700);
    // This speaks of the starting folder alone; a subfolder that cannot be opened does not turn it
    // false.
    EXPECT_TRUE(outcome.folderRead);
    EXPECT_EQ(outcome.filesLoaded, 1);
}

TEST(FolderLoader, AReaderThatThrowsStillListsTheFileWithItsError) {
    TempDir dir;
    touch(dir.file(QStringLiteral("a.mp3")));
    TrackStore store;
    // The return type has to be spelled out. The body only throws, so it would be deduced as void,
    // and the lambda would not convert to a TrackFileReader.
    TrackFileReader throwing = [](const QString& path, const QString&) -> TrackFileRecords {
        throw FileError(kCauseHardIO, 5, path);
    };
    loadTracks(store, dir.path(), {false, {}, nullptr, throwing});
    // The checks below use element 0, so the test must end here if nothing was stored.
    ASSERT_EQ(store.m_filesLoaded, 1);
    EXPECT_EQ(store.status(0).m_cause, kCauseHardIO);
    EXPECT_EQ(store.file(0).fileName, QStringLiteral("a.mp3"));
    // The failed file gets the same values as a file without a tag, so its row can be shown like
    // any other.
    EXPECT_EQ(store.id3v1(0).noTag, 1);
    EXPECT_EQ(store.id3v1(0).genre, QStringLiteral("Other"));
    EXPECT_EQ(store.id3v2(0).noTag, 1);
}

// With the real per-file read: every MP3 name is listed, also when the file behind it
// cannot be read, and each row carries its own outcome.
TEST(FolderLoader, FilesThatCannotBeReadAreListedWithTheirError) {
    TempDir dir;
    fixtures::writeFile(dir.file(QStringLiteral("good.mp3")),
                        fixtures::mpegFrames(3) + fixtures::id3v1Tag({"Title"}));
    // An empty file can be opened, but there is no position 128 bytes before its end, so it fails
    // at the seek.
    fixtures::writeFile(dir.file(QStringLiteral("empty.mp3")), QByteArray());
    // The link itself is listed by the walk, but opening it fails because its target does not
    // exist.
    ASSERT_EQ(::symlink("nowhere.mp3",
                        QFile::encodeName(dir.file(QStringLiteral("dangling.mp3"))).constData()),
              0);
    // Opening a pipe for reading normally blocks until something opens it for writing, so the load
    // finishes only if it recognises the pipe without waiting on it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file(QStringLiteral("pipe.mp3"))).constData(), 0600),
              0);
    TrackStore store;
    const LoadOutcome outcome = loadTracks(store, dir.path());
    ASSERT_EQ(outcome.filesLoaded, 4);
    QStringList rows;
    for (qsizetype r = 0; r < 4; ++r) {
        // Name, title and status are joined by single spaces. A file that failed has an empty
        // title, which leaves the two spaces in a row seen in the expected texts.
        rows.append(cellText(store, TrackList::Id3v1, r, Id3v1Column::FileName) + u' ' +
                    cellText(store, TrackList::Id3v1, r, Id3v1Column::Title) + u' ' +
                    cellText(store, TrackList::Id3v1, r, Id3v1Column::Status));
    }
    EXPECT_EQ(rows, (QStringList{"dangling.mp3  ERROR: file was not found.",
                                 "empty.mp3  ERROR: Error setting the file pointer on file.",
                                 "good.mp3 Title OK",
                                 QStringLiteral("pipe.mp3  ERROR: ") + notRegularFileText()}));
}

// Both tags, named after the file, around a few frames of audio.
QByteArray taggedMp3(const QString& name) {
    // The ID3v2 tag stands at the start and the ID3v1 tag at the very end, where each is looked
    // for. The text (17) is ID3v2's way of pointing to a genre by its number.
    return mp3::Id3v2Tag().text("TIT2", name).text("TCON", QStringLiteral("(17)")).bytes() +
           fixtures::mpegFrames(4) + fixtures::id3v1Tag({.title = name.toUtf8(), .track = 3});
}

// Every row's texts, in the list's order.
QList<QStringList> listedRows(const TrackStore& store, TrackList list) {
    QList<QStringList> rows;
    for (qsizetype row = 0; row < store.rowCount(list); ++row) {
        QStringList texts;
        for (int column = 0; column < columnCount(list); ++column)
            texts.append(cellText(store, list, row, column));
        rows.append(texts);
    }
    return rows;
}

// A streamed load hands over the rows a load shows, in the order it first shows them:
// names that fold alike keep walk order, across folders too, and a file that cannot be
// read comes with its error.
TEST(FolderLoader, StreamedFilesComeAsTheListsFirstShowThem) {
    TempDir dir;
    // Three names fold to a.mp3 and two to b.mp3, spread over several folders, and the pair with É
    // and é does the same beyond ASCII.
    for (const char* name : {"b.mp3", "A.mp3", "sub/a.mp3", "sub/B.MP3", "Émile.mp3", "émile.mp3",
                             "deep/er/a.mp3", "z.mp3", "10.mp3", "9.mp3"})
        fixtures::writeFile(dir.file(QString::fromUtf8(name)), taggedMp3(QString::fromUtf8(name)));
    touch(dir.file(QStringLiteral("sub/broken.mp3")));
    LoadOptions recurse;
    recurse.recurse = true;
    TrackStore loaded;
    // The ordinary load is the reference: the streamed rows are compared with its lists text by
    // text.
    const LoadOutcome expected = loadTracks(loaded, dir.path(), recurse);

    for (const int threads : {1, 2, 8}) {
        SCOPED_TRACE(threads);
        QList<QStringList> v1, v2;
        // Each row goes through its rendering as the two lists' texts, one per line.
        const RowRenderer render = [](const TrackStore& one) {
            // The renderer is handed a store that holds a single file, so its row and its element
            // are both number 0.
            EXPECT_EQ(one.rowCount(TrackList::Id3v1), 1);
            RenderedRow row;
            // Cells are separated by tabs and each list's line ends with a newline, ID3v1 first.
            // The receiver below takes the text apart in the same way.
            for (const TrackList list : {TrackList::Id3v1, TrackList::Id3v2})
                row.text += listedRows(one, list).value(0).join(u'\t').toUtf8() + '\n';
            if (!one.status(0).isOk())
                row.failure = one.file(0).fileName.toUtf8();
            return row;
        };
        QByteArrayList failures;
        const LoadOutcome outcome = streamTracks(
            dir.path(), {true, {}, nullptr, {}, threads}, render, [&](RenderedRow row) {
                const QList<QByteArray> lines = row.text.split('\n');
                // Two lines that each end in a newline split into three parts, the last one empty.
                // A failed assertion leaves only this lambda, not the whole test.
                ASSERT_EQ(lines.size(), 3);
                v1.append(QString::fromUtf8(lines[0]).split(u'\t'));
                v2.append(QString::fromUtf8(lines[1]).split(u'\t'));
                if (!row.failure.isEmpty())
                    failures.append(row.failure);
            });
        EXPECT_EQ(failures, QByteArrayList{"broken.mp3"});
        EXPECT_EQ(v1, listedRows(loaded, TrackList::Id3v1));
        EXPECT_EQ(v2, listedRows(loaded, TrackList::Id3v2));
        EXPECT_EQ(outcome.filesFound, expected.filesFound);
        // Ten tagged files and the broken one: a file that cannot be read still counts as loaded.
        EXPECT_EQ(outcome.filesLoaded, 11);
        EXPECT_EQ(outcome.status, expected.status);
        EXPECT_FALSE(outcome.aborted);
    }
}

TEST(FolderLoader, StreamStopsOnCancelAndReportsHowFarItCame) {
    TempDir dir;
    // Two-digit numbers, f00.mp3 to f29.mp3, make the order by name the same as the order by
    // number.
    for (int i = 0; i < 30; ++i)
        touch(dir.file(QStringLiteral("f%1.mp3").arg(i, 2, 10, QLatin1Char('0'))));
    CancelFlag cancel;
    FakeReader fake;
    // The tenth read sets the flag and is still completed. With a single reading thread no other
    // file is under way, so exactly ten rows come out.
    fake.onRead = [&](const QString&) {
        if (fake.calls.size() == 10)
            cancel.cancel();
    };
    QStringList names;
    const LoadOutcome outcome = streamTracks(
        dir.path(), {false, {}, &cancel, fake.reader(), 1},
        [](const TrackStore& one) {
            return RenderedRow{one.file(0).fileName.toUtf8(), {}};
        },
        [&](RenderedRow row) { names.append(QString::fromUtf8(row.text)); });
    EXPECT_TRUE(outcome.aborted);
    EXPECT_EQ(outcome.filesFound, 30);
    EXPECT_EQ(outcome.filesLoaded, 10);
    EXPECT_EQ(names.size(), 10);
    // Streaming reads the files in the order of their names, so a cancelled stream has delivered
    // the first ten names, whatever order the file system lists them in.
    EXPECT_EQ(names.first(), QStringLiteral("f00.mp3"));
    EXPECT_EQ(names.last(), QStringLiteral("f09.mp3"));
}

TEST(FolderScan, TrailingSlashesAreIgnored) {
    TempDir dir;
    touch(dir.file(QStringLiteral("a.mp3")));
    // The root folder consists of nothing but its slash and must keep it; removing it would leave
    // an empty path.
    EXPECT_EQ(withoutTrailingSlash(QStringLiteral("/")), QStringLiteral("/"));
    for (const QString& slashes : {QStringLiteral("/"), QStringLiteral("//")}) {
        FakeReader fake;
        TrackStore store;
        EXPECT_EQ(
            loadTracks(store, dir.path() + slashes, {false, {}, nullptr, fake.reader()}).filesFound,
            1);
        // The path handed to the reader has a single slash between folder and name, even when the
        // folder was given with two at its end.
        EXPECT_EQ(fake.calls, QStringList{dir.file(QStringLiteral("a.mp3"))});
    }
}

} // namespace
