// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Fixtures.h"
#include "support/FolderSnapshot.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace {

constexpr int kFiles = 40;
constexpr int kKillPoints = 5;

// quorvel-cli killed (SIGKILL) at random moments of a batch over a folder of its own; its
// journal lives in the test's data folder (XDG_DATA_HOME), never the user's.
class UndoCrash : public ::testing::Test {
protected:
    QString folder(const char* name) const { return m_dir.file(QString::fromLatin1(name)); }

    std::unique_ptr<QProcess> start(const QStringList& command, const QString& music) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), folder("data"));
        process->setProcessEnvironment(env);
        process->start(QStringLiteral(QUORVEL_CLI_PATH),
                       command +
                           QStringList{QStringLiteral("--settings"), folder("brl.ini"), music});
        return process;
    }

    // Runs the command to its end; returns how long it took in milliseconds.
    qint64 runWhole(const QStringList& command, const QString& music) {
        QElapsedTimer timer;
        timer.start();
        const std::unique_ptr<QProcess> process = start(command, music);
        EXPECT_TRUE(process->waitForFinished(30000));
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
        return timer.elapsed();
    }

    void undo() {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), folder("data"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(QUORVEL_CLI_PATH), {QStringLiteral("undo")});
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }

    // Kills the command at a handful of random moments within the time a whole run takes;
    // after each, every file is as it was or as the whole run made it, and undo puts the
    // folder back byte for byte.
    void killAndUndo(const QStringList& command, std::mt19937& random) {
        const QString expectedFolder = folder("expected");
        QDir().mkpath(expectedFolder);
        writeUndoFolder(expectedFolder, kFiles);
        const FolderSnapshot original = snapshotFolder(expectedFolder);
        const qint64 whole = runWhole(command, expectedFolder);
        const FolderSnapshot done = snapshotFolder(expectedFolder);
        QSet<QByteArray> oldOrNew;
        for (auto it = original.cbegin(); it != original.cend(); ++it)
            oldOrNew.insert(it.key().toUtf8() + '\0' + it.value());
        for (auto it = done.cbegin(); it != done.cend(); ++it)
            oldOrNew.insert(it.key().toUtf8() + '\0' + it.value());
        undo(); // the whole run leaves the journal

        // One moment in each equal part of the run, so that the kills spread over all of it.
        const qint64 part = qMax<qint64>(whole / kKillPoints, 1);
        std::uniform_int_distribution<qint64> moment(0, part - 1);
        for (int point = 0; point < kKillPoints; ++point) {
            const QString music = folder("music") + QString::number(point);
            QDir().mkpath(music);
            writeUndoFolder(music, kFiles);
            const qint64 after = point * part + moment(random);
            SCOPED_TRACE(QStringLiteral("killed after %1 ms").arg(after).toStdString());
            const std::unique_ptr<QProcess> process = start(command, music);
            ASSERT_TRUE(process->waitForStarted(30000));
            QThread::msleep(after);
            process->kill();
            process->waitForFinished(30000);

            const FolderSnapshot killed = snapshotFolder(music);
            for (auto it = killed.cbegin(); it != killed.cend(); ++it) {
                if (it.key().startsWith(QLatin1Char('.')))
                    continue; // a temporary file of a write cut short
                EXPECT_TRUE(oldOrNew.contains(it.key().toUtf8() + '\0' + it.value()))
                    << it.key().toStdString();
            }
            undo();
            EXPECT_EQ(snapshotFolder(music), original);
        }
    }

    fixtures::TempDir m_dir;
};

TEST_F(UndoCrash, TagWriteKilledMidwayIsUndoneToTheByte) {
    std::mt19937 random(std::random_device{}());
    killAndUndo({QStringLiteral("write"), QStringLiteral("--comment"),
                 QStringLiteral("A comment long enough to outgrow a tag without padding")},
                random);
}

TEST_F(UndoCrash, RenameKilledMidwayIsUndoneToTheByte) {
    std::mt19937 random(std::random_device{}());
    killAndUndo({QStringLiteral("rename"), QStringLiteral("--v2"), QStringLiteral("--format"),
                 QStringLiteral("<Artist> - <Title>")},
                random);
}

} // namespace
