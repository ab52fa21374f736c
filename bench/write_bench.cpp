// SPDX-License-Identifier: GPL-3.0-or-later
// Writes one ID3v2 field to 1,000 files through the batch frame, as the mass-tag command
// does (re-reading each file afterwards): once where the tag's padding has room for it
// (written in place), once where the tag must grow (each file rewritten beside itself
// and renamed over, the group's new files synced together), each without and with the
// undo journal (as the programs always run them: every file durable and undoable before
// it is reported). Where mutagen's mid3v2 is installed, one mid3v2 process writes the same
// field to identical copies of both cases first, in the same round. Each round uses fresh
// copies; the medians of three rounds are printed, and the ratios (the journal's cost
// against the same batch without it, and our speed with the journal against mid3v2's:
// above 1 is faster), each taken within a round and then their median.
//
// `write_bench --rounds N` runs N rounds; `write_bench --case fits|grows` runs that batch
// alone with the journal, once. `write_bench --scale [FILES]` (100,000 by default) writes
// the growing field to that many small files with the journal on, then undoes it, and
// prints the time of each and the peak memory of the load, the write and the undo.

#include "Mp3Builder.h"
#include "core/batch/BatchCommands.h"
#include "core/batch/BatchRefresh.h"
#include "core/batch/UndoBatch.h"
#include "core/batch/UndoJournal.h"
#include "core/tags/FolderLoader.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr int kFiles = 1000;
const QString kComment = QStringLiteral("A comment that the tag has to hold");

QStringList makeFiles(const QString& folder, int padding, int count = kFiles, int frames = 100) {
    // A v2.3 tag with a TIT2 frame and `padding` zero bytes, then 100 frames of MPEG-1
    // Layer III, 128 kbps, 44.1 kHz: about 41 kB of audio.
    const QByteArray bytes =
        mp3::Id3v2Tag().text("TIT2", QStringLiteral("Original Title")).padding(padding).bytes() +
        mp3::frames(frames);
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path =
            QStringLiteral("%1/%2.mp3").arg(folder).arg(i, 6, 10, QLatin1Char('0'));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        paths.append(path);
    }
    return paths;
}

// Files per second of the mass-tag batch over the folder; -1 when a file failed.
double batchFilesPerSecond(const QString& folder) {
    TrackStore store;
    loadTracks(store, folder);
    FieldWriteInput input{TagSide::Id3v2, TagFieldSet().set(TagField::Comment), {}};
    input.values[TagField::Comment] = kComment;
    BatchHooks hooks;
    hooks.refresh = refreshFileRecords;
    hooks.refreshHalves = fileRecordsRefreshHalves();
    ::sync();
    QElapsedTimer timer;
    timer.start();
    const BatchResult result = runBatch(store, TrackList::Id3v2, allRows(store, TrackList::Id3v2),
                                        massTagJob(input), hooks);
    const qint64 elapsed = timer.nsecsElapsed();
    return result.allSucceeded() ? store.m_filesLoaded * 1e9 / double(elapsed) : -1;
}

// Files per second of one mid3v2 run over all the files; -1 when it failed.
double mid3v2FilesPerSecond(const QString& program, const QStringList& paths) {
    ::sync();
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(program, QStringList{QStringLiteral("--comment"), kComment} + paths);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return -1;
    return paths.size() * 1e9 / double(timer.nsecsElapsed());
}

// The process's peak resident memory in MB since the last reset (VmHWM).
double peakMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return -1;
}

// Starts the peak over from the memory in use now, with what was freed given back first.
void resetPeak() {
    ::malloc_trim(0);
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

int scale(int count) {
    QTemporaryDir music, journal;
    if (makeFiles(music.path(), 0, count, 4).size() != count) {
        std::fprintf(stderr, "write_bench: cannot create the test files\n");
        return 1;
    }
    setUndoJournalFolder(journal.path());
    resetPeak();
    TrackStore store;
    loadTracks(store, music.path());
    std::printf("%d files loaded, peak memory:        %8.0f MB\n", count, peakMegabytes());
    FieldWriteInput input{TagSide::Id3v2, TagFieldSet().set(TagField::Comment), {}};
    input.values[TagField::Comment] = kComment;
    BatchHooks hooks;
    hooks.refresh = refreshFileRecords;
    hooks.refreshHalves = fileRecordsRefreshHalves();
    resetPeak();
    QElapsedTimer timer;
    timer.start();
    const BatchResult result = runBatch(store, TrackList::Id3v2, allRows(store, TrackList::Id3v2),
                                        massTagJob(input), hooks);
    const double written = timer.nsecsElapsed() / 1e9;
    std::printf("write, tag must grow, journal:         %8.1f s, peak %5.0f MB%s\n", written,
                peakMegabytes(), result.allSucceeded() ? "" : " (files failed)");
    UndoJournal undoJournal(journal.path());
    {
        // What the undo holds of the batch's records (where each file's records lie), and
        // what the records take read back whole.
        resetPeak();
        const double before = peakMegabytes();
        const JournalBatchIndex index = indexJournalBatch(undoJournal.batchFiles().constLast());
        std::printf("the batch's records as undo holds them:%8s   peak %5.0f MB (+%.0f MB)\n", "",
                    peakMegabytes(), peakMegabytes() - before);
    }
    {
        resetPeak();
        const double before = peakMegabytes();
        const std::optional<JournalBatch> batch = undoJournal.lastBatch();
        std::printf("the batch's records read back whole:   %8s   peak %5.0f MB (+%.0f MB)\n", "",
                    peakMegabytes(), peakMegabytes() - before);
    }
    resetPeak();
    timer.start();
    const UndoReport undo = undoLastBatch(undoJournal);
    const double undone = timer.nsecsElapsed() / 1e9;
    std::printf("undo of it:                            %8.1f s, peak %5.0f MB%s\n", undone,
                peakMegabytes(), undo.succeeded() ? "" : " (files refused)");
    std::printf("ratio undo / write:                    %8.2f\n", undone / written);
    setUndoJournalFolder(QString());
    return result.allSucceeded() && undo.succeeded() ? 0 : 1;
}

// One round over fresh copies: mid3v2 first, while the disk has nothing of ours left to
// do, then our batches without and with the journal.
struct Round {
    double theirsFits = 0, theirsGrows = 0;
    double fits = 0, grows = 0, fitsJournal = 0, growsJournal = 0;
};

constexpr int kPadding = 4096;

bool runRound(const QString& mid3v2, Round& round) {
    QTemporaryDir theirRoomy, theirTight, roomy, tight, roomyRecorded, tightRecorded, journal;
    QStringList theirsFits = makeFiles(theirRoomy.path(), kPadding);
    QStringList theirsGrows = makeFiles(theirTight.path(), 0);
    for (const auto& [folder, padding] : {std::pair{&roomy, kPadding},
                                          {&tight, 0},
                                          {&roomyRecorded, kPadding},
                                          {&tightRecorded, 0}})
        if (makeFiles(folder->path(), padding).size() != kFiles)
            return false;
    if (theirsFits.size() != kFiles || theirsGrows.size() != kFiles)
        return false;
    if (!mid3v2.isEmpty()) {
        round.theirsFits = mid3v2FilesPerSecond(mid3v2, theirsFits);
        round.theirsGrows = mid3v2FilesPerSecond(mid3v2, theirsGrows);
        if (round.theirsFits <= 0 || round.theirsGrows <= 0)
            return false;
    }
    round.fits = batchFilesPerSecond(roomy.path());
    round.grows = batchFilesPerSecond(tight.path());
    // The same batches again, each recorded in an undo journal as the programs record them.
    setUndoJournalFolder(journal.path());
    round.fitsJournal = batchFilesPerSecond(roomyRecorded.path());
    round.growsJournal = batchFilesPerSecond(tightRecorded.path());
    setUndoJournalFolder(QString());
    return round.fits > 0 && round.grows > 0 && round.fitsJournal > 0 && round.growsJournal > 0;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// `write_bench --case fits|grows`: that batch alone, with the journal, once (to look at).
int oneCase(const QByteArray& name) {
    QTemporaryDir music, journal;
    if (makeFiles(music.path(), name == "fits" ? kPadding : 0).size() != kFiles)
        return 1;
    setUndoJournalFolder(journal.path());
    const double speed = batchFilesPerSecond(music.path());
    setUndoJournalFolder(QString());
    std::printf("%s, journal: %8.0f files/s\n", name.constData(), speed);
    return speed > 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "--scale")
        return scale(argc > 2 ? QByteArray(argv[2]).toInt() : 100000);
    if (mode == "--case" && argc > 2)
        return oneCase(argv[2]);
    const int rounds = mode == "--rounds" && argc > 2 ? qMax(1, QByteArray(argv[2]).toInt()) : 3;
    const QString mid3v2 = QStandardPaths::findExecutable(QStringLiteral("mid3v2"));
    std::vector<Round> all(static_cast<size_t>(rounds));
    for (Round& round : all) {
        if (!runRound(mid3v2, round)) {
            std::fprintf(stderr, "write_bench: a batch or mid3v2 failed\n");
            return 1;
        }
    }
    const auto med = [&all](double Round::*field) {
        std::vector<double> values;
        for (const Round& round : all)
            values.push_back(round.*field);
        return median(values);
    };
    std::printf("%d files, median of %d rounds\n", kFiles, rounds);
    std::printf("write one field, tag padding to spare: %8.0f files/s\n", med(&Round::fits));
    std::printf("write one field, tag must grow:        %8.0f files/s\n", med(&Round::grows));
    std::printf("the same, padding to spare, journal:   %8.0f files/s\n", med(&Round::fitsJournal));
    std::printf("the same, tag must grow, journal:      %8.0f files/s\n",
                med(&Round::growsJournal));
    // Each round's ratio, then their median: the batches of a round share its load.
    const auto ratio = [&all](double Round::*ours, double Round::*base) {
        std::vector<double> values;
        for (const Round& round : all)
            values.push_back(round.*ours / round.*base);
        return median(values);
    };
    std::printf("journal cost, padding to spare:        %8.0f %%\n",
                100 * (1 - ratio(&Round::fitsJournal, &Round::fits)));
    std::printf("journal cost, tag must grow:           %8.0f %%\n",
                100 * (1 - ratio(&Round::growsJournal, &Round::grows)));
    if (mid3v2.isEmpty()) {
        std::printf("mid3v2 not installed (package python3-mutagen): no comparison\n");
        return 0;
    }
    std::printf("mid3v2, padding to spare:              %8.0f files/s\n", med(&Round::theirsFits));
    std::printf("mid3v2, tag must grow:                 %8.0f files/s\n", med(&Round::theirsGrows));
    std::printf("ratio padding to spare, journal / mid3v2: %5.2f\n",
                ratio(&Round::fitsJournal, &Round::theirsFits));
    std::printf("ratio tag must grow, journal / mid3v2:    %5.2f\n",
                ratio(&Round::growsJournal, &Round::theirsGrows));
    return 0;
}
