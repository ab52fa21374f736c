// SPDX-License-Identifier: GPL-3.0-or-later
// Measures loading a folder against a floor that only opens each file and reads its head
// and tail on one thread, all in this run with a warm cache: the loader reading with its
// default reads in flight, the loader reading on the loading thread alone, and
// `quorvel-cli list -r` printing the folder (output thrown away) with its peak memory;
// where this process may use four CPUs or more, the listing also on two and on four of
// them. Then slow storage: 2,000 files each read after a fixed delay, one read at a time
// against the default reads in flight.
//   load_bench [COUNT ...]         generates COUNT files for each size (default 10000 100000),
//                                  the audio between their head and tail left as a hole
//   load_bench --folder DIR        measures an existing folder
//   load_bench --through DIR       slow storage: lists DIR (a mount of bench/slowfs, for
//                                  example) with one read at a time and with the default
//   load_bench --delay-ms MS       the delay of the injected slow reads (default 5)
//   load_bench --cli PATH ...      times another build's quorvel-cli (a build before a change)
#include "BenchFigures.h"
#include "BenchHome.h"
#include "Corpus.h"
#include "LoadFloor.h"
#include "core/tags/FolderLoader.h"
#include "core/tags/FolderScan.h"
#include "core/tags/ReadOneFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRounds = 5;
QByteArray g_cliPath = QUORVEL_CLI_PATH;

using loadfloor::floorPass;
using loadfloor::mp3Paths;

// Fills the store as the window's load does; the store outlives the timing, as the
// window keeps it.
qsizetype loadPass(const QString& folder, int readerThreads, TrackFileReader reader = {}) {
    TrackStore store;
    LoadOptions options;
    options.recurse = true;
    options.readerThreads = readerThreads;
    options.reader = std::move(reader);
    return loadTracks(store, folder, options).filesLoaded;
}

// The CPUs this process may run on.
std::vector<int> allowedCpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cpus;
    if (::sched_getaffinity(0, sizeof set, &set) == 0) {
        for (int c = 0; c < CPU_SETSIZE; ++c) {
            if (CPU_ISSET(c, &set))
                cpus.push_back(c);
        }
    }
    return cpus;
}

struct Run {
    double seconds = 0;
    long peakKb = 0; // the child's peak resident memory
    bool ok = false;
};

// Starts the command line's runs from a small process forked before this one grows: a
// child's peak memory counts the memory of the process it was forked from, so children of
// this process would report its own.
class Spawner {
public:
    void start() {
        int toHelper[2], fromHelper[2];
        if (::pipe(toHelper) != 0 || ::pipe(fromHelper) != 0)
            return;
        if (::fork() == 0) {
            ::close(toHelper[1]);
            ::close(fromHelper[0]);
            serve(toHelper[0], fromHelper[1]);
            ::_exit(0);
        }
        ::close(toHelper[0]);
        ::close(fromHelper[1]);
        m_to = toHelper[1];
        m_from = fromHelper[0];
    }

    // Runs the program with these arguments (output to /dev/null), on the first `cpus` CPUs
    // of this process when cpus > 0.
    Run run(const std::vector<std::string>& argv, int cpus) {
        std::string request = std::to_string(cpus);
        for (const std::string& a : argv)
            request += '\t' + a;
        request += '\n';
        Run result;
        if (::write(m_to, request.data(), request.size()) != ssize_t(request.size()))
            return result;
        std::string answer;
        char c = 0;
        while (::read(m_from, &c, 1) == 1 && c != '\n')
            answer += c;
        int ok = 0;
        std::sscanf(answer.c_str(), "%lf %ld %d", &result.seconds, &result.peakKb, &ok);
        result.ok = ok != 0;
        return result;
    }

private:
    static void serve(int in, int out) {
        const std::vector<int> allowed = allowedCpus();
        std::string line;
        char c = 0;
        while (::read(in, &c, 1) == 1) {
            if (c != '\n') {
                line += c;
                continue;
            }
            std::vector<std::string> fields;
            size_t from = 0;
            for (size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
                fields.push_back(line.substr(from, tab - from));
            fields.push_back(line.substr(from));
            line.clear();
            const int cpus = std::atoi(fields[0].c_str());
            std::vector<char*> argv;
            for (size_t i = 1; i < fields.size(); ++i)
                argv.push_back(fields[i].data());
            argv.push_back(nullptr);
            timespec begin{}, end{};
            ::clock_gettime(CLOCK_MONOTONIC, &begin);
            const pid_t pid = ::fork();
            if (pid == 0) {
                if (cpus > 0) {
                    cpu_set_t set;
                    CPU_ZERO(&set);
                    for (int i = 0; i < cpus && i < int(allowed.size()); ++i)
                        CPU_SET(allowed[size_t(i)], &set);
                    ::sched_setaffinity(0, sizeof set, &set);
                }
                const int null = ::open("/dev/null", O_WRONLY);
                ::dup2(null, 1);
                ::execv(argv[0], argv.data());
                ::_exit(127);
            }
            int status = 0;
            struct rusage usage {};
            const bool waited = pid > 0 && ::wait4(pid, &status, 0, &usage) == pid;
            ::clock_gettime(CLOCK_MONOTONIC, &end);
            const double took =
                double(end.tv_sec - begin.tv_sec) + double(end.tv_nsec - begin.tv_nsec) / 1e9;
            const int ok = waited && WIFEXITED(status) && WEXITSTATUS(status) == 0;
            char answer[96];
            const int n = std::snprintf(answer, sizeof answer, "%.6f %ld %d\n", took,
                                        waited ? usage.ru_maxrss : 0L, ok);
            if (::write(out, answer, size_t(n)) != n)
                return;
        }
    }

    int m_to = -1;
    int m_from = -1;
};

Spawner g_spawner;

Run runCli(const QStringList& args, int cpus = 0) {
    std::vector<std::string> argv{g_cliPath.toStdString()};
    for (const QString& a : args)
        argv.push_back(QFile::encodeName(a).toStdString());
    return g_spawner.run(argv, cpus);
}

QStringList listArgs(const QString& folder) {
    return {QStringLiteral("list"), QStringLiteral("-r"), folder};
}

int measureFolder(const QString& folder) {
    const std::vector<QByteArray> paths = mp3Paths(folder);
    floorPass(paths); // warm the cache for all
    loadPass(folder, 0);
    if (!runCli(listArgs(folder)).ok) {
        std::fprintf(stderr, "load_bench: quorvel-cli list failed\n");
        return 1;
    }
    const int cpus = int(allowedCpus().size());
    const bool scaling = cpus >= 4;

    // Alternating rounds, each figure the median of its rounds, so that a burst of other
    // work on the machine does not decide a ratio.
    std::vector<double> floorTimes, loadTimes, oneThreadTimes, cliTimes, twoCpuTimes, fourCpuTimes;
    long peakKb = 0;
    qsizetype loaded = 0;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        floorPass(paths);
        floorTimes.push_back(seconds(timer));
        timer.restart();
        loaded = loadPass(folder, 0);
        loadTimes.push_back(seconds(timer));
        timer.restart();
        loadPass(folder, 1);
        oneThreadTimes.push_back(seconds(timer));
        const Run cli = runCli(listArgs(folder));
        cliTimes.push_back(cli.seconds);
        peakKb = std::max(peakKb, cli.peakKb);
        if (scaling) {
            twoCpuTimes.push_back(runCli(listArgs(folder), 2).seconds);
            fourCpuTimes.push_back(runCli(listArgs(folder), 4).seconds);
        }
    }
    const double floorTime = median(floorTimes);
    const double loadTime = median(loadTimes);
    const double oneThreadTime = median(oneThreadTimes);
    const double cliTime = median(cliTimes);
    const size_t perFile = sizeof(Id3v1Record) + sizeof(Id3v2Record) + sizeof(FileRecord) +
                           sizeof(MpegRecord) + sizeof(ErrorStatus) + 2 * sizeof(qsizetype);
    std::printf("files: %zu (loaded %lld), %d CPUs, medians of %d rounds\n", paths.size(),
                qlonglong(loaded), cpus, kRounds);
    std::printf("floor:  %.3f s, %.0f files/s\n", floorTime, double(paths.size()) / floorTime);
    std::printf("loader, %d reads in flight: %.3f s, %.0f files/s\n", defaultReadsInFlight(),
                loadTime, double(loaded) / loadTime);
    std::printf("loader, one thread: %.3f s\n", oneThreadTime);
    std::printf("quorvel-cli list -r: %.3f s, peak memory %.1f MB\n", cliTime,
                double(peakKb) / 1024.0);
    std::printf("ratio loader/floor: %.2f\n", loadTime / floorTime);
    std::printf("ratio one-thread loader/floor: %.2f\n", oneThreadTime / floorTime);
    std::printf("ratio list -r/floor: %.2f (goal <= 1.15)\n", cliTime / floorTime);
    std::printf("list -r peak memory: %.1f MB (goal <= 25 MB at 100,000 files)\n",
                double(peakKb) / 1024.0);
    if (scaling) {
        const double two = median(twoCpuTimes);
        const double four = median(fourCpuTimes);
        std::printf("list -r on 2 CPUs: %.3f s, on 4 CPUs: %.3f s, ratio 4/2: %.2f (goal <= 0.8)\n",
                    two, four, four / two);
    }
    std::printf("record memory per file beyond the texts: %zu bytes (goal < 1024)\n", perFile);
    return 0;
}

// Slow storage in this process: every read waits `delayMs` first, as a network share
// answers late; one read at a time against the default reads in flight.
void measureInjectedDelay(int delayMs) {
    QTemporaryDir temp;
    const int count = 2000;
    corpus::generate(temp.path(), count);
    const TrackFileReader slow = [delayMs](const QString& path, const QString& name) {
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        return readOneFile(path, name);
    };
    QElapsedTimer timer;
    timer.start();
    loadPass(temp.path(), 1, slow);
    const double one = seconds(timer);
    timer.restart();
    loadPass(temp.path(), defaultReadsInFlight(), slow);
    const double many = seconds(timer);
    std::printf("slow reads (%d ms injected before each file), %d files: one at a time %.3f s, "
                "%d in flight %.3f s, ratio %.3f (goal <= 0.1)\n",
                delayMs, count, one, defaultReadsInFlight(), many, many / one);
}

// Slow storage through a mount: the command line with one read at a time and with its
// default.
int measureThrough(const QString& folder) {
    const Run one = runCli({QStringLiteral("list"), QStringLiteral("-r"), QStringLiteral("--reads"),
                            QStringLiteral("1"), folder});
    const Run many = runCli(listArgs(folder));
    if (!one.ok || !many.ok) {
        std::fprintf(stderr, "load_bench: quorvel-cli list failed on %s\n", qPrintable(folder));
        return 1;
    }
    std::printf("through %s: list -r --reads 1 %.3f s, list -r (%d in flight) %.3f s, ratio "
                "%.3f (goal <= 0.1)\n",
                qPrintable(folder), one.seconds, defaultReadsInFlight(), many.seconds,
                many.seconds / one.seconds);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // The listings settle and read a journal and settings: the run's own, never the user's.
    const QTemporaryDir home;
    if (!useHomeOfItsOwn(home))
        return 1;
    g_spawner.start();
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    int delayMs = 5;
    if (const qsizetype i = args.indexOf(QStringLiteral("--delay-ms"));
        i >= 0 && i + 1 < args.size()) {
        delayMs = args[i + 1].toInt();
        args.remove(i, 2);
    }
    if (const qsizetype i = args.indexOf(QStringLiteral("--cli")); i >= 0 && i + 1 < args.size()) {
        g_cliPath = QFile::encodeName(args[i + 1]);
        args.remove(i, 2);
    }
    if (args.size() == 2 && args[0] == QLatin1String("--through"))
        return measureThrough(args[1]);
    if (args.size() == 2 && args[0] == QLatin1String("--folder"))
        return measureFolder(args[1]);

    QList<int> counts;
    for (const QString& a : args)
        counts.append(a.toInt());
    if (counts.isEmpty())
        counts = {10000, 100000};
    int failed = 0;
    for (const int count : counts) {
        QTemporaryDir temp;
        QElapsedTimer timer;
        timer.start();
        const corpus::Stats stats = corpus::generateSparse(temp.path(), count);
        std::printf("\ngenerated %d files (%.1f MB, the audio past 40 KiB a hole) in %.1f s\n",
                    stats.files, double(stats.bytes) / 1e6, seconds(timer));
        failed |= measureFolder(temp.path());
    }
    std::printf("\n");
    measureInjectedDelay(delayMs);
    return failed;
}
