// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/UndoBatch.h"

#include "core/base/ErrorStatus.h"
#include "core/base/FileError.h"
#include "core/base/StatusText.h"
#include "core/batch/FolderChanges.h"
#include "core/batch/InterruptedBatches.h"
#include "core/batch/JournalBatches.h"
#include "core/io/FolderSync.h"
#include "core/io/PathCodec.h"
#include "core/io/PathInfo.h"
#include "core/io/RawFile.h"
#include "core/io/SafeWrite.h"
#include "core/io/WriteGroup.h"
#include "core/naming/FileMove.h"
#include "core/naming/PathText.h"

#include <QCoreApplication>
#include <QHash>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

// Thrown for a file that must be left as it is; the text says why.
struct Refusal {
    QString reason;
};

QString changedSinceText() {
    return QCoreApplication::translate("UndoBatch", "changed since the batch");
}

void setModified(const QString& path, qint64 modifiedNs) {
    // The access time is left alone and the modification time is split into seconds and
    // nanoseconds: 1,500,000,000 becomes 1 s and 500,000,000 ns. A failure is ignored, as the
    // bytes are already back by then.
    const struct timespec times[2] = {
        {0, UTIME_OMIT}, {time_t(modifiedNs / 1000000000), long(modifiedNs % 1000000000)}};
    (void)::utimensat(AT_FDCWD, encodePath(path).constData(), times, 0);
}

// Whether the file holds the lead and tail it had before the batch.
bool holdsOldBytes(const QString& path, const JournalRecord& before) {
    const std::optional<OuterLayout> layout = locateAudio(path, before.outer);
    if (!layout)
        return false;
    const OuterBytes now = outerBytesAt(path, *layout);
    return now.lead == before.outer.lead && now.tail == before.outer.tail;
}

// Where the file's lead and tail lie now, when they are still what the batch wrote (or,
// after a crash that kept no record of it, around the batch's audio).
std::optional<OuterLayout> writtenLayout(const QString& path, const JournalEntry& entry) {
    if (!entry.done)
        return locateAudio(path, entry.before->outer);
    const JournalRecord& done = *entry.done;
    // A negative lead length means that no layout was recorded. The size is checked against lead
    // plus tail before outerBytesAt reads by that layout, and the print is compared last because
    // it needs those bytes.
    if (done.layout.leadLength < 0 || fileStateOf(path) != done.state ||
        done.state.size < done.layout.leadLength + done.layout.tailLength)
        return std::nullopt;
    if (outerPrint(outerBytesAt(path, done.layout)) != done.print)
        return std::nullopt;
    return done.layout;
}

// A file whose old bytes wait in the undo's write group.
struct PendingRestore {
    qsizetype owner;
    QString path;
    qint64 modifiedNs;
    bool tell; // reported as put back by its path (not already by a move)
};

// What the undo changed, to be made durable before the batch leaves the journal. Old
// bytes go back through one write group, up to kGroupFiles files at a time, so that the
// files share their syncs as the batch's writes did.
struct PutBack {
    static constexpr qsizetype kGroupFiles = 1024;

    FolderChanges folders; // noted by the moves back, through the move observer
    WriteGroup group;
    std::vector<PendingRestore> pending;
    qsizetype owners = 0;
    int error = 0; // the first failed sync

    void add(const QString& path, qint64 modifiedNs, bool tell) {
        pending.push_back({owners++, path, modifiedNs, tell});
    }

    // Puts the pending files' bytes in place, durable, then their modification times,
    // made durable by one sync of each file system they are on.
    void commit(UndoReport& report) {
        if (pending.empty())
            return;
        QHash<qsizetype, int> failed;
        for (const ReplacementResult& r : group.commit())
            if (r.error != 0)
                failed.insert(r.owner, r.error);
        QHash<dev_t, QString> devices;
        for (const PendingRestore& p : pending) {
            if (const int err = failed.value(p.owner, 0)) {
                report.refused.append(p.path + QStringLiteral(": ") +
                                      FileError::causeText(FileError::causeFromErrno(err)));
                continue;
            }
            setModified(p.path, p.modifiedNs);
            struct stat st {};
            if (::stat(encodePath(p.path).constData(), &st) == 0 && !devices.contains(st.st_dev))
                devices.insert(st.st_dev, p.path);
            if (p.tell)
                report.undone.append(p.path);
        }
        for (const QString& path : std::as_const(devices)) {
            const int err = syncFileSystemOf(path);
            if (error == 0)
                error = err;
        }
        pending.clear();
    }

    int sync(UndoReport& report) {
        commit(report);
        const int err = folders.syncNoted();
        return error != 0 ? error : err;
    }
};

// Returns whether the file's bytes are being put back (with the group's commit).
bool restoreBytes(const JournalEntry& entry, PutBack& putBack, bool tell) {
    const JournalRecord& before = *entry.before;
    if (!before.state.exists())
        return false;
    if (entry.done && entry.done->print.isEmpty() && entry.done->layout.leadLength >= 0)
        return false; // the work changed nothing
    const QString path = entry.done ? entry.done->path : before.path;
    const FileState now = fileStateOf(path);
    if (!now.exists())
        throw Refusal{QCoreApplication::translate("UndoBatch", "no longer exists")};
    const std::optional<OuterLayout> layout = writtenLayout(path, entry);
    if (!layout) {
        if (holdsOldBytes(path, before))
            return false;
        throw Refusal{changedSinceText()};
    }
    const OuterBytes current = outerBytesAt(path, *layout);
    if (current.lead == before.outer.lead && current.tail == before.outer.tail)
        return false;
    putBack.group.setOwner(putBack.owners);
    replaceOuterBytes(path, layout->leadLength, before.outer.lead, now.size - layout->tailLength,
                      before.outer.tail);
    putBack.add(path, before.state.modifiedNs, tell);
    return true;
}

bool existsOnDisk(const QString& path) {
    struct stat st {};
    return ::lstat(encodePath(path).constData(), &st) == 0;
}

// Creates the folders missing from `folder` up, noting each for the sync.
void createFolders(const QString& folder, FolderChanges& changes) {
    for (QString missing = withoutTrailingSlashes(folder);
         missing.size() > 1 && !existsOnDisk(missing);
         missing = withoutTrailingSlashes(folderOf(missing)))
        changes.noteEntryOf(missing);
    makeFolderPath(folder);
}

// Moves the file back; returns whether it moved. Never replaces a file.
bool reverseMove(const JournalRecord& move, PutBack& putBack) {
    const FileState moved = fileStateOf(move.target);
    const FileState source = fileStateOf(move.path);
    const bool sourceTaken = source.exists();
    // The file is still where it was, and the name it was to take is another file's: the
    // move failed on that name (or never began).
    if (moved.exists() && source == move.state && moved != move.state)
        return false;
    if (!moved.exists()) {
        if (sourceTaken)
            return false; // never moved, or back already
        throw Refusal{QCoreApplication::translate("UndoBatch", "no longer exists")};
    }
    if (moved != move.state)
        throw Refusal{changedSinceText()};
    if (sourceTaken)
        throw Refusal{QCoreApplication::translate("UndoBatch", "%1 exists").arg(move.path)};
    createFolders(folderOf(move.path), putBack.folders);
    moveFileNoReplace(move.target, move.path);
    return true;
}

// Removes a file the batch created while it holds exactly the bytes the batch wrote;
// returns whether it was removed. A name that was taken when the batch came to it is
// another file's and never touched.
bool removeCreated(const JournalRecord& created, PutBack& putBack) {
    if (created.print.isEmpty())
        return false;
    struct stat st {};
    if (::lstat(encodePath(created.path).constData(), &st) != 0)
        return false; // never made (a crash came first), or removed since
    if (!S_ISREG(st.st_mode) || st.st_size != created.state.size)
        throw Refusal{changedSinceText()};
    {
        const RawFile file(created.path, RawFile::Mode::Read);
        if (file.status().st_ino != st.st_ino ||
            writtenPrint(file.readUpTo(0, created.state.size)) != created.print)
            throw Refusal{changedSinceText()};
    }
    if (::unlink(encodePath(created.path).constData()) != 0)
        throw FileError::fromErrno(errno, created.path);
    putBack.folders.noteEntryOf(created.path);
    return true;
}

void undoCreated(const JournalRecord& created, UndoReport& report, PutBack& putBack) {
    try {
        if (removeCreated(created, putBack))
            report.undone.append(created.path);
    } catch (const Refusal& refusal) {
        report.refused.append(created.path + QStringLiteral(": ") + refusal.reason);
    } catch (...) {
        report.refused.append(created.path + QStringLiteral(": ") +
                              ErrorStatus::fromException(std::current_exception()).text());
    }
}

QString entryPath(const JournalEntry& entry) {
    if (!entry.moves.isEmpty())
        return entry.moves.last().target;
    if (entry.done)
        return entry.done->path;
    return entry.before ? entry.before->path : QString();
}

void undoEntry(const JournalEntry& entry, UndoReport& report, PutBack& putBack) {
    try {
        bool changed = false;
        for (auto move = entry.moves.crbegin(); move != entry.moves.crend(); ++move) {
            if (reverseMove(*move, putBack)) {
                report.undone.append(move->target + QStringLiteral(" -> ") + move->path);
                changed = true;
            }
        }
        if (entry.before)
            restoreBytes(entry, putBack, !changed);
    } catch (const Refusal& refusal) {
        report.refused.append(entryPath(entry) + QStringLiteral(": ") + refusal.reason);
    } catch (...) {
        report.refused.append(entryPath(entry) + QStringLiteral(": ") +
                              ErrorStatus::fromException(std::current_exception()).text());
    }
}

// Undoes the batch of the journal file, which exists.
UndoReport undoBatchFile(UndoJournal& journal, const QString& journalPath,
                         const CancelFlag* cancel) {
    UndoReport report;
    // Only where each file's records lie is held; each entry is read back when its turn
    // comes, so that a batch of any size takes little memory.
    const JournalBatchIndex batch = indexJournalBatch(journalPath);
    report.found = true;
    report.number = UndoJournal::batchNumber(journalPath);
    report.operation = batch.operation;
    if (UndoJournal::isBeingWritten(batch.journalPath)) {
        report.running = true;
        return report;
    }
    (void)settleLeftovers(batch.entryFolders);
    const JournalEntryReader reader(batch.journalPath);
    if (reader.error() != 0) {
        // Gone or unreadable since it was listed: nothing is touched, and it stays.
        report.syncError = reader.error();
        return report;
    }
    PutBack putBack;
    const ScopedMoveObserver observing(&putBack.folders);
    for (auto entry = batch.entries.crbegin(); entry != batch.entries.crend(); ++entry) {
        if (cancel && cancel->isCancelled()) {
            report.cancelled = true;
            report.syncError = putBack.sync(report);
            return report;
        }
        undoEntry(reader.read(*entry), report, putBack);
        if (qsizetype(putBack.pending.size()) >= PutBack::kGroupFiles)
            putBack.commit(report);
    }
    putBack.commit(report);
    for (auto created = batch.created.crbegin(); created != batch.created.crend(); ++created)
        undoCreated(*created, report, putBack);
    for (auto folder = batch.folders.crbegin(); folder != batch.folders.crend(); ++folder) {
        if (::rmdir(encodePath(*folder).constData()) == 0)
            putBack.folders.noteEntryOf(*folder);
    }
    // A crash must not leave the batch's names with nothing left to undo them.
    report.syncError = putBack.sync(report);
    if (report.syncError == 0)
        journal.removeBatch(batch.journalPath);
    return report;
}

} // namespace

UndoReport undoLastBatch(UndoJournal& journal, const CancelFlag* cancel) {
    const QStringList files = journal.batchFiles();
    if (files.isEmpty())
        return UndoReport();
    return undoBatchFile(journal, files.last(), cancel);
}

UndoReport undoBatch(UndoJournal& journal, qint64 number, const CancelFlag* cancel) {
    const QStringList files = journal.batchFiles();
    const qsizetype at = files.indexOf(journal.batchFile(number));
    if (at < 0)
        return UndoReport();
    // Only the batch and those after it can tell whether its files changed since.
    QList<JournalBatchSummary> batches;
    for (qsizetype i = at; i < files.size(); ++i)
        batches.append(summarizeJournalBatch(files[i]));
    UndoReport report;
    report.touchedSince = batchesTouchingSince(batches, number);
    if (!report.touchedSince.isEmpty()) {
        report.found = true;
        report.number = number;
        report.operation = batches.first().operation;
        return report;
    }
    return undoBatchFile(journal, files[at], cancel);
}

QString undoReportText(const UndoReport& report) {
    if (!report.found)
        return QCoreApplication::translate("UndoBatch", "There is nothing to undo.");
    if (report.running)
        return QCoreApplication::translate(
            "UndoBatch", "The last batch is still running; it can be undone once it ends.");
    if (!report.touchedSince.isEmpty()) {
        QStringList numbers;
        for (const qint64 later : report.touchedSince)
            numbers.append(QString::number(later));
        const QString joined = numbers.join(QStringLiteral(", "));
        const QString operation = operationText(report.operation);
        if (report.touchedSince.size() == 1)
            return QCoreApplication::translate("UndoBatch",
                                               "Batch %1 (\"%2\") is not undone: batch %3 changed "
                                               "its files since; undo it first.")
                .arg(report.number)
                .arg(operation, joined);
        return QCoreApplication::translate("UndoBatch",
                                           "Batch %1 (\"%2\") is not undone: batches %3 changed "
                                           "its files since; undo them first.")
            .arg(report.number)
            .arg(operation, joined);
    }
    QString text = QCoreApplication::translate("UndoBatch", "Undo of \"%1\": %2 file(s) put back.")
                       .arg(operationText(report.operation))
                       .arg(report.undone.size());
    if (report.cancelled)
        text += QLatin1Char('\n') +
                QCoreApplication::translate("UndoBatch",
                                            "The undo was stopped; run it again to undo the rest.");
    else if (report.syncError != 0)
        text += QLatin1Char('\n') +
                QCoreApplication::translate(
                    "UndoBatch", "What was put back could not be made durable (%1); the batch "
                                 "stays in the journal, so run Undo again.")
                    .arg(systemErrorText(quint32(report.syncError)));
    for (const QString& refused : report.refused)
        text += QLatin1Char('\n') +
                QCoreApplication::translate("UndoBatch", "Not undone: %1").arg(refused);
    return text;
}
