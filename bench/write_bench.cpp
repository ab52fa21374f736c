// Writes one ID3v2 field to 1,000 files twice: once where the tag's padding has room
// for it (written in place), once where the tag must grow (the file is rewritten beside
// itself and renamed over). Prints files per second for each.

#include "Mp3Builder.h"
#include "core/batch/TagOperations.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int kFiles = 1000;

QStringList makeFiles(const QString& folder, int padding) {
    // A v2.3 tag with a TIT2 frame and `padding` zero bytes, then 100 frames of MPEG-1
    // Layer III, 128 kbps, 44.1 kHz: about 41 kB of audio.
    const QByteArray bytes =
        mp3::Id3v2Tag().text("TIT2", QStringLiteral("Original Title")).padding(padding).bytes() +
        mp3::frames(100);
    QStringList paths;
    for (int i = 0; i < kFiles; ++i) {
        const QString path =
            QStringLiteral("%1/%2.mp3").arg(folder).arg(i, 4, 10, QLatin1Char('0'));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        paths.append(path);
    }
    return paths;
}

double filesPerSecond(const QStringList& paths, const QString& comment) {
    FieldWriteInput input{TagSide::Id3v2, PageFieldSet().set(PageField::Comment), {}};
    input.values[PageField::Comment] = comment;
    QElapsedTimer timer;
    timer.start();
    for (const QString& path : paths)
        writeFileFields(path, input);
    return paths.size() * 1000.0 / qMax<qint64>(1, timer.elapsed());
}

} // namespace

int main() {
    QTemporaryDir roomy, tight;
    const QStringList inPlace = makeFiles(roomy.path(), 4096);
    const QStringList growing = makeFiles(tight.path(), 0);
    if (inPlace.size() != kFiles || growing.size() != kFiles) {
        std::fprintf(stderr, "write_bench: cannot create the test files\n");
        return 1;
    }
    const QString comment = QStringLiteral("A comment that the tag has to hold");
    const double fast = filesPerSecond(inPlace, comment);
    const double slow = filesPerSecond(growing, comment);
    std::printf("write one field, tag padding to spare: %8.0f files/s\n", fast);
    std::printf("write one field, tag must grow:        %8.0f files/s\n", slow);
    std::printf("ratio in place / grown:                %8.2f\n", fast / slow);
    return 0;
}
