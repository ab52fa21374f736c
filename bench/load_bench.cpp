// Measures loading a folder against a floor that only opens each file and reads its head
// and tail, both in this run with a warm cache:
//   load_bench [COUNT]        generates COUNT files (default 10000) in a temporary folder
//   load_bench --folder DIR   measures an existing folder
#include "Corpus.h"
#include "core/tags/FolderLoader.h"
#include "core/tags/FolderScan.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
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
qsizetype loadPass(const QString& folder, TrackStore& store) {
    LoadOptions options;
    options.recurse = true;
    return loadTracks(store, folder, options).filesLoaded;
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
        loadPass(folder, warm);
    }

    // Alternating rounds, each figure the best of its rounds, so that a burst of other
    // work on the machine does not decide the ratio.
    double floorTime = 1e30;
    double loadTime = 1e30;
    qsizetype loaded = 0;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        floorPass(paths);
        floorTime = std::min(floorTime, seconds(timer));
        TrackStore store;
        timer.restart();
        loaded = loadPass(folder, store);
        loadTime = std::min(loadTime, seconds(timer));
    }

    const size_t perFile = sizeof(Id3v1Record) + sizeof(Id3v2Record) + sizeof(FileRecord) +
                           sizeof(MpegRecord) + sizeof(ErrorStatus) + 2 * sizeof(qsizetype);
    std::printf("files: %zu (loaded %lld)\n", paths.size(), qlonglong(loaded));
    std::printf("floor:  %.3f s, %.0f files/s\n", floorTime, double(paths.size()) / floorTime);
    std::printf("loader: %.3f s, %.0f files/s\n", loadTime, double(loaded) / loadTime);
    std::printf("ratio loader/floor: %.2f (goal <= 2)\n", loadTime / floorTime);
    std::printf("record memory per file beyond the texts: %zu bytes (goal < 1024)\n", perFile);
    return 0;
}
