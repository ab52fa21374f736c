// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/JournalBatches.h"

#include <gtest/gtest.h>

namespace {

// A batch that changed these files, each given by the paths it had ("old>new" for a move).
JournalBatchSummary batch(qint64 number, const QStringList& files) {
    // A file counts under each path it had, so a move adds its old and its new path. Folders are
    // kept once each, in the order first met.
    JournalBatchSummary summary;
    summary.number = number;
    for (const QString& file : files) {
        // A path without ">" splits into itself alone. "/m/a/1.mp3>/m/a/one.mp3" gives two paths,
        // and both go into changedFiles and paths.
        const QStringList paths = file.split(u'>');
        summary.changedFiles.append(paths);
        for (const QString& path : paths) {
            summary.paths.insert(path);
            // The slash stays on the folder: "/m/a/1.mp3" gives "/m/a/".
            const QString folder = path.left(path.lastIndexOf(u'/') + 1);
            if (!summary.folders.contains(folder))
                summary.folders.append(folder);
        }
    }
    return summary;
}

TEST(JournalBatches, LaterBatchesThatChangedABatchsFilesAreNamed) {
    const QList<JournalBatchSummary> batches = {
        batch(1, {"/m/a/1.mp3", "/m/a/2.mp3"}),
        batch(2, {"/m/b/1.mp3"}),               // another folder
        batch(4, {"/m/a/1.mp3>/m/a/one.mp3"}),  // renames a file of 1
        batch(5, {"/m/a/one.mp3"}),             // writes it under its new name
        batch(6, {"/m/b/1.mp3", "/m/a/3.mp3"}), // a file of 2, and one neither had
        batch(7, {"/m/a/3.mp3"}),
    };
    // Files are followed through renames: batch 5 writes one.mp3, a name batch 1 never had, yet
    // counts for 1 because batch 4 renamed 1.mp3 to it. Batch 7 counts for 6 but not for 2, since
    // 3.mp3 was no file of 2. Number 3 is not in the journal and gives an empty list.
    const struct {
        qint64 number;
        QList<qint64> since;
    } cases[] = {
        {1, {4, 5}}, {2, {6}}, {4, {5}}, {5, {}}, {6, {7}}, {7, {}}, {3, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(batchesTouchingSince(batches, c.number), c.since) << c.number;
}

TEST(JournalBatches, APathTakesTheBatchesOfItsFilesAndOfTheFoldersUnderIt) {
    const QList<JournalBatchSummary> batches = {
        batch(1, {"/m/a/1.mp3"}),
        batch(2, {"/m/b/x/1.mp3"}),
        batch(3, {"/m/ab/1.mp3"}),
    };
    // A folder matches whole names only: "/m/a" must not take batch 3, whose folder is "/m/ab/",
    // and "/m/b/x/1" is just the start of a file's name. Where several batches lie under a path,
    // as with "/m", the last one wins.
    const struct {
        const char* path;
        qint64 newest; // 0: none
    } cases[] = {
        {"/m/a", 1},  {"/m/a/1.mp3", 1}, {"/m/a/2.mp3", 0}, {"/m/b", 2},     {"/m/b/x", 2},
        {"/m/ab", 3}, {"/m", 3},         {"/", 3},          {"/m/b/x/1", 0}, {"/other", 0},
    };
    for (const auto& c : cases) {
        const std::optional<JournalBatchSummary> newest =
            newestBatchTouching(batches, {QString::fromUtf8(c.path)});
        EXPECT_EQ(newest ? newest->number : 0, c.newest) << c.path;
    }
}

} // namespace
