// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/Id3v2Access.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace {

using fixtures::readFile;
using fixtures::TempDir;
using fixtures::writeFile;

// SIGTERM and SIGHUP in the middle of a batch of growing writes stop it like Ctrl-C: the
// program ends by itself, every file is old or new, and no temporary file is left.
TEST(CliSignals, AStopSignalInABatchLeavesNoStrayFile) {
    const QByteArray audio = fixtures::mpegFrames(200);
    const QByteArray old = mp3::Id3v2Tag().text("TIT2", "Song").bytes() + audio;
    const QString artist(300, QLatin1Char('a'));
    TempDir sample;
    writeFile(sample.file("a.mp3"), old);
    writeId3v2Field(sample.file("a.mp3"), TagField::Artist, artist);
    const QByteArray done = readFile(sample.file("a.mp3"));

    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        TempDir dir;
        constexpr int kFiles = 400;
        for (int i = 0; i < kFiles; ++i)
            writeFile(dir.file(QStringLiteral("%1.mp3").arg(i, 3, 10, QLatin1Char('0'))), old);
        QProcess process;
        process.start(QStringLiteral(QUORVEL_CLI_PATH), {"write", "--artist", artist, dir.path()});
        ASSERT_TRUE(process.waitForStarted());
        // Waits for the first group of files to be written: the batch is running then.
        QElapsedTimer waited;
        waited.start();
        while (readFile(dir.file("000.mp3")) == old && waited.elapsed() < 20000 &&
               process.state() == QProcess::Running)
            QThread::msleep(2);
        ::kill(pid_t(process.processId()), signal);
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "ended by the signal";
        const QStringList names =
            QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        EXPECT_EQ(names.size(), kFiles) << names.join(u' ').toStdString();
        for (const QString& name : names) {
            const QByteArray bytes = readFile(dir.file(name));
            EXPECT_TRUE(bytes == old || bytes == done) << name.toStdString();
        }
    }
}

} // namespace
