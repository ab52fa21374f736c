// SPDX-License-Identifier: GPL-3.0-or-later
// What keeping the window's Undo entry current costs: a journal of 20 batches of 1,000
// files each (the mass-tag command over one folder each), then the time to summarise the
// whole journal (what a look without the kept summaries costs) against the time of a look
// that finds nothing changed and of one after a new batch, with the ratios.
//
// `undo_entry_bench [BATCHES] [FILES]` sets the journal's size.

#include "Mp3Builder.h"
#include "core/batch/BatchCommands.h"
#include "core/batch/BatchRefresh.h"
#include "core/batch/JournalSummaryCache.h"
#include "core/batch/UndoJournal.h"
#include "core/tags/FolderLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

bool makeFolder(const QString& folder, int files) {
    if (!QDir().mkpath(folder))
        return false;
    const QByteArray bytes =
        mp3::Id3v2Tag().text("TIT2", QStringLiteral("Title")).padding(256).bytes() + mp3::frames(4);
    for (int i = 0; i < files; ++i) {
        QFile file(QStringLiteral("%1/%2.mp3").arg(folder).arg(i, 5, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

void tagFolder(const QString& folder, int round) {
    TrackStore store;
    loadTracks(store, folder);
    FieldWriteInput input{TagSide::Id3v2, TagFieldSet().set(TagField::Comment), {}};
    input.values[TagField::Comment] = QStringLiteral("Comment %1").arg(round);
    BatchHooks hooks;
    hooks.refresh = refreshFileRecords;
    runBatch(store, TrackList::Id3v2, allRows(store, TrackList::Id3v2), massTagJob(input), hooks);
}

double millisecondsOf(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int batches = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    const int files = argc > 2 ? std::max(1, atoi(argv[2])) : 1000;
    QTemporaryDir dir;
    const QString journal = dir.filePath(QStringLiteral("journal"));
    setUndoJournalFolder(journal);
    for (int b = 0; b < batches; ++b) {
        const QString folder = dir.filePath(QStringLiteral("music/%1").arg(b));
        if (!makeFolder(folder, files)) {
            std::fprintf(stderr, "undo_entry_bench: cannot write %s\n", qPrintable(folder));
            return 1;
        }
        tagFolder(folder, b);
    }
    JournalSummaryCache cache;
    qsizetype held = 0;
    const double first = millisecondsOf([&] { held = cache.update(journal).size(); });
    const double whole = millisecondsOf([&] { summarizeJournal(UndoJournal(journal)); });
    const double unchanged = millisecondsOf([&] { cache.update(journal); });
    tagFolder(dir.filePath(QStringLiteral("music/0")), batches);
    const double afterBatch = millisecondsOf([&] { cache.update(journal); });
    std::printf("journal of %lld batches of %d files\n", static_cast<long long>(held), files);
    std::printf("first look (reads every batch):     %9.2f ms\n", first);
    std::printf("whole journal summarised again:     %9.2f ms\n", whole);
    std::printf("look with nothing changed:          %9.2f ms  (%.0f times faster)\n", unchanged,
                whole / std::max(unchanged, 1e-3));
    std::printf("look after one more batch:          %9.2f ms  (%.1f times faster)\n", afterBatch,
                whole / std::max(afterBatch, 1e-3));
    return 0;
}
