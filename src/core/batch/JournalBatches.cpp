// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/JournalBatches.h"

#include "core/batch/JournalRecord.h"
#include "core/naming/PathText.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>

namespace {

// What the records say of one file of a batch.
struct FileTrack {
    // Filled from Before, Move, Writing and Done records alike, so a path may stand here more than
    // once; the sets built from it later drop the repeats.
    QStringList paths;
    bool existed = false; // its Before record found it
    bool done = false;
    bool doneChanged = false; // its work changed it, or its new state is not known
    bool moved = false;

    // Whether undoing the batch may have anything to put back for the file.
    bool changed() const { return moved || (existed && (!done || doneChanged)); }
};

// `folder` must end in "/" for a folder to count as under itself. The slash added to `path` keeps
// names that merely begin alike apart: "/m/a" matches "/m/a/" and "/m/a/b/", but not "/m/ab/".
bool isUnder(const QString& folder, const QString& path) {
    const QString prefix = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
    return folder.startsWith(prefix);
}

} // namespace

// Works in two passes: the records are first gathered per file index and per created path, and
// only then counted, since a later record can change what an earlier one meant.
JournalBatchSummary summarizeJournalBatch(const QString& journalPath) {
    JournalBatchSummary summary;
    summary.number = UndoJournal::batchNumber(journalPath);
    summary.journalPath = journalPath;
    summary.running = UndoJournal::isBeingWritten(journalPath);
    qint64 beganNs = 0;
    QSet<QString> folders;
    QHash<qint32, FileTrack> files;
    QStringList created;         // the files the batch created, in order
    QHash<QString, bool> exists; // whether the batch created the file (its name was free)
    readJournalRecords(journalPath, [&](JournalRecord& record) {
        switch (record.kind) {
        case JournalRecord::Kind::Begin:
            summary.operation = record.path;
            beganNs = record.state.modifiedNs;
            if (!record.target.isEmpty())
                for (const QString& folder : record.target.split(QChar(0)))
                    folders.insert(folder);
            // Each return in this switch ends the handling of one record only; the reading goes on
            // with the next.
            return;
        case JournalRecord::Kind::End:
        case JournalRecord::Kind::Folder:
            return;
        case JournalRecord::Kind::Before: {
            // Indexing the hash makes an empty track when the file has none yet, so each kind of
            // record can be the first one seen for a file.
            FileTrack& file = files[record.file];
            file.existed = record.state.exists();
            file.paths.append(record.path);
            return;
        }
        case JournalRecord::Kind::Move: {
            FileTrack& file = files[record.file];
            // Never reset, so a file that was moved counts as changed whatever its Done record
            // says.
            file.moved = true;
            file.paths << record.path << record.target;
            return;
        }
        case JournalRecord::Kind::Writing:
            files[record.file].paths.append(record.path);
            return;
        case JournalRecord::Kind::Done: {
            FileTrack& file = files[record.file];
            file.done = true;
            // An empty print with a lead length of 0 or more is the one case that counts as
            // unchanged; a negative lead length marks a state that is not known.
            file.doneChanged = !record.print.isEmpty() || record.layout.leadLength < 0;
            file.paths.append(record.path);
            return;
        }
        case JournalRecord::Kind::Created:
            if (!exists.contains(record.path))
                created.append(record.path);
            // The last record for a path wins. A Created record with a print followed by one with
            // an empty print leaves false here, and the loop below skips that path.
            exists.insert(record.path, !record.print.isEmpty());
            return;
        }
    });
    for (const QString& path : std::as_const(created)) {
        if (!exists.value(path))
            continue;
        ++summary.files;
        summary.changedFiles.append({path});
        summary.paths.insert(path);
        folders.insert(folderOf(path));
    }
    // A QHash has no fixed order, so these entries of changedFiles come in any order, after the
    // created files.
    for (const FileTrack& file : std::as_const(files)) {
        if (!file.changed())
            continue;
        ++summary.files;
        summary.changedFiles.append(file.paths);
        for (const QString& path : file.paths) {
            summary.paths.insert(path);
            folders.insert(folderOf(path));
        }
    }
    // Drops the empty name, which can come from splitting the Begin record's list or from a path
    // without a folder.
    folders.remove(QString());
    summary.folders = QStringList(folders.cbegin(), folders.cend());
    std::sort(summary.folders.begin(), summary.folders.end());
    // Nanoseconds to milliseconds: 1500000000 becomes 1500. beganNs stays 0 when no Begin record
    // was read or it holds no time, and the file's own time is used instead.
    summary.time = beganNs > 0 ? QDateTime::fromMSecsSinceEpoch(beganNs / 1000000)
                               : QFileInfo(journalPath).lastModified();
    return summary;
}

QList<JournalBatchSummary> summarizeJournal(const UndoJournal& journal) {
    QList<JournalBatchSummary> batches;
    for (const QString& file : journal.batchFiles())
        batches.append(summarizeJournalBatch(file));
    return batches;
}

// A path that names a file matches through the batch's paths, one that names a folder through its
// folders. An empty list touches nothing.
bool batchTouches(const JournalBatchSummary& batch, const QStringList& paths) {
    for (const QString& path : paths) {
        if (batch.paths.contains(path))
            return true;
        for (const QString& folder : batch.folders) {
            if (isUnder(folder, path))
                return true;
        }
    }
    return false;
}

std::optional<JournalBatchSummary> newestBatchTouching(const QList<JournalBatchSummary>& batches,
                                                       const QStringList& paths) {
    // The list is oldest first, so walking it backwards makes the first match the newest.
    for (auto batch = batches.crbegin(); batch != batches.crend(); ++batch) {
        if (batchTouches(*batch, paths))
            return *batch;
    }
    return std::nullopt;
}

// Follows files through renames. If batch 5 moved a to b, batch 6 moved b to c and batch 7 changed
// c, then 5 gives 6 and 7, although 7 never names a or b.
QList<qint64> batchesTouchingSince(const QList<JournalBatchSummary>& batches, qint64 number) {
    QList<qint64> touching;
    qsizetype at = 0;
    while (at < batches.size() && batches[at].number != number)
        ++at;
    if (at == batches.size())
        return touching;
    // Where the batch's files may be now: the paths it gave them, and those that later
    // batches gave the same files.
    QSet<QString> reach = batches[at].paths;
    for (qsizetype later = at + 1; later < batches.size(); ++later) {
        bool touched = false;
        for (const QStringList& file : batches[later].changedFiles) {
            if (std::none_of(file.cbegin(), file.cend(),
                             [&](const QString& path) { return reach.contains(path); }))
                continue;
            touched = true;
            // All paths of the file join the reach, including its new ones; without this a later
            // batch that knows only the new name would be missed.
            for (const QString& path : file)
                reach.insert(path);
        }
        // Appended after the loop over files, so a batch that touched several of them is listed
        // once.
        if (touched)
            touching.append(batches[later].number);
    }
    return touching;
}
