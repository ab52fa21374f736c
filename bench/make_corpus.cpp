// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a folder of generated MP3 files for trying the program on a large collection:
//   make_corpus FOLDER [COUNT] [SEED] [--sparse]
// --sparse leaves the audio past the first 40 KiB and before the last 4 KiB a hole.
#include "Corpus.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    const bool sparse = args.removeAll(QStringLiteral("--sparse")) > 0;
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: make_corpus FOLDER [COUNT] [SEED] [--sparse]\n");
        return 2;
    }
    const int count = args.size() > 2 ? args[2].toInt() : 10000;
    const unsigned seed = args.size() > 3 ? args[3].toUInt() : 1;
    const corpus::Stats stats = sparse ? corpus::generateSparse(args[1], count, seed)
                                       : corpus::generate(args[1], count, seed);
    std::printf("%d files, %lld bytes in %s\n", stats.files, qlonglong(stats.bytes),
                qPrintable(args[1]));
    return stats.files == count ? 0 : 1;
}
