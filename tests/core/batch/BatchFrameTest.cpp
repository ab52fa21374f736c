// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/BatchFrame.h"

#include "core/base/FileError.h"
#include "core/batch/OperationNames.h"
#include "core/io/DescriptorLimit.h"
#include "core/io/SafeWrite.h"
#include "core/io/WriteGroup.h"
#include "support/Fixtures.h"
#include "support/RecordingNotifier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// A store of n files "/m/f0.mp3" ... whose ID3v1.1 list is shown in reverse order.
TrackStore reversedStore(int n) {
    TrackStore store;
    for (int i = 0; i < n; ++i)
        store.appendFile({QStringLiteral("f%1.mp3").arg(i), QStringLiteral("/m/f%1.mp3").arg(i)},
                         {}, {}, {});
    store.linkRecords();
    // Row r now shows element n - 1 - r: with three files, row 0 shows element 2. The ID3v2 list
    // keeps the order of adding, so a test that mixes up rows and elements fails on one of the
    // lists.
    std::reverse(store.rowOrder(TrackList::Id3v1).begin(), store.rowOrder(TrackList::Id3v1).end());
    return store;
}

// The hooks fill all the lists but worked, which a test's own job appends to.
struct Recorder {
    QStringList worked;
    QList<qsizetype> refreshed;
    QList<ProgressReport> progress;
    QList<BatchFileReport> files;

    // The callbacks hold this, so the recorder must stay alive and in place until the batch has
    // returned.
    BatchHooks hooks() {
        BatchHooks h;
        h.refresh = [this](TrackStore&, qsizetype element) { refreshed.append(element); };
        h.progress = [this](const ProgressReport& r) { progress.append(r); };
        h.fileDone = [this](const BatchFileReport& r) { files.append(r); };
        return h;
    }
};

TEST(BatchFrame, SecondOfThreeFailsIsRecordedAndNotCounted) {
    TrackStore store = reversedStore(3);
    Recorder rec;
    BatchJob job{OperationName::copiedTags(), [&](BatchFile& f) {
                     rec.worked.append(f.path);
                     // Row 1 of three shows element 1 in either order, so the failure belongs to
                     // /m/f1.mp3.
                     if (f.row == 1)
                         throw FileError(kCauseFileNotFound, ENOENT, f.path);
                 }};
    // The rows are passed unsorted on purpose: the batch is to work in list order, not in the
    // order of the selection.
    const BatchResult result = runBatch(store, TrackList::Id3v1, {2, 0, 1}, job, rec.hooks());

    // Rows in list order: row 0 shows the last element.
    EXPECT_EQ(rec.worked, QStringList({"/m/f2.mp3", "/m/f1.mp3", "/m/f0.mp3"}));
    EXPECT_EQ(result.status.statusText(), QStringLiteral("Status: Copied Tags 2 of 3 Files"));
    // 2 of 3 is 66.67 percent; the text cuts the fraction off and does not round up to 67.
    EXPECT_EQ(result.status.percentText(), QStringLiteral("66%"));
    EXPECT_EQ(result.status.barPosition(), 2);
    EXPECT_EQ(result.failed, 1);
    EXPECT_FALSE(result.allSucceeded());
    EXPECT_EQ(store.status(2).text(), QStringLiteral("OK"));
    EXPECT_EQ(store.status(1).text(), QStringLiteral("ERROR: file was not found."));
    EXPECT_EQ(store.status(0).text(), QStringLiteral("OK"));
    // The failing file is neither re-read nor reported as progress.
    EXPECT_EQ(rec.refreshed, QList<qsizetype>({2, 0}));
    // One report at the start and one for each of the two files that succeeded, so done runs 0, 1,
    // 2.
    ASSERT_EQ(rec.progress.size(), 3);
    EXPECT_EQ(rec.progress.last().done, 2);
    ASSERT_EQ(rec.files.size(), 3);
    // Reports do include the failing file. It was worked on second, hence index 1, which here is
    // also its element.
    EXPECT_EQ(rec.files[1].status, store.status(1));
}

TEST(BatchFrame, AllSucceedingEndsWithEmptyPercentAndBarAtZero) {
    TrackStore store = reversedStore(4);
    // Left over from before this batch; the success of the file has to clear it, as checked
    // further down.
    store.status(1).m_cause = kCauseAccessDenied; // an earlier failure
    Recorder rec;
    const BatchResult result =
        runBatch(store, TrackList::Id3v2, allRows(store, TrackList::Id3v2),
                 {OperationName::massTagged(), [](BatchFile&) {}}, rec.hooks());
    EXPECT_EQ(result.status.statusText(), QStringLiteral("Status: Mass Tagged 4 of 4 Files"));
    EXPECT_EQ(result.status.percentText(), QString());
    EXPECT_EQ(result.status.barPosition(), 0);
    EXPECT_TRUE(store.status(1).isOk());
    QStringList labels;
    for (const ProgressReport& r : rec.progress)
        labels.append(batchPercentText(r));
    // Four files give five reports, the first before any work. The last one is empty and not
    // "100%", matching the final percentText.
    EXPECT_EQ(labels, QStringList({"0%", "25%", "50%", "75%", ""}));
    EXPECT_TRUE(result.allSucceeded());
}

TEST(BatchFrame, NothingSelectedTellsTheUserAndTouchesNothing) {
    TrackStore store = reversedStore(2);
    RecordingNotifier notifier;
    Recorder rec;
    BatchHooks hooks = rec.hooks();
    // Needed here because the message about the empty selection goes to the notifier and not into
    // a status of some file.
    hooks.notifier = &notifier;
    bool ran = false;
    const BatchResult result =
        runBatch(store, TrackList::Id3v1, {},
                 {OperationName::copiedTags(), [&](BatchFile&) { ran = true; }}, hooks);
    EXPECT_FALSE(ran);
    // A flag of its own tells an empty selection from a batch that ran.
    EXPECT_TRUE(result.nothingSelected);
    EXPECT_EQ(notifier.messages, QStringList({"No items were selected!\n"}));
    EXPECT_EQ(result.status.statusText(), QStringLiteral("Status:"));
    EXPECT_EQ(result.status.percentText(), QStringLiteral("0%"));
}

TEST(BatchFrame, RowOutsideTheListThrowsBeforeAnyWork) {
    TrackStore store = reversedStore(2);
    bool ran = false;
    // Two files have rows 0 and 1, so row 2 is out of range. Row 0 is valid and comes first, yet
    // its work must not run: the whole selection is checked before the first file.
    EXPECT_THROW(runBatch(store, TrackList::Id3v1, {0, 2},
                          {OperationName::copiedTags(), [&](BatchFile&) { ran = true; }}, {}),
                 std::invalid_argument);
    EXPECT_FALSE(ran);
}

TEST(BatchFrame, CancelStopsAfterTheCurrentFile) {
    TrackStore store = reversedStore(3);
    CancelFlag cancel;
    Recorder rec;
    BatchHooks hooks = rec.hooks();
    // The hooks hold only a pointer, so the flag has to outlive the batch.
    hooks.cancel = &cancel;
    const BatchResult result =
        runBatch(store, TrackList::Id3v1, allRows(store, TrackList::Id3v1),
                 {OperationName::copiedTags(), [&](BatchFile&) { cancel.cancel(); }}, hooks);
    // The work sets the flag while handling the first file. That file is still finished and
    // counted, the other two are not begun, and the total in the text remains 3.
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(result.succeeded(), 1);
    EXPECT_EQ(result.status.statusText(), QStringLiteral("Status: Copied Tags 1 of 3 Files"));
}

TEST(BatchFrame, AFailedRereadCountsAsAFailureOfTheFile) {
    TrackStore store = reversedStore(2);
    BatchHooks hooks;
    // Throws for element 0 only. The work on that file went well, so its failure can come from
    // nothing but the re-read.
    hooks.refresh = [](TrackStore& s, qsizetype element) {
        if (element == 0)
            throw FileError(kCauseEndOfFile, -1, s.file(element).filePath);
    };
    const BatchResult result = runBatch(store, TrackList::Id3v2, {0, 1},
                                        {OperationName::massTagged(), [](BatchFile&) {}}, hooks);
    EXPECT_EQ(result.succeeded(), 1);
    EXPECT_EQ(store.status(0).m_cause, kCauseEndOfFile);
}

TEST(BatchFrame, MovedFileShowsItsNewPathInBothListsWithoutReread) {
    TrackStore store = reversedStore(2);
    Recorder rec;
    // The work only names the new path, and nothing on disk is moved. With UpdatePath the frame
    // enters that path in the store in place of calling the refresh hook.
    BatchJob job{OperationName::cleanedFilename(),
                 [](BatchFile& f) { f.newPath = QStringLiteral("/m/sub/New Name.mp3"); },
                 BatchAfter::UpdatePath};
    runBatch(store, TrackList::Id3v1, {1}, job, rec.hooks());
    EXPECT_TRUE(rec.refreshed.isEmpty());
    // Row 1 of the reversed list of two is element 0. Its file name is the last part of the new
    // path, and in the ID3v2 list, which is not reversed, it is found at row 0.
    EXPECT_EQ(store.file(0).fileName, QStringLiteral("New Name.mp3"));
    EXPECT_EQ(store.findRowByPath(TrackList::Id3v2, QStringLiteral("/m/sub/New Name.mp3")), 0);
    ASSERT_EQ(rec.files.size(), 1);
    // The report carries both paths, the old one as it was before the batch updated the store.
    EXPECT_EQ(rec.files[0].path, QStringLiteral("/m/f0.mp3"));
    EXPECT_EQ(rec.files[0].newPath, QStringLiteral("/m/sub/New Name.mp3"));
}

TEST(BatchFrame, UnknownFailureGetsASystemCode) {
    TrackStore store = reversedStore(1);
    // The hooks are empty, so the batch has to manage without any callback; the code of the
    // failure still reaches the store.
    runBatch(store, TrackList::Id3v1, {0},
             {OperationName::copiedTags(), [](BatchFile&) { throw SystemError(EEXIST); }}, {});
    EXPECT_EQ(store.status(0).m_systemError, quint32(EEXIST));
}

TEST(BatchFrame, PreservedTimesAreThoseBeforeTheWrite) {
    fixtures::TempDir dir;
    TrackStore store;
    for (const char* name : {"a.mp3", "b.mp3"}) {
        const QString path = dir.file(name);
        fixtures::writeFile(path, "audio");
        // Both files start with the same old time, so that any write which is not undone in its
        // time shows as a later one.
        const struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.toUtf8().constData(), old, 0), 0);
        store.appendFile({name, path}, {}, {}, {});
    }
    store.linkRecords();
    // Appends to the file directly and not through a group, so the file is changed in place.
    const BatchWork append = [](BatchFile& f) {
        QFile file(f.path);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("more");
    };
    // The last value is preserveTimes; it is the only difference between this job and the one
    // below.
    BatchJob keep{OperationName::massTagged(), append, BatchAfter::Nothing, true};
    runBatch(store, TrackList::Id3v1, {0}, keep, {});
    // The control: the same append without keeping times must move the time forward, or the check
    // on a.mp3 would prove nothing.
    BatchJob touch{OperationName::massTagged(), append, BatchAfter::Nothing, false};
    runBatch(store, TrackList::Id3v1, {1}, touch, {});

    EXPECT_EQ(fixtures::readFile(dir.file("a.mp3")), QByteArray("audiomore"));
    EXPECT_EQ(QFileInfo(dir.file("a.mp3")).lastModified().toSecsSinceEpoch(), 1000000000);
    EXPECT_GT(QFileInfo(dir.file("b.mp3")).lastModified().toSecsSinceEpoch(), 1000000000);
}

// Tag writes land in groups: each file is re-read only once its new contents are in place,
// reports come in list order, and a file whose write could not be put in place (another
// program replaced it meanwhile) fails and keeps the other program's file. A limit on open
// files that leaves room for 50 pending files makes groups of at most 50.
TEST(BatchFrame, GroupedTagWritesLandBeforeTheirFilesAreReread) {
    fixtures::TempDir dir;
    TrackStore store;
    const int files = 150;
    (void)openFileLimit();
    struct rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
    struct rlimit low = before;
    // 128 + 3 * 50 = 278 descriptors. Only the soft limit is lowered; the hard one stays, so the
    // old value can be put back without privileges.
    low.rlim_cur = 128 + 3 * 50;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    qsizetype mostPending = 0;
    for (int i = 0; i < files; ++i) {
        // Padded to three digits, f000.mp3 to f149.mp3, so the number in the name is the element.
        const QString name = QStringLiteral("f%1.mp3").arg(i, 3, 10, QLatin1Char('0'));
        fixtures::writeFile(dir.file(name), "OLDaudio");
        store.appendFile({name, dir.file(name)}, {}, {}, {});
    }
    store.linkRecords();
    const QString replaced = dir.file(QStringLiteral("f070.mp3"));
    const BatchWork grow = [&](BatchFile& f) {
        // Turns "OLDaudio" into "NEWaudio". Within a group the new contents wait beside the file
        // and do not replace it yet.
        replaceLeadingBytes(f.path, 3, "NEW");
        // Counted after the write, so the current file is included. current() is used without a
        // check: this work relies on the batch having a group open.
        mostPending = std::max(mostPending, WriteGroup::current()->pendingCount());
        // Element 70 has just been written and waits in the group: with full groups of 50,
        // elements 50 to 99 share one. Replacing its file now makes the group find a different
        // file when it puts the new contents in place.
        if (f.element == 71) {
            fixtures::writeFile(dir.file(QStringLiteral("other")), "someone else's");
            ASSERT_EQ(::rename(dir.file(QStringLiteral("other")).toUtf8().constData(),
                               replaced.toUtf8().constData()),
                      0);
        }
    };
    Recorder rec;
    BatchHooks hooks = rec.hooks();
    QList<QByteArray> seen;
    // Reads the file at the moment of the call, so a refresh that came before the group had landed
    // would record "OLDaudio".
    hooks.refresh = [&](TrackStore& s, qsizetype element) {
        seen.append(fixtures::readFile(s.file(element).filePath));
    };
    const BatchResult result = runBatch(store, TrackList::Id3v1, allRows(store, TrackList::Id3v1),
                                        {OperationName::massTagged(), grow}, hooks);
    // Put back before the checks, so that an ASSERT ending the test early cannot leave the low
    // limit to later tests.
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &before), 0);

    // At most that many (a slow run may end a group sooner, after its second).
    EXPECT_LE(mostPending, 50);
    // More than one pending file proves that writes were grouped at all; the upper bound alone
    // would also hold without groups.
    EXPECT_GT(mostPending, 1);
    EXPECT_EQ(result.failed, 1);
    EXPECT_EQ(result.status.done(), files - 1);
    // The expected entry is built from ESTALE by the same conversion, so cause, code and text need
    // not be spelled out here.
    EXPECT_EQ(store.status(70), ErrorStatus::fromException(std::make_exception_ptr(
                                    FileError::fromErrno(ESTALE, replaced))));
    EXPECT_FALSE(store.status(70).isOk());
    EXPECT_EQ(fixtures::readFile(replaced), QByteArray("someone else's"));
    // 149 re-reads, each finding the new contents; the file that failed is not re-read.
    EXPECT_EQ(seen, QList<QByteArray>(files - 1, "NEWaudio"));
    // The failing file has its report too, at its own place, although its failure only came to
    // light when the group ended.
    ASSERT_EQ(rec.files.size(), files);
    for (int i = 0; i < files; ++i)
        EXPECT_EQ(rec.files[i].element, i);
    EXPECT_EQ(rec.progress.last().done, files - 1);
    // The helper file "other" was renamed over f070.mp3 and adds nothing to the count. Hidden
    // files are listed as well, since a leftover with a leading dot would otherwise go unnoticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), files)
        << "no temporary file left";
}

// The time is put back on the new file, once it has replaced the old one.
TEST(BatchFrame, PreservedTimesSurviveAGroupedRewrite) {
    fixtures::TempDir dir;
    TrackStore store;
    const QString path = dir.file(QStringLiteral("a.mp3"));
    fixtures::writeFile(path, "OLDaudio");
    const struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.toUtf8().constData(), old, 0), 0);
    store.appendFile({QStringLiteral("a.mp3"), path}, {}, {}, {});
    store.linkRecords();
    BatchJob job{OperationName::massTagged(),
                 [](BatchFile& f) { replaceLeadingBytes(f.path, 3, "NEW"); },
                 BatchAfter::RereadFile, true};
    BatchHooks hooks;
    // The batch asks for a re-read, but this test looks only at the disk, so the hook has nothing
    // to do.
    hooks.refresh = [](TrackStore&, qsizetype) {};
    const BatchResult result = runBatch(store, TrackList::Id3v1, {0}, job, hooks);
    EXPECT_TRUE(result.allSucceeded());
    // New contents and old time have to hold together: the old time alone would also be seen if
    // the rewrite had never landed.
    EXPECT_EQ(fixtures::readFile(path), QByteArray("NEWaudio"));
    EXPECT_EQ(QFileInfo(path).lastModified().toSecsSinceEpoch(), 1000000000);
}

TEST(BatchFrame, AMessageSentForManyFilesIsShownOnceWithTheirNumber) {
    TrackStore store = reversedStore(3);
    RecordingNotifier notifier;
    BatchHooks hooks;
    hooks.notifier = &notifier;
    runBatch(store, TrackList::Id3v1, allRows(store, TrackList::Id3v1),
             {OperationName::renamedUsingFormats(true, false),
              [](BatchFile& f) {
                  // Sent twice for each of three files, six times in all, yet the number shown is
                  // 3: files are counted, not messages.
                  f.notifier.message(QStringLiteral("Error in Renaming"));
                  f.notifier.message(QStringLiteral("Error in Renaming"));
                  if (f.row == 0)
                      f.notifier.message(QStringLiteral("Only once"));
              },
              BatchAfter::Nothing},
             hooks);
    // Messages appear in the order in which they first came up, and one sent for a single file
    // gets no number.
    EXPECT_EQ(notifier.messages, QStringList({"Error in Renaming (3 files)", "Only once"}));
}

TEST(OperationNames, FormatCommandsNameTheBoxesTicked) {
    // The first flag stands for the filename format and the second for the directory format; with
    // both set, the names are joined by "&".
    EXPECT_EQ(OperationName::taggedUsingFormats(true, true),
              QStringLiteral("Tagged using Filename & Directory Format"));
    EXPECT_EQ(OperationName::renamedUsingFormats(true, false),
              QStringLiteral("Renamed using Filename Format"));
    EXPECT_EQ(OperationName::renamedUsingFormats(false, true),
              QStringLiteral("Renamed using Directory Format"));
}

} // namespace
