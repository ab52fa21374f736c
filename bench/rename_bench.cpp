// SPDX-License-Identifier: GPL-3.0-or-later
// Renames 10,000 files by their titles with `quorvel-cli rename` (the journal on, as users
// run it: every name durable and recorded before it is reported), then undoes it with
// `quorvel-cli undo`, each one process, timed from its start to its end. The floor is a loop
// of plain rename() calls over identical copies and the very same pairs of names, forth
// and back, with nothing synced. The ratios of each run to its floor are printed, and
// the peak memory of each child process.
//
//   rename_bench [FILES]   (10,000 by default)

#include "Mp3Builder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const QByteArray g_cliPath = QUORVEL_CLI_PATH;

QString oldName(int i) {
    return QStringLiteral("%1.mp3").arg(i, 6, 10, QLatin1Char('0'));
}
QString newName(int i) {
    return QStringLiteral("Title %1.mp3").arg(i, 6, 10, QLatin1Char('0'));
}

bool makeFiles(const QString& folder, int count) {
    const QByteArray audio = mp3::frames(4);
    for (int i = 0; i < count; ++i) {
        const QByteArray bytes =
            mp3::Id3v2Tag()
                .text("TIT2", QStringLiteral("Title %1").arg(i, 6, 10, QLatin1Char('0')))
                .padding(256)
                .bytes() +
            audio;
        QFile file(folder + QLatin1Char('/') + oldName(i));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

// Seconds of plain renames of every pair, forth (old to new name) or back; -1 on a failure.
double renameLoop(const QString& folder, int count, bool back) {
    std::vector<std::pair<QByteArray, QByteArray>> pairs;
    for (int i = 0; i < count; ++i) {
        const QByteArray from = QFile::encodeName(folder + QLatin1Char('/') + oldName(i));
        const QByteArray to = QFile::encodeName(folder + QLatin1Char('/') + newName(i));
        pairs.emplace_back(back ? to : from, back ? from : to);
    }
    QElapsedTimer timer;
    timer.start();
    for (const auto& [from, to] : pairs)
        if (::rename(from.constData(), to.constData()) != 0)
            return -1;
    return timer.nsecsElapsed() / 1e9;
}

struct ChildRun {
    double seconds = -1;
    double peakMegabytes = 0;
};

// Runs quorvel-cli with the arguments in a private home, so that nothing of the user's
// is read or written; seconds -1 when it failed.
ChildRun runCli(const QStringList& arguments, const QString& home) {
    ChildRun run;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    process.setProcessEnvironment(env);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(QString::fromLocal8Bit(g_cliPath), arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return run;
    run.seconds = timer.nsecsElapsed() / 1e9;
    // Reaped by QProcess: the children's peak covers every child so far, and each run is
    // the largest yet or close to it.
    struct rusage usage {};
    if (::getrusage(RUSAGE_CHILDREN, &usage) == 0)
        run.peakMegabytes = usage.ru_maxrss / 1024.0;
    return run;
}

} // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;
    QTemporaryDir ours, plain, home;
    const QString journal = home.path() + QStringLiteral("/journal");
    if (count <= 0 || !makeFiles(ours.path(), count) || !makeFiles(plain.path(), count)) {
        std::fprintf(stderr, "rename_bench: cannot create the test files\n");
        return 1;
    }
    ::sync();
    const double floorForth = renameLoop(plain.path(), count, false);
    const double floorBack = renameLoop(plain.path(), count, true);
    ::sync();
    const ChildRun renamed =
        runCli({QStringLiteral("rename"), QStringLiteral("--v2"), QStringLiteral("--format"),
                QStringLiteral("<Title>"), QStringLiteral("--journal"), journal, ours.path()},
               home.path());
    ::sync();
    const ChildRun undone =
        runCli({QStringLiteral("undo"), QStringLiteral("--journal"), journal}, home.path());
    if (floorForth <= 0 || floorBack <= 0 || renamed.seconds < 0 || undone.seconds < 0 ||
        !QFile::exists(ours.path() + QLatin1Char('/') + oldName(count - 1))) {
        std::fprintf(stderr, "rename_bench: a run failed\n");
        return 1;
    }
    std::printf("%d files\n", count);
    std::printf("plain rename() loop, forth:            %8.3f s\n", floorForth);
    std::printf("plain rename() loop, back:             %8.3f s\n", floorBack);
    std::printf("quorvel-cli rename, journal:           %8.3f s, peak %5.0f MB\n", renamed.seconds,
                renamed.peakMegabytes);
    std::printf("quorvel-cli undo of it:                %8.3f s, peak %5.0f MB\n", undone.seconds,
                undone.peakMegabytes);
    std::printf("ratio rename / loop:                   %8.2f\n", renamed.seconds / floorForth);
    std::printf("ratio undo / loop:                     %8.2f\n", undone.seconds / floorBack);
    return 0;
}
