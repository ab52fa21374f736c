// SPDX-License-Identifier: GPL-3.0-or-later
// Writes one ID3v2 field to 1,000 files through the batch frame, as the mass-tag command
// does (re-reading each file afterwards): once where the tag's padding has room for it
// (written in place), once where the tag must grow (each file rewritten beside itself
// and renamed over, the group's new files synced together). Where mutagen's mid3v2 is
// installed it rewrites identical copies of the growing case in the same run, first, while
// the disk has nothing of ours left to do, and the ratios of the speeds are printed (above
// 1: faster than mid3v2). Both batches run once more with the undo journal recording them,
// as the program's batches always are, to show what the journal costs.
//
// `write_bench --scale [FILES]` (100,000 by default) writes the growing field to that many
// small files with the journal on, then undoes it, and prints the time of each and the
// peak memory of the load, the write and the undo.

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
#include <cstdio>
#include <unistd.h>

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

// Starts the peak over from the memory in use now.
void resetPeak() {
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
        // What the batch's records take by themselves, read as the undo reads them.
        resetPeak();
        const double before = peakMegabytes();
        const std::optional<JournalBatch> batch = undoJournal.lastBatch();
        std::printf("the batch's records read back:         %8s   peak %5.0f MB (+%.0f MB)\n", "",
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

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == "--scale")
        return scale(argc > 2 ? QByteArray(argv[2]).toInt() : 100000);
    QTemporaryDir roomy, tight, theirs;
    const QStringList inPlace = makeFiles(roomy.path(), 4096);
    const QStringList growing = makeFiles(tight.path(), 0);
    const QStringList mutagenCopies = makeFiles(theirs.path(), 0);
    if (inPlace.size() != kFiles || growing.size() != kFiles || mutagenCopies.size() != kFiles) {
        std::fprintf(stderr, "write_bench: cannot create the test files\n");
        return 1;
    }
    const QString mid3v2 = QStandardPaths::findExecutable(QStringLiteral("mid3v2"));
    const double theirSpeed = mid3v2.isEmpty() ? 0 : mid3v2FilesPerSecond(mid3v2, mutagenCopies);
    if (!mid3v2.isEmpty() && theirSpeed <= 0) {
        std::fprintf(stderr, "write_bench: mid3v2 failed\n");
        return 1;
    }
    const double fast = batchFilesPerSecond(roomy.path());
    const double grown = batchFilesPerSecond(tight.path());
    std::printf("write one field, tag padding to spare: %8.0f files/s\n", fast);
    std::printf("write one field, tag must grow:        %8.0f files/s\n", grown);
    // The same batches again, each recorded in an undo journal as the programs record them.
    QTemporaryDir journal, roomyRecorded, tightRecorded;
    makeFiles(roomyRecorded.path(), 4096);
    makeFiles(tightRecorded.path(), 0);
    setUndoJournalFolder(journal.path());
    const double fastRecorded = batchFilesPerSecond(roomyRecorded.path());
    const double grownRecorded = batchFilesPerSecond(tightRecorded.path());
    setUndoJournalFolder(QString());
    std::printf("the same, padding to spare, journal:   %8.0f files/s\n", fastRecorded);
    std::printf("the same, tag must grow, journal:      %8.0f files/s\n", grownRecorded);
    if (mid3v2.isEmpty()) {
        std::printf("mid3v2 not installed (package python3-mutagen): no comparison\n");
        return 0;
    }
    std::printf("mid3v2, tag must grow:                 %8.0f files/s\n", theirSpeed);
    std::printf("ratio grown / mid3v2:                  %8.2f\n", grown / theirSpeed);
    std::printf("ratio grown with journal / mid3v2:     %8.2f\n", grownRecorded / theirSpeed);
    return 0;
}
