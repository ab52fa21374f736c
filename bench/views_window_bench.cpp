// SPDX-License-Identifier: GPL-3.0-or-later
// Times the window (offscreen) over a large folder, all in one run with a warm cache: its
// load against the floor (one thread opening each file and reading its head and tail),
// rounds alternating, and the memory the loaded files hold (resident memory after the load
// less that of the empty window, per file); then Select All, and the first and second sort
// of a column with every row selected and with every third row selected.
//   views_window_bench [COUNT]       generates COUNT files (default 100000), the audio
//                                    between their head and tail left as a hole
//   views_window_bench --folder DIR  measures an existing folder
//   views_window_bench --rounds N    load N times (default 3)
//   views_window_bench --load-only   stops after the loads
//   views_window_bench --dump FILE   with either: writes every cell text of both lists, as
//                                    the window shows them after the load, to FILE
// The window runs with a home, settings file and journal of its own in a temporary folder.
#include "BenchFigures.h"
#include "BenchHome.h"
#include "Corpus.h"
#include "LoadFloor.h"
#include "core/tags/ColumnIds.h"
#include "gui/app/MainWindow.h"
#include "gui/commands/FolderCommands.h"
#include "gui/lists/TrackListModel.h"
#include "gui/lists/TrackListView.h"
#include "gui/lists/TrackTableView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QItemSelectionModel>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

qint64 residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * ::sysconf(_SC_PAGESIZE) : 0;
}

double megabytes(qint64 bytes) {
    return double(bytes) / (1024.0 * 1024.0);
}

// Loads the folder into the window and waits for the lists to show it.
double loadInto(MainWindow& window, const QString& folder) {
    QEventLoop loop;
    const auto done =
        QObject::connect(&window, &MainWindow::loadFinished, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    window.folderCommands()->loadFolder(folder);
    loop.exec();
    const double took = seconds(timer);
    QObject::disconnect(done);
    return took;
}

// Every cell text of both lists, one row a line, the cells split by tabs.
void dumpCells(MainWindow& window, const QString& path) {
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return;
    }
    for (TrackListView* list : {window.id3v1List(), window.id3v2List()}) {
        const TrackListModel* model = list->model();
        QByteArray lines;
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                if (column > 0)
                    lines += '\t';
                lines +=
                    model->data(model->index(row, column), Qt::DisplayRole).toString().toUtf8();
            }
            lines += '\n';
        }
        out.write(lines);
    }
}

// Selects every third row, as a range of one row each.
void selectEveryThirdRow(TrackListView* list) {
    const TrackListModel* model = list->model();
    QItemSelection rows;
    for (int row = 0; row < model->rowCount(); row += 3)
        rows.select(model->index(row, 0), model->index(row, model->columnCount() - 1));
    // Cleared first: comparing a selection of many ranges with the one before is slow.
    list->table()->selectionModel()->clearSelection();
    list->table()->selectionModel()->select(rows, QItemSelectionModel::Select);
}

// Sorts by the column twice (the first builds its keys, the second reverses).
void timeSorts(TrackListView* list, int column, const char* label) {
    QElapsedTimer timer;
    timer.start();
    list->sortByColumn(column);
    const double first = seconds(timer) * 1e3;
    timer.restart();
    list->sortByColumn(column);
    const double second = seconds(timer) * 1e3;
    std::printf(
        "  sort by %s, %s: first %.1f ms, second %.1f ms (%lld rows selected after)\n",
        qPrintable(list->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()),
        label, first, second, qlonglong(list->selectedRows().size()));
}

} // namespace

int main(int argc, char** argv) {
    // A home of its own, so that the window's settings and journal stay away from the
    // user's; set before Qt reads any of it.
    const QTemporaryDir home;
    if (!useHomeOfItsOwn(home))
        return 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    QString folder, dumpPath;
    int count = 100000;
    int rounds = 3;
    bool loadOnly = false;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--folder") && i + 1 < args.size())
            folder = args[++i];
        else if (args[i] == QLatin1String("--rounds") && i + 1 < args.size())
            rounds = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--load-only"))
            loadOnly = true;
        else if (args[i] == QLatin1String("--dump") && i + 1 < args.size())
            dumpPath = args[++i];
        else
            count = args[i].toInt();
    }
    std::unique_ptr<QTemporaryDir> generated;
    if (folder.isEmpty()) {
        generated = std::make_unique<QTemporaryDir>();
        folder = generated->path();
        std::printf("generating %d files...\n", count);
        std::fflush(stdout);
        corpus::generateSparse(folder, count);
    }
    const std::vector<QByteArray> paths = loadfloor::mp3Paths(folder);
    const qint64 files = qint64(paths.size());

    StartupOptions options;
    options.settingsFile = home.filePath(QStringLiteral("brl.ini"));
    // Each round loads into a fresh window, as a folder opened at start is; the last one
    // stays for the rest.
    std::unique_ptr<MainWindow> window;
    std::vector<double> floors, loads;
    qint64 emptyWindow = 0, afterFirstLoad = 0, afterFirstLoadTrimmed = 0;
    qint64 heapEmpty = 0, heapLoaded = 0;
    loadfloor::floorPass(paths); // warms the cache
    for (int round = 0; round < rounds; ++round) {
        window.reset();
        window = std::make_unique<MainWindow>(options);
        window->settings().m_recurse = true;
        window->show();
        QCoreApplication::processEvents();
        ::malloc_trim(0);
        if (round == 0) {
            emptyWindow = residentBytes();
            heapEmpty = qint64(::mallinfo2().uordblks);
        }
        QElapsedTimer timer;
        timer.start();
        loadfloor::floorPass(paths);
        floors.push_back(seconds(timer));
        loads.push_back(loadInto(*window, folder));
        std::printf("  round %d: floor %.3f s, window load %.3f s\n", round + 1, floors.back(),
                    loads.back());
        std::fflush(stdout);
        if (round == 0) {
            afterFirstLoad = residentBytes();
            heapLoaded = qint64(::mallinfo2().uordblks);
            ::malloc_trim(0);
            afterFirstLoadTrimmed = residentBytes();
        }
    }
    TrackListView* list = window->id3v1List();
    const qsizetype rows = list->model()->rowCount();
    const double floor = median(floors), load = median(loads);
    std::printf("%lld files (%lld rows): floor %.3f s, window load %.3f s, %.2f times the floor "
                "(medians of %d rounds)\n",
                qlonglong(files), qlonglong(rows), floor, load, load / floor, rounds);
    std::printf("  memory: empty window %.1f MB, after the first load %.1f MB (%.1f MB with "
                "freed memory given back), %.0f bytes a file (%.0f)\n",
                megabytes(emptyWindow), megabytes(afterFirstLoad), megabytes(afterFirstLoadTrimmed),
                double(afterFirstLoad - emptyWindow) / double(std::max<qint64>(1, files)),
                double(afterFirstLoadTrimmed - emptyWindow) / double(std::max<qint64>(1, files)));
    std::printf("  memory in use on the heap: %.0f bytes a file more than in the empty window\n",
                double(heapLoaded - heapEmpty) / double(std::max<qint64>(1, files)));
    if (!dumpPath.isEmpty())
        dumpCells(*window, dumpPath);
    if (loadOnly)
        return 0;

    QElapsedTimer timer;
    timer.start();
    list->selectAll();
    std::printf("  Select All: %.1f ms\n", seconds(timer) * 1e3);
    timeSorts(list, SharedColumn::Artist, "every row selected");
    selectEveryThirdRow(list);
    timeSorts(list, SharedColumn::Title, "every third row selected");
    timeSorts(list, SharedColumn::Bitrate, "every third row selected");
    std::printf("  memory at the end %.1f MB\n", megabytes(residentBytes()));
    return 0;
}
