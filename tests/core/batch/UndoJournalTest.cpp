// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/base/FileError.h"
#include "core/batch/BatchCommands.h"
#include "core/batch/BatchRecorder.h"
#include "core/batch/BatchRefresh.h"
#include "core/batch/JournalBatches.h"
#include "core/batch/UndoBatch.h"
#include "core/io/IoFaults.h"
#include "core/naming/FileMove.h"
#include "core/tags/FolderLoader.h"
#include "support/Fixtures.h"
#include "support/FolderSnapshot.h"
#include "support/Id3v2Fixtures.h"
#include "support/ParsedFormats.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A folder of MP3 files and a journal of its own, which every batch of the test records
// into.
class UndoJournalTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_music = m_root.file(QStringLiteral("music"));
        m_journalFolder = m_root.file(QStringLiteral("journal"));
        QDir().mkpath(m_music);
        writeUndoFolder(m_music, 8);
        setUndoJournalFolder(m_journalFolder);
    }
    void TearDown() override { setUndoJournalFolder(QString()); }

    BatchResult run(const BatchJob& job, TrackList list = TrackList::Id3v2,
                    const CancelFlag* cancel = nullptr) {
        TrackStore store;
        loadTracks(store, m_music);
        BatchHooks hooks;
        hooks.refresh = refreshFileRecords;
        hooks.cancel = cancel;
        return runBatch(store, list, allRows(store, list), job, hooks);
    }

    UndoReport undo() {
        UndoJournal journal(m_journalFolder);
        return undoLastBatch(journal);
    }

    QString music(const QString& name) const { return m_music + QLatin1Char('/') + name; }

    fixtures::TempDir m_root;
    QString m_music;
    QString m_journalFolder;
};

FieldWriteInput commentInput(const QString& comment) {
    FieldWriteInput input{TagSide::Id3v2, TagFieldSet().set(TagField::Comment), {}};
    input.values[TagField::Comment] = comment;
    return input;
}

struct JobCase {
    const char* name;
    std::function<BatchJob()> job;
};

// Every kind of change a batch makes, each undone to the byte: tags that fit their
// padding and tags that grow, removals in front of and behind the audio, renames, moves
// into folders the batch creates (which go again), cleaned names, and a rename and move in
// one.
TEST_F(UndoJournalTest, EveryKindOfJobIsUndoneToTheByte) {
    const JobCase cases[] = {
        {"comment", [] { return massTagJob(commentInput(QStringLiteral("Written by a test"))); }},
        {"long comment", [] { return massTagJob(commentInput(QString(3000, QLatin1Char('x')))); }},
        {"ID3v1 fields",
         [] {
             FieldWriteInput input{TagSide::Id3v1, TagFieldSet().set(TagField::Album), {}};
             input.values[TagField::Album] = QStringLiteral("Album");
             return massTagJob(input);
         }},
        {"remove ID3v2", [] { return removeTagsJob(TagSide::Id3v2); }},
        {"remove ID3v1", [] { return removeTagsJob(TagSide::Id3v1); }},
        {"remove non-ID3", [] { return removeNonId3TagsJob(); }},
        {"rename", [] { return renameJob(renameInput(QStringLiteral("<Artist> - <Title>"))); }},
        {"move",
         [] { return moveJob(renameInput({}, QStringLiteral("<Current Folder>/<Artist>/"))); }},
        {"clean names", [] { return cleanNamesJob(CaseWordLists()); }},
        // Two moves a file, where the journal recorded the one it planned beforehand.
        {"rename and move",
         [] {
             return renameJob(renameInput(QStringLiteral("<Title>"),
                                          QStringLiteral("<Current Folder>/<Artist>/")));
         }},
    };
    for (const JobCase& c : cases) {
        SCOPED_TRACE(c.name);
        const FolderSnapshot before = snapshotFolder(m_music);
        const BatchResult result = run(c.job());
        ASSERT_EQ(result.failed, 0);
        ASSERT_NE(snapshotFolder(m_music), before);

        const UndoReport report = undo();
        EXPECT_TRUE(report.succeeded()) << undoReportText(report).toStdString();
        EXPECT_FALSE(report.undone.isEmpty());
        EXPECT_EQ(snapshotFolder(m_music), before);
        EXPECT_TRUE(UndoJournal(m_journalFolder).batchFiles().isEmpty());
    }
}

// Two files that take each other's names pass through temporary names; undo swaps them
// back, through temporary names of its own, without replacing either.
TEST_F(UndoJournalTest, SwappedNamesAreSwappedBack) {
    QDir(m_music).removeRecursively();
    QDir().mkpath(m_music);
    using namespace fixtures;
    writeFile(music(QStringLiteral("a.mp3")),
              id3v2Tag(3, {textFrame("TIT2", "b")}) + mpegFrames(3));
    writeFile(music(QStringLiteral("b.mp3")),
              id3v2Tag(3, {textFrame("TIT2", "a")}, 16) + mpegFrames(4));
    const FolderSnapshot before = snapshotFolder(m_music);
    const BatchResult result = run(renameJob(renameInput(QStringLiteral("<Title>"))));
    ASSERT_EQ(result.failed, 0);
    ASSERT_EQ(readFile(music(QStringLiteral("a.mp3"))), before.value(QStringLiteral("b.mp3")));

    const UndoReport report = undo();
    EXPECT_TRUE(report.succeeded()) << undoReportText(report).toStdString();
    EXPECT_EQ(snapshotFolder(m_music), before);
}

// Two files that the format gives the same name: the second fails on the name the first
// took, and undo puts the first back without taking the second for a changed file.
TEST_F(UndoJournalTest, ARenameThatFailedOnATakenNameIsUndoneWhole) {
    QDir(m_music).removeRecursively();
    QDir().mkpath(m_music);
    using namespace fixtures;
    writeFile(music(QStringLiteral("a.mp3")),
              id3v2Tag(3, {textFrame("TIT2", "Same")}) + mpegFrames(3));
    writeFile(music(QStringLiteral("b.mp3")),
              id3v2Tag(3, {textFrame("TIT2", "Same")}, 16) + mpegFrames(4));
    const FolderSnapshot before = snapshotFolder(m_music);
    EXPECT_EQ(run(renameJob(renameInput(QStringLiteral("<Title>")))).failed, 1);
    ASSERT_TRUE(QFile::exists(music(QStringLiteral("Same.mp3"))));

    const UndoReport report = undo();
    EXPECT_TRUE(report.succeeded()) << undoReportText(report).toStdString();
    EXPECT_EQ(report.undone.size(), 1);
    EXPECT_EQ(snapshotFolder(m_music), before);
}

TEST_F(UndoJournalTest, BatchThatChangesNothingLeavesNoEntry) {
    run(massTagJob(commentInput(QStringLiteral("x"))));
    run(massTagJob(commentInput(QStringLiteral("x")))); // every value is already there
    EXPECT_EQ(UndoJournal(m_journalFolder).batchFiles().size(), 1);
    EXPECT_EQ(undo().operation, massTagJob(commentInput({})).operation);
    EXPECT_FALSE(undo().found);
    EXPECT_EQ(undoReportText(undo()), QStringLiteral("There is nothing to undo."));
}

// A file a batch created goes with its undo only while it holds exactly what was written:
// not when it changed since, nor when a crash came before it was made.
TEST_F(UndoJournalTest, OnlyTheFilesABatchCreatedAreRemoved) {
    const QByteArray cover = fixtures::fakeJpeg() + "cover";
    const struct {
        const char* name;
        QByteArray onDisk; // empty: no file
        bool removed;
        bool refused;
    } cases[] = {
        {"as written", cover, true, false},
        {"changed since", cover + "x", false, true},
        {"changed to the same length", cover.chopped(1) + "X", false, true},
        {"never made", {}, false, false},
    };
    const QString path = music(QStringLiteral("cover.jpg"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path);
        if (!c.onDisk.isEmpty())
            fixtures::writeFile(path, c.onDisk);
        QString batch;
        {
            const std::unique_ptr<JournalWriter> writer =
                UndoJournal(m_journalFolder).beginBatch(QStringLiteral("Extracted"), {path});
            JournalRecord created;
            created.kind = JournalRecord::Kind::Created;
            created.file = 0;
            created.path = path;
            created.state.size = cover.size();
            created.print = writtenPrint(cover);
            writer->append(created);
            JournalRecord end;
            end.kind = JournalRecord::Kind::End;
            writer->append(end);
            writer->sync();
            batch = writer->path();
        }
        EXPECT_EQ(summarizeJournalBatch(batch).files, 1);
        const UndoReport report = undo();
        EXPECT_TRUE(report.found);
        EXPECT_EQ(!report.refused.isEmpty(), c.refused) << report.refused.join(u'\n').toStdString();
        EXPECT_EQ(report.undone, c.removed ? QStringList{path} : QStringList());
        if (c.removed || c.onDisk.isEmpty())
            EXPECT_FALSE(QFile::exists(path));
        else
            EXPECT_EQ(fixtures::readFile(path), c.onDisk);
        EXPECT_TRUE(UndoJournal(m_journalFolder).batchFiles().isEmpty());
    }
}

// Another program takes a name between the journal's record of the file and its creation,
// with the very bytes the batch meant to write: that file is the other program's, and the
// undo leaves it while it removes the one the batch did create.
TEST_F(UndoJournalTest, ANameTakenWhileTheFileWasBeingMadeIsNeverRemoved) {
    struct Taking : MoveObserver {
        MoveObserver& next;
        QString taken;
        Taking(MoveObserver& journal, QString path) : next(journal), taken(std::move(path)) {}
        void aboutToCreateFolder(const QString& folder) override {
            next.aboutToCreateFolder(folder);
        }
        void aboutToMove(const QString& from, const QString& to) override {
            next.aboutToMove(from, to);
        }
        void aboutToCreateFile(const QString& path, const QByteArray& bytes) override {
            next.aboutToCreateFile(path, bytes);
            if (path == taken)
                fixtures::writeFile(path, bytes);
        }
        void fileNotCreated(const QString& path) override { next.fileNotCreated(path); }
    };
    const QByteArray cover = fixtures::fakeJpeg() + "cover";
    const QString made = music(QStringLiteral("cover.jpg"));
    const QString taken = music(QStringLiteral("cover.png"));
    const QStringList files = {music(QStringLiteral("00 Title 0.mp3")),
                               music(QStringLiteral("01 Title 1.mp3"))};
    {
        BatchRecorder recorder(m_journalFolder, QStringLiteral("Extracted"), files, false);
        Taking taking(recorder, taken);
        const ScopedMoveObserver observing(&taking);
        for (qsizetype i = 0; i < files.size(); ++i) {
            recorder.beforeWork(i);
            try {
                createFileNoReplace(i == 0 ? made : taken, cover, 0644);
                EXPECT_EQ(i, 0) << "the taken name was not refused";
            } catch (const FileError& e) {
                EXPECT_EQ(e.m_osError, EEXIST);
            }
            recorder.afterWorks({{i, files[i]}});
        }
    }
    const QString batch = UndoJournal(m_journalFolder).batchFiles().value(0);
    ASSERT_FALSE(batch.isEmpty());
    EXPECT_EQ(summarizeJournalBatch(batch).files, 1);
    const UndoReport report = undo();
    EXPECT_EQ(report.undone, QStringList{made});
    EXPECT_TRUE(report.refused.isEmpty());
    EXPECT_FALSE(QFile::exists(made));
    EXPECT_EQ(fixtures::readFile(taken), cover);
}

// A file changed after the batch is refused and left alone; the others go back, and the
// batch leaves the journal so that the next undo reaches the batch before it.
TEST_F(UndoJournalTest, FileChangedSinceIsRefused) {
    const FolderSnapshot original = snapshotFolder(m_music);
    run(massTagJob(commentInput(QStringLiteral("first"))));
    run(renameJob(renameInput(QStringLiteral("<Title> by <Artist>"))));
    const QString touched = music(QStringLiteral("Title 1 by Artist 1.mp3"));
    QFile file(touched);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("more");
    file.close();
    const QByteArray touchedBytes = fixtures::readFile(touched);

    const UndoReport renames = undo();
    EXPECT_FALSE(renames.succeeded());
    ASSERT_EQ(renames.refused.size(), 1);
    EXPECT_EQ(renames.refused[0], touched + QStringLiteral(": changed since the batch"));
    EXPECT_EQ(renames.undone.size(), 7);
    EXPECT_TRUE(undoReportText(renames).contains(QStringLiteral("Not undone: ") + touched));

    const UndoReport writes = undo();
    ASSERT_EQ(writes.refused.size(), 1);
    EXPECT_TRUE(writes.refused[0].endsWith(QStringLiteral(": no longer exists")));
    EXPECT_EQ(fixtures::readFile(touched), touchedBytes);
    FolderSnapshot expected = original;
    expected.remove(QStringLiteral("01 Title 1.mp3"));
    expected.insert(QStringLiteral("Title 1 by Artist 1.mp3"), touchedBytes);
    EXPECT_EQ(snapshotFolder(m_music), expected);
    EXPECT_FALSE(undo().found);
}

// A new journal over the same folder (the program started again) undoes the batches
// left by the one before, newest first; a batch stopped midway is undone as far as it got.
TEST_F(UndoJournalTest, UndoAfterRestartAndAfterStop) {
    const FolderSnapshot original = snapshotFolder(m_music);
    run(removeTagsJob(TagSide::Id3v2));
    const FolderSnapshot removed = snapshotFolder(m_music);
    CancelFlag cancel;
    int files = 0;
    BatchJob stopping = massTagJob(commentInput(QString(500, QLatin1Char('c'))));
    stopping.work = [work = stopping.work, &files, &cancel](BatchFile& f) {
        work(f);
        if (++files == 3)
            cancel.cancel();
    };
    EXPECT_TRUE(run(stopping, TrackList::Id3v2, &cancel).cancelled);

    UndoJournal restarted(m_journalFolder);
    const UndoReport stopped = undoLastBatch(restarted);
    EXPECT_TRUE(stopped.succeeded());
    EXPECT_EQ(stopped.undone.size(), 3);
    EXPECT_EQ(snapshotFolder(m_music), removed);
    EXPECT_TRUE(undoLastBatch(restarted).succeeded());
    EXPECT_EQ(snapshotFolder(m_music), original);
}

// A rename stopped midway recorded the moves it planned for the files it never reached:
// undo puts back those it made and finds the others where they were.
TEST_F(UndoJournalTest, AStoppedRenameIsUndoneAsFarAsItGot) {
    const FolderSnapshot original = snapshotFolder(m_music);
    CancelFlag cancel;
    int files = 0;
    BatchJob stopping = renameJob(renameInput(QStringLiteral("<Artist> - <Title>")));
    stopping.work = [work = stopping.work, &files, &cancel](BatchFile& f) {
        work(f);
        if (++files == 3)
            cancel.cancel();
    };
    EXPECT_TRUE(run(stopping, TrackList::Id3v2, &cancel).cancelled);
    ASSERT_NE(snapshotFolder(m_music), original);

    const UndoReport report = undo();
    EXPECT_TRUE(report.succeeded()) << undoReportText(report).toStdString();
    EXPECT_EQ(report.undone.size(), 3);
    EXPECT_EQ(snapshotFolder(m_music), original);
}

// A batch whose records after the work never reached the journal (the process died)
// is undone from its records before the work.
TEST_F(UndoJournalTest, UndoWithoutRecordsAfterTheWork) {
    const FolderSnapshot original = snapshotFolder(m_music);
    run(massTagJob(commentInput(QString(700, QLatin1Char('d')))));
    const QString journalFile = UndoJournal(m_journalFolder).batchFiles().constLast();
    JournalBatch batch = readJournalBatch(journalFile);
    QFile file(journalFile);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray bytes = file.readAll();
    // Cut the file in the middle of the first record written after the work.
    qsizetype keep = 0;
    for (const JournalRecord& r : decodeJournalRecords(bytes)) {
        if (r.kind == JournalRecord::Kind::Done)
            break;
        keep += encodeJournalRecord(r).size();
    }
    ASSERT_LT(keep, bytes.size());
    ASSERT_TRUE(file.resize(keep + 5));
    file.close();
    EXPECT_FALSE(readJournalBatch(journalFile).entries.constFirst().done);

    EXPECT_TRUE(undo().succeeded());
    EXPECT_EQ(snapshotFolder(m_music), original);
}

TEST_F(UndoJournalTest, KeepsTheNewestBatchesWithinItsLimits) {
    const JournalLimits limits{5, 4000};
    UndoJournal journal(m_journalFolder, limits);
    for (int i = 0; i < limits.batches + 3; ++i) {
        auto writer = journal.beginBatch(QStringLiteral("batch %1").arg(i));
        const QString path = writer->path();
        writer.reset();
        journal.prune(path);
    }
    QStringList files = journal.batchFiles();
    ASSERT_EQ(files.size(), limits.batches);
    EXPECT_EQ(readJournalBatch(files.constLast()).operation, QStringLiteral("batch 7"));
    EXPECT_EQ(readJournalBatch(files.constFirst()).operation, QStringLiteral("batch 3"));

    // Past the size limit the oldest go, but never the newest.
    fixtures::writeFile(files[1], QByteArray(limits.bytes, 'x'));
    journal.prune(files.constLast());
    EXPECT_EQ(journal.batchFiles(), files.mid(2));
    fixtures::writeFile(files.constLast(), QByteArray(limits.bytes, 'x'));
    journal.prune(files.constLast());
    EXPECT_EQ(journal.batchFiles(), QStringList{files.constLast()});
}

// Undo makes what it put back durable before the batch leaves the journal: when a folder
// or a file put back cannot be synced, the batch stays, and a second undo ends it.
TEST_F(UndoJournalTest, BatchStaysUntilWhatUndoPutBackIsDurable) {
    const JobCase cases[] = {
        {"rename", [] { return renameJob(renameInput(QStringLiteral("<Artist> - <Title>"))); }},
        {"move",
         [] { return moveJob(renameInput({}, QStringLiteral("<Current Folder>/<Artist>/"))); }},
        {"long comment", [] { return massTagJob(commentInput(QString(3000, QLatin1Char('x')))); }},
    };
    for (const JobCase& c : cases) {
        SCOPED_TRACE(c.name);
        const FolderSnapshot before = snapshotFolder(m_music);
        ASSERT_EQ(run(c.job()).failed, 0);
        {
            setIoFaultHook([](IoStep step) { return step == IoStep::FolderSync ? EIO : 0; });
            const UndoReport report = undo();
            setIoFaultHook(nullptr);
            EXPECT_FALSE(report.succeeded());
            EXPECT_TRUE(undoReportText(report).contains(QStringLiteral("stays in the journal")))
                << undoReportText(report).toStdString();
        }
        EXPECT_EQ(snapshotFolder(m_music), before);
        EXPECT_EQ(UndoJournal(m_journalFolder).batchFiles().size(), 1);

        const UndoReport again = undo();
        EXPECT_TRUE(again.succeeded()) << undoReportText(again).toStdString();
        EXPECT_EQ(snapshotFolder(m_music), before);
        EXPECT_TRUE(UndoJournal(m_journalFolder).batchFiles().isEmpty());
    }
}

} // namespace
