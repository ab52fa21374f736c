// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliCommand.h"
#include "core/batch/JournalRecord.h"
#include "core/batch/UndoJournal.h"
#include "support/CliCapture.h"
#include "support/Fixtures.h"
#include "support/FolderSnapshot.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// A folder of MP3 files, a settings file and a journal of the test's own.
class UndoCli : public ::testing::Test {
protected:
    // The journal folder is set for the whole process, so the write and rename batches of a test
    // and its later plain "undo" calls meet in the same journal without passing --journal.
    void SetUp() override {
        QDir().mkpath(music());
        writeUndoFolder(music(), 6);
        setUndoJournalFolder(m_dir.file(QStringLiteral("journal")));
    }
    // The setting outlives the fixture while m_dir does not, so it is replaced here; otherwise a
    // later test in the same process would inherit a path into this test's folder.
    void TearDown() override { setUndoJournalFolder(QString()); }

    QString music() const { return m_dir.file(QStringLiteral("music")); }

    // The folder goes last, after the settings option, so callers pass just the command and its
    // options. Undo is called through runCliCaptured directly, because a folder argument would
    // limit it to the batches of that folder.
    CliResult run(QStringList args) const {
        args << QStringLiteral("--settings") << m_dir.file(QStringLiteral("brl.ini")) << music();
        return runCliCaptured(args);
    }

    fixtures::TempDir m_dir;
};

// Two batches of different kinds are stacked with a snapshot between them: the first undo must
// land on `written`, the second on `original`. Undoing in the wrong order would miss the first of
// these.
TEST_F(UndoCli, UndoesTheNewestBatchFirst) {
    const FolderSnapshot original = snapshotFolder(music());
    ASSERT_EQ(run({"write", "--comment", "A comment that grows the tight tags"}).code, kExitOk);
    const FolderSnapshot written = snapshotFolder(music());
    ASSERT_EQ(run({"rename", "--v2", "--format", "<Artist> - <Title>"}).code, kExitOk);
    // Guards the check after the first undo: had the rename changed nothing, the folder would
    // equal `written` without any undo.
    ASSERT_NE(snapshotFolder(music()), written);

    const CliResult renames = runCliCaptured({"undo"});
    EXPECT_EQ(renames.code, kExitOk) << renames.err.toStdString();
    // An undone rename is reported from the name the file had after the batch, so the "Artist 0 -
    // Title 0" name stands before the arrow.
    EXPECT_TRUE(renames.out.contains(QStringLiteral("OK ") + music() +
                                     QStringLiteral("/Artist 0 - Title 0.mp3 -> ")));
    EXPECT_EQ(snapshotFolder(music()), written);
    EXPECT_EQ(runCliCaptured({"undo"}).code, kExitOk);
    EXPECT_EQ(snapshotFolder(music()), original);

    // Both batches are used up by now. An empty journal counts as success, with the message on
    // stdout and not on stderr.
    const CliResult nothing = runCliCaptured({"undo"});
    EXPECT_EQ(nothing.code, kExitOk);
    EXPECT_EQ(nothing.out, QStringLiteral("There is nothing to undo.\n"));
}

// One file of the batch is altered between the write and the undo. Undo must refuse that file,
// name it with the reason on stderr and end with the failure code.
TEST_F(UndoCli, RefusedFileFailsTheRun) {
    ASSERT_EQ(run({"write", "--v1", "--album", "Album"}).code, kExitOk);
    const QString changed = music() + QStringLiteral("/02 Title 2.mp3");
    QFile file(changed);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("x");
    file.close();
    // Read after the extra byte is appended, so the comparison below proves that undo kept both
    // the batch's tag and the later change.
    const QByteArray changedBytes = fixtures::readFile(changed);

    const CliResult r = runCliCaptured({"undo"});
    EXPECT_EQ(r.code, kExitFailures);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Not undone: ") + changed +
                               QStringLiteral(": changed since the batch")))
        << r.err.toStdString();
    EXPECT_EQ(fixtures::readFile(changed), changedBytes);

    // A journal folder that was never created is treated like an empty one: nothing to undo, exit
    // code OK. The failing batch above stays out of it because --journal names another place.
    EXPECT_EQ(runCliCaptured({"undo", "--journal", m_dir.file(QStringLiteral("none"))}).code,
              kExitOk);
}

// Two folders, each written by batches that record into a journal named by --journal.
class UndoPlaces : public ::testing::Test {
protected:
    void SetUp() override {
        for (const QString& folder : {a(), b()}) {
            QDir().mkpath(folder);
            writeUndoFolder(folder, 4);
        }
        // Taken before any batch runs, so these are the states that undoing every batch of a
        // folder must bring back byte for byte.
        m_originalA = snapshotFolder(a());
        m_originalB = snapshotFolder(b());
        // The process's own journal, which --journal must leave alone.
        setUndoJournalFolder(m_dir.file(QStringLiteral("own journal")));
    }
    void TearDown() override { setUndoJournalFolder(QString()); }

    QString a() const { return m_dir.file(QStringLiteral("music/a")); }
    QString b() const { return m_dir.file(QStringLiteral("music/b")); }
    QString journal() const { return m_dir.file(QStringLiteral("journal")); }

    // Each call records one batch over the folder's four files, and the tests rely on the batches
    // being numbered from 1 in call order. A failed ASSERT here leaves only this helper; the
    // calling test goes on.
    void write(const QString& folder, const QString& comment) const {
        const CliResult r =
            runCliCaptured({"write", "--comment", comment, "--journal", journal(), "--settings",
                            m_dir.file(QStringLiteral("brl.ini")), folder});
        ASSERT_EQ(r.code, kExitOk) << r.err.toStdString();
    }
    // The journal option is put in front, so callers add just paths or options such as --batch.
    CliResult undo(const QStringList& args) const {
        return runCliCaptured(QStringList{"undo", "--journal", journal()} + args);
    }
    // The lines of --list after its header, each split at its tabs.
    QList<QStringList> listed(const QStringList& paths = {}) const {
        const CliResult r = undo(QStringList{"--list"} + paths);
        EXPECT_EQ(r.code, kExitOk) << r.err.toStdString();
        QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
        // value(0) yields an empty string when nothing was printed, so a missing header fails this
        // check instead of reading past the end of the list; mid(1) is then empty too.
        EXPECT_EQ(lines.value(0), QStringLiteral("Batch\tTime\tCommand\tFiles\tFolders"));
        QList<QStringList> rows;
        for (const QString& line : lines.mid(1))
            rows.append(line.split(u'\t'));
        return rows;
    }

    fixtures::TempDir m_dir;
    FolderSnapshot m_originalA, m_originalB;
};

TEST_F(UndoPlaces, UndoOfAFolderOrFileTakesTheNewestBatchThere) {
    write(a(), QStringLiteral("first"));
    write(b(), QStringLiteral("second"));
    const FolderSnapshot writtenB = snapshotFolder(b());

    // The newer batch is b's; undo of a takes a's and says which it is.
    const CliResult ofA = undo({a()});
    EXPECT_EQ(ofA.code, kExitOk) << ofA.err.toStdString();
    EXPECT_TRUE(ofA.out.startsWith(QStringLiteral("Undoing batch 1: \"Mass Tagged\" of ")))
        << ofA.out.toStdString();
    EXPECT_TRUE(ofA.out.contains(QStringLiteral(", 4 file(s) in ") + a() + u'\n'));
    EXPECT_EQ(snapshotFolder(a()), m_originalA);
    EXPECT_EQ(snapshotFolder(b()), writtenB);
    // b's batch is still in the journal, so this answer concerns folder a alone.
    EXPECT_EQ(undo({a()}).out, QStringLiteral("There is nothing to undo.\n"));

    // A file names the batches that changed it; the folder above both takes the newest.
    write(a(), QStringLiteral("third"));
    const FolderSnapshot writtenA = snapshotFolder(a());
    // Naming one file undoes the whole batch that changed it: all of b is compared with its
    // original below. The batch is still called 2 although batch 1 is gone, so numbers are not
    // positions in the list.
    const CliResult ofFile = undo({b() + QStringLiteral("/00 Title 0.mp3")});
    EXPECT_EQ(ofFile.code, kExitOk) << ofFile.err.toStdString();
    EXPECT_TRUE(ofFile.out.startsWith(QStringLiteral("Undoing batch 2: ")))
        << ofFile.out.toStdString();
    EXPECT_EQ(snapshotFolder(b()), m_originalB);
    EXPECT_EQ(snapshotFolder(a()), writtenA);
    EXPECT_EQ(undo({m_dir.file(QStringLiteral("music"))}).code, kExitOk);
    EXPECT_EQ(snapshotFolder(a()), m_originalA);
    // A batch that has been undone leaves the list; all three are gone now.
    EXPECT_TRUE(listed().isEmpty());
}

TEST_F(UndoPlaces, ListShowsEachBatchNewestFirst) {
    write(a(), QStringLiteral("first"));
    write(b(), QStringLiteral("second"));
    const QList<QStringList> all = listed();
    ASSERT_EQ(all.size(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(all[i].size(), 5) << all[i].join(u'|').toStdString();
        // Newest first means row 0 is batch 2 (folder b) and row 1 is batch 1 (folder a), hence 2
        // - i.
        EXPECT_EQ(all[i][0], QString::number(2 - i));
        // Checks only that the field parses as a date and time, not which time it is.
        EXPECT_TRUE(
            QDateTime::fromString(all[i][1], QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid())
            << all[i][1].toStdString();
        EXPECT_EQ(all[i][2], QStringLiteral("Mass Tagged"));
        EXPECT_EQ(all[i][3], QStringLiteral("4"));
        EXPECT_EQ(all[i][4], i == 0 ? b() : a());
    }
    const QList<QStringList> ofA = listed({a()});
    ASSERT_EQ(ofA.size(), 1);
    EXPECT_EQ(ofA[0][0], QStringLiteral("1"));
    // The journal of --journal alone holds them.
    const CliResult own = runCliCaptured({"undo", "--list"});
    EXPECT_EQ(own.out, QStringLiteral("Batch\tTime\tCommand\tFiles\tFolders\n"));
}

// A batch whose files a later batch changed is refused with the later batch's number, and
// nothing is touched; once that one is undone, it is undone.
TEST_F(UndoPlaces, BatchChangedSinceIsRefusedWithTheNumbersOfThoseThatChangedIt) {
    // Batches 1 and 3 both change a's files, while batch 2 changes b's. That gives one pair that
    // must be undone in order and one batch that is independent of it.
    write(a(), QStringLiteral("first"));
    write(b(), QStringLiteral("second"));
    write(a(), QStringLiteral("third"));
    const FolderSnapshot third = snapshotFolder(a());

    const CliResult refused = undo({"--batch", "1"});
    EXPECT_EQ(refused.code, kExitFailures);
    EXPECT_TRUE(refused.err.contains(
        QStringLiteral("Batch 1 (\"Mass Tagged\") is not undone: batch 3 changed its files since; "
                       "undo it first.")))
        << refused.err.toStdString();
    EXPECT_EQ(snapshotFolder(a()), third);
    EXPECT_EQ(listed().size(), 3);

    // b's batch lies between them but shares no file: it is undone out of turn.
    EXPECT_EQ(undo({"--batch", "2"}).code, kExitOk);
    EXPECT_EQ(snapshotFolder(b()), m_originalB);
    EXPECT_EQ(undo({"--batch", "3"}).code, kExitOk);
    // The same request that was refused above now succeeds, since batch 3 no longer stands over
    // batch 1's files.
    const CliResult first = undo({"--batch", "1"});
    EXPECT_EQ(first.code, kExitOk) << first.err.toStdString();
    EXPECT_EQ(snapshotFolder(a()), m_originalA);
}

// A rename and then a write of the renamed files: the rename is refused, named by the write.
TEST_F(UndoPlaces, ALaterBatchOverRenamedFilesRefusesTheRename) {
    const CliResult renamed =
        runCliCaptured({"rename", "--format", "<Artist> - <Title>", "--journal", journal(),
                        "--settings", m_dir.file(QStringLiteral("brl.ini")), a()});
    ASSERT_EQ(renamed.code, kExitOk) << renamed.err.toStdString();
    // This unrelated batch takes number 2, so a refusal that merely named the next batch would say
    // 2; the right answer is 3.
    write(b(), QStringLiteral("other folder"));
    write(a(), QStringLiteral("after the rename"));
    // Batch 3 knows the files by their new names, so the overlap shows only if the names the
    // rename produced are compared, not just the old ones.
    const CliResult refused = undo({"--batch", "1"});
    EXPECT_EQ(refused.code, kExitFailures);
    EXPECT_TRUE(refused.err.contains(QStringLiteral(": batch 3 changed its files since")))
        << refused.err.toStdString();
    // The folder keeps its path through the rename, so it finds both batches: the first call
    // undoes the write, the second the rename.
    EXPECT_EQ(undo({a()}).code, kExitOk);
    EXPECT_EQ(undo({a()}).code, kExitOk);
    EXPECT_EQ(snapshotFolder(a()), m_originalA);
}

// A journal written before batches named their folders and time: the folders come from
// its files' paths, and it is undone as before.
TEST_F(UndoPlaces, AJournalOfAnOlderVersionIsFoundByItsFilesFolders) {
    write(a(), QStringLiteral("first"));
    const QString batch = UndoJournal(journal()).batchFiles().value(0);
    ASSERT_FALSE(batch.isEmpty());
    QByteArray old;
    // Decodes the batch, blanks the two fields of its Begin record and encodes every record again
    // in the same order. The file records stay as they were, so the batch can still be undone.
    for (JournalRecord record : decodeJournalRecords(fixtures::readFile(batch))) {
        if (record.kind == JournalRecord::Kind::Begin) {
            record.state = FileState();
            record.target.clear();
        }
        old += encodeJournalRecord(record);
    }
    fixtures::writeFile(batch, old);
    // Confirms that the rewritten batch names no folders, so the folder shown in the list below
    // can only come from the paths of its files.
    EXPECT_EQ(readJournalBatch(batch).fileFolders, QStringList());

    const QList<QStringList> rows = listed({a()});
    ASSERT_EQ(rows.size(), 1);
    // Skips the number and the time and compares the command, the file count and the folder.
    EXPECT_EQ(rows[0].mid(2), (QStringList{"Mass Tagged", "4", a()}));
    EXPECT_EQ(listed({b()}).size(), 0);
    const CliResult r = undo({a()});
    EXPECT_EQ(r.code, kExitOk) << r.err.toStdString();
    EXPECT_EQ(snapshotFolder(a()), m_originalA);
}

// Malformed requests end with the usage code. "--batch 7" is well formed but names no recorded
// batch, so it ends with the failure code instead.
TEST_F(UndoPlaces, WrongRequestsChangeNothing) {
    write(a(), QStringLiteral("first"));
    const FolderSnapshot written = snapshotFolder(a());
    const struct {
        QStringList args;
        int code;
    } cases[] = {
        {{"--list", "--batch", "1"}, kExitUsage},
        {{"--batch", "one"}, kExitUsage},
        {{"--batch", "0"}, kExitUsage},
        {{"--batch", "1", "PATH"}, kExitUsage},
        {{"--batch"}, kExitUsage},
        {{"--bogus"}, kExitUsage},
        {{"--batch", "7"}, kExitFailures},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        QStringList args = c.args;
        // PATH is a placeholder in the table for folder a; it makes the case that gives both a
        // batch number and a path.
        args.replaceInStrings(QStringLiteral("PATH"), a());
        const CliResult r = undo(args);
        EXPECT_EQ(r.code, c.code);
        EXPECT_FALSE(r.err.isEmpty());
        EXPECT_EQ(snapshotFolder(a()), written);
    }
    // The one batch is still listed, so no refused request used it up.
    EXPECT_EQ(listed().size(), 1);
}

} // namespace
