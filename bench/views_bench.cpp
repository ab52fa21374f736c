// SPDX-License-Identifier: GPL-3.0-or-later
// Times the two list models over 100,000 generated records: sorting by each column (a
// header click), answering data() for a screenful of rows, as a repaint does, and the
// filter over the rows (a word, a column term, a range, a regular expression, and a
// letter typed at the end of a word, which filters only the rows shown before), with the
// folded texts the window keeps for plain words and without them, as the command line
// filters; and the folder tree of the load with a folder chosen in it.

#include "core/filter/FolderTree.h"
#include "core/filter/TrackFilter.h"
#include "core/tags/ListColumns.h"
#include "gui/lists/TrackListModel.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <random>

namespace {

// Runs every section on one generated store and prints plain text tables. The sorting part
// reorders the store's rows as it goes, so main() puts both lists back in file name order before
// the filters are timed. Filter runs work on a copy of the store whose row order is replaced by
// the rows to search, which is how a narrowed list is timed with the same records and the same
// text index. Short timings are taken five times and reported as the median.
constexpr int kFiles = 100000;
constexpr int kScreenRows = 40;

// For numbers that are not negative. It works from the right so that the positions still to come
// do not shift: 1234567 becomes 1234,567 and then 1,234,567. Stopping above 0 avoids a comma in
// front of 123.
QString withCommas(qint64 n) {
    QString text = QString::number(n);
    for (qsizetype i = text.size() - 3; i > 0; i -= 3)
        text.insert(i, QLatin1Char(','));
    return text;
}

void fill(TrackStore& store) {
    // The fixed seed keeps the data the same from run to run. Adding, removing or moving a pick()
    // call changes every record after it, and timings can then no longer be compared with earlier
    // ones.
    std::mt19937 random(12345);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    // benchFilter() searches for some of these words, so changing the list also changes how many
    // rows its filters find.
    const QStringList words = {"Blue",  "Night", "River", "Stone", "Light", "Fire",
                               "Dream", "Heart", "Road",  "Rain",  "Gold",  "Echo"};
    auto phrase = [&] {
        return words[pick(words.size())] + QLatin1Char(' ') + words[pick(words.size())];
    };
    store.clear();
    for (int i = 0; i < kFiles; ++i) {
        const QString artist = phrase();
        const QString title = phrase();
        // 144 artists with 34 folders each: about 5,000 folders.
        const QString folder = QStringLiteral("/music/%1/%2").arg(artist).arg(pick(34));
        // The running number keeps names unique where artist and title repeat.
        const QString name = QStringLiteral("%1 - %2 %3.mp3").arg(artist, title).arg(i);
        Id3v1Record v1{title,
                       artist,
                       phrase(),
                       QString::number(1960 + pick(60)),
                       QString(),
                       QString::number(pick(20)),
                       QStringLiteral("Rock"),
                       pick(10) == 0 ? 1 : 0};
        Id3v2Record v2{title,
                       artist,
                       phrase(),
                       QString::number(1960 + pick(60)),
                       phrase(),
                       QStringLiteral("%1/12").arg(pick(12) + 1),
                       QStringLiteral("Rock"),
                       pick(2),
                       pick(2),
                       pick(10) == 0 ? 1 : 0};
        MpegRecord mpeg;
        mpeg.fileSize = withCommas(1000000 + pick(9000000)) + QStringLiteral(" bytes");
        mpeg.headerPosition = QString::number(pick(4096));
        mpeg.length = QStringLiteral("%1 seconds").arg(60 + pick(400));
        mpeg.mpegVersion = QStringLiteral("MPEG 1 Layer 3");
        mpeg.bitrate = QStringLiteral("%1 kbps CBR").arg(QList<int>{128, 192, 256, 320}[pick(4)]);
        mpeg.frequency = QStringLiteral("44100 Hz");
        mpeg.mode = QStringLiteral("Joint Stereo");
        mpeg.frames = QString::number(2000 + pick(20000));
        mpeg.crc = mpeg.copyright = mpeg.original = QStringLiteral("No");
        mpeg.emphasis = QStringLiteral("None");
        store.appendFile({name, folder + QLatin1Char('/') + name}, v1, v2, mpeg);
    }
    store.linkRecords();
}

// Reads nanoseconds because many steps here take less than a millisecond. The timer keeps running,
// so callers restart it for the next step.
double millis(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

void bench(TrackStore& store, TrackList list, const char* label) {
    TrackListModel model(store, list);
    std::printf("%s list, %d files\n", label, kFiles);
    std::printf("  %-16s %12s %12s\n", "column", "sort ms", "resort ms");
    for (int column = 0; column < model.columnCount(); ++column) {
        // Not timed: it gives every column the same starting order, so the first sort of one
        // column does not profit from the column before it.
        sortRows(store, list, kColFileName, true);
        QElapsedTimer timer;
        timer.start();
        model.sortBy(column, true);
        const double first = millis(timer);
        timer.restart();
        // Starts from rows already ordered by this column, with the direction flag flipped, like a
        // second click on the same header.
        model.sortBy(column, false);
        const double again = millis(timer);
        std::printf("  %-16s %12.1f %12.1f\n", qPrintable(columnTitle(list, column)), first, again);
    }
    // A screenful from the middle of the list: every cell's text and colours.
    QElapsedTimer timer;
    timer.start();
    // Adding up the lengths makes use of every text returned, and the total per screen shows that
    // the cells were not empty.
    qsizetype chars = 0;
    const int rounds = 100;
    for (int round = 0; round < rounds; ++round) {
        // Rows 50,000 to 50,039; the time and the characters are divided by the 100 rounds below.
        for (int row = kFiles / 2; row < kFiles / 2 + kScreenRows; ++row) {
            for (int column = 0; column < model.columnCount(); ++column) {
                const QModelIndex index = model.index(row, column);
                chars += model.data(index, Qt::DisplayRole).toString().size();
                model.data(index, Qt::BackgroundRole);
                model.data(index, Qt::ForegroundRole);
            }
        }
    }
    std::printf("  data() for %d rows x %d columns: %.3f ms per screen (%lld chars)\n\n",
                kScreenRows, model.columnCount(), millis(timer) / rounds,
                static_cast<long long>(chars / rounds));
}

// The median of five runs of the filter over the given rows of the list.
double filterMillis(TrackStore& store, TrackList list, const QString& text,
                    const CheckedArray<qsizetype>& rows, qsizetype* shown,
                    const FilterTextIndex* index) {
    const TrackFilter filter = TrackFilter::parse(text);
    // An invalid filter prints its error and returns 0 without touching *shown, so the caller must
    // have set that beforehand.
    if (!filter.isValid()) {
        std::printf("  %s: %s\n", qPrintable(text), qPrintable(filter.errorText()));
        return 0;
    }
    // The copy is made before any timer starts, and replacing its row order leaves the caller's
    // list as it was. The rows are element numbers, not positions in the list.
    TrackStore copy = store;
    copy.rowOrder(list) = rows;
    QList<double> times;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        *shown = filter.shownRows(copy, list, nullptr, index).size();
        times.append(millis(timer));
    }
    std::sort(times.begin(), times.end());
    // The middle of five sorted times, so that one or two slow runs do not move the result.
    return times[2];
}

void benchFilter(TrackStore& store, TrackList list, const char* label,
                 const FilterTextIndex& index) {
    std::printf("%s list, %d files: filtering (median of 5 runs)\n", label, kFiles);
    std::printf("  %-34s %10s %10s %10s\n", "filter", "ms", "no index", "shown");
    const CheckedArray<qsizetype> all = store.rowOrder(list);
    // Years run from 1960 to 2019 and bitrates take four values, so the 1970s cover about a sixth
    // of the records and 256 kbps or more about half. No generated title begins with "the", which
    // makes that expression a search without a match.
    for (const char* text : {"river", "artist:river", "year:1970..1979", "bitrate:>=256",
                             "title:/^blue (night|fire)$/", "title:/^the .*s$/",
                             "-has:v1 | missing:comment", "stone heart year:<1990"}) {
        qsizetype shown = 0;
        const double plain =
            filterMillis(store, list, QString::fromUtf8(text), all, &shown, nullptr);
        // Runs second and overwrites shown, so the printed count is that of the run with the
        // index.
        const double ms = filterMillis(store, list, QString::fromUtf8(text), all, &shown, &index);
        std::printf("  %-34s %10.1f %10.1f %10lld\n", text, ms, plain,
                    static_cast<long long>(shown));
    }
    // A key typed at the end of a word: "rive" became "river"; only the rows "rive" shows
    // are filtered again, as the window does.
    const TrackFilter before = TrackFilter::parse(QStringLiteral("rive"));
    CheckedArray<qsizetype> narrowed;
    // shownRows() gives positions in the list, while filterMillis() takes elements, so each row is
    // translated first.
    for (qsizetype row : before.shownRows(store, list))
        narrowed.append(store.elementAtRow(list, row));
    qsizetype shown = 0;
    const double ms = filterMillis(store, list, QStringLiteral("river"), narrowed, &shown, &index);
    std::printf("  %-34s %10.1f %10lld  (over the %lld rows of \"rive\")\n", "rive -> river", ms,
                static_cast<long long>(shown), static_cast<long long>(narrowed.size()));
    // Narrowing is valid because any text with "hearts" also has "heart". No generated text
    // contains "hearts", so this times a key press that leaves nothing to show.
    CheckedArray<qsizetype> stoneHeart;
    for (qsizetype row : TrackFilter::parse(QStringLiteral("stone heart")).shownRows(store, list))
        stoneHeart.append(store.elementAtRow(list, row));
    const double letterMs =
        filterMillis(store, list, QStringLiteral("stone hearts"), stoneHeart, &shown, &index);
    std::printf("  %-34s %10.1f %10lld  (over the %lld rows of \"stone heart\")\n\n",
                "stone heart -> stone hearts", letterMs, static_cast<long long>(shown),
                static_cast<long long>(stoneHeart.size()));
}

// The machine's load, as /proc/loadavg gives it (1, 5 and 15 minutes).
QString loadAverage() {
    // Linux only; where the file cannot be opened the report says "unknown".
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    // Sections 0 to 2, both included: "0.42 0.31 0.25 2/512 9876" becomes "0.42 0.31 0.25".
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

// A load of 100,000 files in 5,000 folders: the tree built once, and the rows of a folder
// chosen in it, alone and with its subfolders.
void benchFolders(const TrackStore& generated) {
    TrackStore store = generated;
    std::printf("folder tree, %d files\n", kFiles);
    QList<double> builds;
    FolderTree tree;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        // From the second run on, the time includes releasing the tree of the run before.
        tree = FolderTree(store, store.rowOrder(TrackList::Id3v1));
        builds.append(millis(timer));
    }
    std::sort(builds.begin(), builds.end());
    std::printf("  %d folders, built in %.1f ms (median of 5)\n", tree.count(), builds[2]);
    // The first child of folder 0, or folder 0 itself when it has none.
    const int artist = tree.folder(0).children.value(0, 0);
    for (bool withSubfolders : {false, true}) {
        QList<double> times;
        qsizetype shown = 0;
        for (int run = 0; run < 5; ++run) {
            QElapsedTimer timer;
            timer.start();
            const std::vector<bool> flags = tree.shownElements(artist, withSubfolders);
            times.append(millis(timer));
            // Counted after the time is taken, so only building the flags is measured.
            shown = std::count(flags.begin(), flags.end(), true);
        }
        std::sort(times.begin(), times.end());
        std::printf("  choosing %s%s: %.2f ms, %lld files\n", qPrintable(tree.folder(artist).name),
                    withSubfolders ? " with its subfolders" : "", times[2],
                    static_cast<long long>(shown));
    }
    std::printf("\n");
}

} // namespace

int main() {
    TrackStore store;
    QElapsedTimer timer;
    timer.start();
    fill(store);
    std::printf("generated %d records in %.0f ms\n\n", kFiles, millis(timer));
    bench(store, TrackList::Id3v1, "ID3v1.1");
    bench(store, TrackList::Id3v2, "ID3v2.x");
    // The last column sorted in bench() still decides the row order of each list; this gives the
    // filters and the folder tree a known one.
    sortRows(store, TrackList::Id3v1, kColFileName, true);
    sortRows(store, TrackList::Id3v2, kColFileName, true);
    // Printed here and again at the end, so that a reader can tell whether other work on the
    // machine may have disturbed the timings.
    std::printf("%d cores; load average %s\n", QThread::idealThreadCount(),
                qPrintable(loadAverage()));
    QList<double> builds;
    FilterTextIndex index;
    for (int run = 0; run < 5; ++run) {
        timer.restart();
        // Built once per run from the whole store; the last one built serves both lists below.
        index = FilterTextIndex(store);
        builds.append(millis(timer));
    }
    std::sort(builds.begin(), builds.end());
    std::printf("folded texts of %d files: built in %.1f ms (median of 5), %.0f bytes per file\n\n",
                kFiles, builds[2], double(index.bytes()) / kFiles);
    benchFilter(store, TrackList::Id3v1, "ID3v1.1", index);
    benchFilter(store, TrackList::Id3v2, "ID3v2.x", index);
    benchFolders(store);
    std::printf("load average at the end %s\n", qPrintable(loadAverage()));
    return 0;
}
