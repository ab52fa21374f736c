// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/JournalRecord.h"
#include "core/batch/OuterBytes.h"
#include "core/batch/UndoJournal.h"
#include "support/Fixtures.h"
#include "support/Id3v2Fixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

using namespace fixtures;

// A batch cut short in the middle of a write in place, as the journal knows it: the old
// bytes recorded, the write begun, no Done and no End record; the file's tag half new.
// The next start of the command line (any command) puts the file back and says so.
TEST(SettleAtStart, TheCommandLinePutsBackAWriteCutShortAndSaysSo) {
    TempDir dir;
    const QString music = dir.file(QStringLiteral("music"));
    const QString data = dir.file(QStringLiteral("data"));
    QDir().mkpath(music);
    const QString path = music + QStringLiteral("/a.mp3");
    const QByteArray old = id3v2Tag(3, {textFrame("TIT2", "old title")}, 1024) + mpegFrames(4);
    const QByteArray tag = id3v2Tag(3, {textFrame("TIT2", "the new title")}, 1020);
    ASSERT_EQ(tag.size(), old.size() - mpegFrames(4).size());
    writeFile(path, old);
    {
        UndoJournal journal(data + QStringLiteral("/Quorvel/undo"));
        const std::unique_ptr<JournalWriter> writer =
            journal.beginBatch(QStringLiteral("Mass Tagged"));
        JournalRecord before;
        before.kind = JournalRecord::Kind::Before;
        before.file = 0;
        before.path = path;
        before.state = fileStateOf(path);
        before.outer = readOuterBytes(path);
        writer->append(before);
        JournalRecord writing;
        writing.kind = JournalRecord::Kind::Writing;
        writing.file = 0;
        writing.path = path;
        writing.layout.leadLength = 0;
        writing.state.size = tag.size();
        writing.print = writtenPrint(tag);
        writer->append(writing);
        writer->sync();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.write(tag.first(20)); // cut short after its first bytes
    file.close();

    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), data);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.file(QStringLiteral("config")));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(QUORVEL_CLI_PATH), {QStringLiteral("list"), music});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_TRUE(err.contains(QStringLiteral("1 file(s) put back"))) << err.toStdString();
    EXPECT_EQ(readFile(path), old);
    EXPECT_EQ(QDir(music).entryList(QDir::Files | QDir::Hidden), QStringList{"a.mp3"});
}

} // namespace
