/*
 * Runs commands in-process on a folder of MP3 files and checks that undo brings back the earlier
 * state, or refuses to. Each test compares snapshots or bytes of the folder taken before and
 * after. Batches made through run() land in a journal that the fixture sets up, and a plain undo
 * takes the newest one from there.
 */
#include "cli/CliCommand.h"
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
    void SetUp() override {
        QDir().mkpath(music());
        writeUndoFolder(music(), 6);
        setUndoJournalFolder(m_dir.file(QStringLiteral("journal")));
    }
    // The journal folder is a setting of the whole process, so it must not outlive the test and
    // its temporary folder.
    void TearDown() override { setUndoJournalFolder(QString()); }

    QString music() const { return m_dir.file(QStringLiteral("music")); }

    // Appends the settings file and the music folder to the command. undo accepts no folder, so
    // the tests call runCliCaptured for it directly.
    CliResult run(QStringList args) const {
        args << QStringLiteral("--settings") << m_dir.file(QStringLiteral("brl.ini")) << music();
        return runCliCaptured(args);
    }

    fixtures::TempDir m_dir;
};

TEST_F(UndoCli, UndoesTheNewestBatchFirst) {
    const FolderSnapshot original = snapshotFolder(music());
    ASSERT_EQ(run({"write", "--comment", "A comment that grows the tight tags"}).code, kExitOk);
    const FolderSnapshot written = snapshotFolder(music());
    ASSERT_EQ(run({"rename", "--v2", "--format", "<Artist> - <Title>"}).code, kExitOk);
    ASSERT_NE(snapshotFolder(music()), written);

    const CliResult renames = runCliCaptured({"undo"});
    EXPECT_EQ(renames.code, kExitOk) << renames.err.toStdString();
    EXPECT_TRUE(renames.out.contains(QStringLiteral("OK ") + music() +
                                     QStringLiteral("/Artist 0 - Title 0.mp3 -> ")));
    // The first undo reverts the rename alone; the comment written before it stays until the
    // second.
    EXPECT_EQ(snapshotFolder(music()), written);
    EXPECT_EQ(runCliCaptured({"undo"}).code, kExitOk);
    EXPECT_EQ(snapshotFolder(music()), original);

    // An empty journal is no error: the run reports it and still exits with kExitOk.
    const CliResult nothing = runCliCaptured({"undo"});
    EXPECT_EQ(nothing.code, kExitOk);
    EXPECT_EQ(nothing.out, QStringLiteral("There is nothing to undo.\n"));
}

TEST_F(UndoCli, RefusedFileFailsTheRun) {
    ASSERT_EQ(run({"write", "--v1", "--album", "Album"}).code, kExitOk);
    const QString changed = music() + QStringLiteral("/02 Title 2.mp3");
    QFile file(changed);
    ASSERT_TRUE(file.open(QIODevice::Append));
    // One byte more is enough for undo to see the file as changed and leave it alone.
    file.write("x");
    file.close();
    const QByteArray changedBytes = fixtures::readFile(changed);

    const CliResult r = runCliCaptured({"undo"});
    EXPECT_EQ(r.code, kExitFailures);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Not undone: ") + changed +
                               QStringLiteral(": changed since the batch")))
        << r.err.toStdString();
    EXPECT_EQ(fixtures::readFile(changed), changedBytes);

    // A journal folder that does not exist counts as an empty one.
    EXPECT_EQ(runCliCaptured({"undo", "--journal", m_dir.file(QStringLiteral("none"))}).code,
              kExitOk);
    EXPECT_EQ(runCliCaptured({"undo", music()}).code, kExitUsage);
}

} // namespace
