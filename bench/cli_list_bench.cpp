// SPDX-License-Identifier: GPL-3.0-or-later
// Measures `quorvel-cli list -r --json` against the text listing `quorvel-cli list -r` of the
// same generated folder, in this run with a warm cache: the two listings alternate, the
// output goes to /dev/null, and the medians and their ratio are printed.
//   cli_list_bench [COUNT [ROUNDS]]   COUNT generated files (default 10000), ROUNDS runs of
//                                     each listing (default 7)
//   cli_list_bench --folder DIR [ROUNDS]
#include "BenchFigures.h"
#include "BenchHome.h"
#include "Corpus.h"
#include "cli/CliCommand.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// One listing in this process; its seconds, or a negative number when it failed.
double timedListing(const QStringList& arguments) {
    FILE* out = std::fopen("/dev/null", "w");
    FILE* err = std::fopen("/dev/null", "w");
    QElapsedTimer timer;
    timer.start();
    const int code = runCli(arguments, out, err);
    std::fflush(out);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    std::fclose(out);
    std::fclose(err);
    return code == kExitOk ? seconds : -1.0;
}

} // namespace

int main(int argc, char** argv) {
    // The listings read settings: the run's own, never the user's.
    const QTemporaryDir home;
    if (!useHomeOfItsOwn(home))
        return 1;
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTemporaryDir temp;
    QString folder;
    int rounds = 7;
    if (args.value(0) == QLatin1String("--folder")) {
        folder = args.value(1);
        rounds = args.value(2, QStringLiteral("7")).toInt();
    } else {
        const int count = args.value(0, QStringLiteral("10000")).toInt();
        rounds = args.value(1, QStringLiteral("7")).toInt();
        folder = temp.path();
        QElapsedTimer timer;
        timer.start();
        const corpus::Stats stats = corpus::generate(folder, count);
        std::printf("generated %d files (%.1f MB) in %.1f s\n", stats.files,
                    double(stats.bytes) / 1e6, double(timer.elapsed()) / 1e3);
    }
    if (folder.isEmpty() || rounds < 1) {
        std::fprintf(stderr, "usage: cli_list_bench [COUNT [ROUNDS]] | --folder DIR [ROUNDS]\n");
        return 2;
    }
    const QStringList text{QStringLiteral("list"), QStringLiteral("-r"), folder};
    const QStringList json = text + QStringList{QStringLiteral("--json")};
    if (timedListing(text) < 0 || timedListing(json) < 0) { // warms the cache
        std::fprintf(stderr, "cli_list_bench: a listing failed\n");
        return 1;
    }
    std::vector<double> textTimes;
    std::vector<double> jsonTimes;
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        // Alternating which goes first evens out what the machine does meanwhile.
        const bool jsonFirst = round % 2 == 1;
        const double first = timedListing(jsonFirst ? json : text);
        const double second = timedListing(jsonFirst ? text : json);
        const double textTime = jsonFirst ? second : first;
        const double jsonTime = jsonFirst ? first : second;
        textTimes.push_back(textTime);
        jsonTimes.push_back(jsonTime);
        ratios.push_back(jsonTime / textTime);
    }
    std::printf("rounds: %d\n", rounds);
    std::printf("list -r:        median %.3f s (%.3f to %.3f)\n", median(textTimes),
                *std::min_element(textTimes.begin(), textTimes.end()),
                *std::max_element(textTimes.begin(), textTimes.end()));
    std::printf("list -r --json: median %.3f s (%.3f to %.3f)\n", median(jsonTimes),
                *std::min_element(jsonTimes.begin(), jsonTimes.end()),
                *std::max_element(jsonTimes.begin(), jsonTimes.end()));
    std::printf("ratio json/text: median of rounds %.2f, of medians %.2f (goal <= 1.2)\n",
                median(ratios), median(jsonTimes) / median(textTimes));
    return 0;
}
