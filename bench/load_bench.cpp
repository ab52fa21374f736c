// Measures loading a folder against a floor that only opens each file and reads its head
// and tail on one thread, all in this run with a warm cache: the loader reading on one
// worker per core, the loader reading on the loading thread alone, and `quorvel-cli list -r`
// printing the folder (output thrown away).
//   load_bench [COUNT]        generates COUNT files (default 10000) in a temporary folder
//   load_bench --folder DIR   measures an existing folder
#include "Corpus.h"
#include "core/tags/FolderLoader.h"
#include "core/tags/FolderScan.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

std::vector<QByteArray> mp3Paths(const QString& folder) {
    std::vector<QByteArray> paths;
    FolderWalk(true).run(folder, [&paths](const QString& path, const QString&) {
        paths.push_back(QFile::encodeName(path));
    });
    return paths;
}

// Opens each file, reads its first 64 KiB and last 256 bytes, closes it.
qint64 floorPass(const std::vector<QByteArray>& paths) {
    static char head[64 * 1024];
    static char tail[256];
    qint64 bytes = 0;
    for (const QByteArray& path : paths) {
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        const off_t size = ::lseek(fd, 0, SEEK_END);
        bytes += ::pread(fd, head, sizeof head, 0);
        if (size > off_t(sizeof tail))
            bytes += ::pread(fd, tail, sizeof tail, size - off_t(sizeof tail));
        ::close(fd);
    }
    return bytes;
}

// Fills the store as the window's load does; the store outlives the timing, as the
// window keeps it.
qsizetype loadPass(const QString& folder, TrackStore& store, int readerThreads) {
    LoadOptions options;
    options.recurse = true;
    options.readerThreads = readerThreads;
    return loadTracks(store, folder, options).filesLoaded;
}

bool cliPass(const QString& folder) {
    QProcess cli;
    cli.setStandardOutputFile(QProcess::nullDevice());
    cli.start(QStringLiteral(QUORVEL_CLI_PATH),
              {QStringLiteral("list"), QStringLiteral("-r"), folder});
    return cli.waitForFinished(-1) && cli.exitStatus() == QProcess::NormalExit &&
           cli.exitCode() == 0;
}

constexpr int kRounds = 5;

double seconds(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTemporaryDir temp;
    QString folder;
    if (args.size() > 2 && args[1] == QLatin1String("--folder")) {
        folder = args[2];
    } else {
        const int count = args.size() > 1 ? args[1].toInt() : 10000;
        folder = temp.path();
        QElapsedTimer timer;
        timer.start();
        const corpus::Stats stats = corpus::generate(folder, count);
        std::printf("generated %d files (%.1f MB) in %.1f s\n", stats.files,
                    double(stats.bytes) / 1e6, seconds(timer));
    }

    const std::vector<QByteArray> paths = mp3Paths(folder);
    floorPass(paths); // warm the cache for both
    {
        TrackStore warm;
        loadPass(folder, warm, 0);
    }
    if (!cliPass(folder)) {
        std::fprintf(stderr, "load_bench: quorvel-cli list failed\n");
        return 1;
    }

    // Alternating rounds, each figure the best of its rounds, so that a burst of other
    // work on the machine does not decide the ratio.
    double floorTime = 1e30;
    double loadTime = 1e30;
    double oneThreadTime = 1e30;
    double cliTime = 1e30;
    qsizetype loaded = 0;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        floorPass(paths);
        floorTime = std::min(floorTime, seconds(timer));
        {
            TrackStore store;
            timer.restart();
            loaded = loadPass(folder, store, 0);
            loadTime = std::min(loadTime, seconds(timer));
        }
        {
            TrackStore store;
            timer.restart();
            loadPass(folder, store, 1);
            oneThreadTime = std::min(oneThreadTime, seconds(timer));
        }
        timer.restart();
        cliPass(folder);
        cliTime = std::min(cliTime, seconds(timer));
    }

    const size_t perFile = sizeof(Id3v1Record) + sizeof(Id3v2Record) + sizeof(FileRecord) +
                           sizeof(MpegRecord) + sizeof(ErrorStatus) + 2 * sizeof(qsizetype);
    std::printf("files: %zu (loaded %lld)\n", paths.size(), qlonglong(loaded));
    std::printf("floor:  %.3f s, %.0f files/s\n", floorTime, double(paths.size()) / floorTime);
    std::printf("loader, %d reading threads: %.3f s, %.0f files/s\n", QThread::idealThreadCount(),
                loadTime, double(loaded) / loadTime);
    std::printf("loader, one thread: %.3f s\n", oneThreadTime);
    std::printf("quorvel-cli list -r: %.3f s\n", cliTime);
    std::printf("ratio loader/floor: %.2f (goal <= 1.0)\n", loadTime / floorTime);
    std::printf("ratio one-thread loader/floor: %.2f (goal <= 1.5)\n", oneThreadTime / floorTime);
    std::printf("ratio list -r/floor: %.2f (goal <= 1.3)\n", cliTime / floorTime);
    std::printf("record memory per file beyond the texts: %zu bytes (goal < 1024)\n", perFile);
    return 0;
}
