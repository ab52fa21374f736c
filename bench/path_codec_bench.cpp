// SPDX-License-Identifier: GPL-3.0-or-later
// Compares the path codec with Qt's own name conversion on the names a large folder
// holds: plain ASCII names and names with accents, decoded and encoded once each as a
// load does. Prints nanoseconds per name for both.
//   path_codec_bench [COUNT]   COUNT names of each kind (default 100000)
#include "core/io/PathCodec.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRounds = 7;

std::vector<QByteArray> names(int count, bool accents) {
    std::vector<QByteArray> out;
    out.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const QString name =
            QStringLiteral("/home/user/Music/Artist %1/%2 - %3 Title of the Song %4.mp3")
                .arg(i % 97)
                .arg(i % 20, 2, 10, QLatin1Char('0'))
                .arg(accents ? QStringLiteral("Björk Café") : QStringLiteral("Bjork Cafe"))
                .arg(i);
        out.push_back(name.toUtf8());
    }
    return out;
}

template <typename Decode, typename Encode>
double nanosPerName(const std::vector<QByteArray>& paths, Decode decode, Encode encode) {
    double best = 1e30;
    qsizetype sink = 0;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (const QByteArray& path : paths) {
            const QString text = decode(path);
            sink += encode(text).size();
        }
        best = std::min(best, double(timer.nsecsElapsed()) / double(paths.size()));
    }
    return sink < 0 ? 0 : best;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int count = args.size() > 1 ? args[1].toInt() : 100000;
    for (const bool accents : {false, true}) {
        const std::vector<QByteArray> paths = names(count, accents);
        const double qt = nanosPerName(
            paths, [](const QByteArray& b) { return QFile::decodeName(b); },
            [](const QString& s) { return QFile::encodeName(s); });
        const double codec = nanosPerName(
            paths, [](const QByteArray& b) { return decodePath(b); },
            [](const QString& s) { return encodePath(s); });
        std::printf("%s names: Qt %.0f ns/name, path codec %.0f ns/name\n",
                    accents ? "accented" : "ASCII", qt, codec);
    }
    return 0;
}
