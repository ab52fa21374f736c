// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/InterruptedBatches.h"

#include "core/base/FileError.h"
#include "core/batch/OuterBytes.h"
#include "core/io/FileWrite.h"
#include "core/io/InPlaceWrite.h"
#include "core/io/PathCodec.h"
#include "core/io/PathInfo.h"
#include "core/io/RawFile.h"
#include "core/io/SafeWrite.h"
#include "core/io/WriteLock.h"
#include "core/naming/PathText.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray endRecordBytes() {
    JournalRecord end;
    end.kind = JournalRecord::Kind::End;
    return encodeJournalRecord(end);
}

// Whether the journal file ends with its End record; read from its end only, as most do.
bool hasEnded(const QString& journalPath) {
    const QByteArray end = endRecordBytes();
    QFile file(journalPath);
    if (!file.open(QIODevice::ReadOnly) || file.size() < end.size())
        return false;
    return file.seek(file.size() - end.size()) && file.read(end.size()) == end;
}

void addPaths(const JournalBatch& batch, QSet<QString>& paths) {
    for (const JournalEntry& entry : batch.entries) {
        if (entry.before)
            paths.insert(entry.before->path);
        if (entry.done)
            paths.insert(entry.done->path);
        for (const JournalRecord& move : entry.moves) {
            paths.insert(move.path);
            paths.insert(move.target);
        }
    }
}

// The bytes the journal holds for [offset, offset + length) of the file before the batch:
// in its lead, or in its tail (bytes past its old end are none); nothing when they are
// not held.
std::optional<QByteArray> heldOldBytes(const JournalRecord& before, qint64 offset, qint64 length) {
    const OuterBytes& outer = before.outer;
    if (offset >= 0 && offset + length <= outer.lead.size())
        return outer.lead.mid(offset, length);
    const qint64 tailStart = before.state.size - outer.tail.size();
    if (offset >= tailStart)
        return outer.tail.mid(offset - tailStart, length);
    return std::nullopt;
}

// Puts back the file's last journaled write in place when it was cut short: the file
// holds neither what the write put there nor what was there before. The audio must lie
// where it lay, or the file is not what the batch wrote. Returns whether it put back.
bool putBackCutShortWrite(const JournalEntry& entry) {
    const JournalRecord& before = *entry.before;
    const JournalRecord& write = entry.writes.last();
    const qint64 offset = write.layout.leadLength;
    const qint64 length = write.state.size;
    const std::optional<QByteArray> old = heldOldBytes(before, offset, length);
    if (!old)
        return false;
    const WriteLock lock(before.path);
    RawFile file(before.path, RawFile::Mode::ReadWrite);
    const QByteArray now = file.readUpTo(offset, length);
    if (writtenPrint(now) == write.print)
        return false; // it finished
    if (now == *old && file.size() == before.state.size)
        return false; // it never began
    const std::optional<OuterLayout> layout = locateAudio(file, before.outer);
    if (!layout || layout->leadLength != before.outer.lead.size())
        return false;
    file.writeAt(offset, *old);
    file.truncate(before.state.size);
    const struct timespec times[2] = {
        {0, UTIME_OMIT},
        {time_t(before.state.modifiedNs / 1000000000), long(before.state.modifiedNs % 1000000000)}};
    (void)::futimens(file.descriptor(), times);
    if (::fsync(file.descriptor()) != 0)
        throw FileError::fromErrno(errno, before.path);
    return true;
}

// Settles one batch whose journal file this process holds locked.
void settleBatch(const JournalBatch& batch, const QSet<QString>& changedLater,
                 SettleReport& report) {
    report.removed += settleLeftovers(batch);
    for (const JournalEntry& entry : batch.entries) {
        if (!entry.before || entry.done || entry.writes.isEmpty() || !entry.moves.isEmpty() ||
            changedLater.contains(entry.before->path))
            continue;
        try {
            if (putBackCutShortWrite(entry))
                ++report.putBack;
        } catch (const FileError&) {
            // Gone or unreadable now: nothing of it can be put back.
        }
    }
}

} // namespace

qsizetype settleLeftovers(const JournalBatch& batch) {
    QSet<QString> seen;
    QStringList folders;
    const auto note = [&](const QString& path) {
        const QString folder = folderOf(path);
        if (!folder.isEmpty() && !seen.contains(folder)) {
            seen.insert(folder);
            folders.append(folder);
        }
    };
    for (const JournalEntry& entry : batch.entries) {
        QString path = entry.before ? entry.before->path : QString();
        if (path.isEmpty() && !entry.moves.isEmpty())
            path = entry.moves.last().target;
        if (path.isEmpty() && entry.done)
            path = entry.done->path;
        note(path);
    }
    for (const JournalRecord& created : batch.created)
        note(created.path);
    return settleLeftovers(folders);
}

qsizetype settleLeftovers(const QStringList& folders) {
    qsizetype settled = 0;
    for (const QString& folder : folders) {
        const int fd = ::open(encodePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            continue;
        const OwnedFd dir(fd);
        for (const QByteArray& name : folderEntryNames(fd)) {
            if (removeStaleReplacement(fd, name) || recoverInterruptedWrite(fd, name))
                ++settled;
        }
    }
    return settled;
}

SettleReport settleInterruptedBatches(const UndoJournal& journal) {
    SettleReport report;
    const QStringList files = journal.batchFiles();
    for (qsizetype i = files.size() - 1; i >= 0; --i) {
        if (hasEnded(files[i]))
            continue;
        // Held while it is settled, so that neither an undo nor another start takes it.
        OwnedFd locked(::open(encodePath(files[i]).constData(), O_WRONLY | O_APPEND | O_CLOEXEC));
        if (!locked.isOpen() || ::flock(locked.get(), LOCK_EX | LOCK_NB) != 0)
            continue; // a batch still running, or gone
        const JournalBatch batch = readJournalBatch(files[i]);
        if (batch.ended)
            continue;
        QSet<QString> changedLater;
        for (qsizetype later = i + 1; later < files.size(); ++later)
            addPaths(readJournalBatch(files[later]), changedLater);
        settleBatch(batch, changedLater, report);
        const QByteArray end = endRecordBytes();
        if (writeFully(locked.get(), end.constData(), end.size()) == 0)
            (void)::fdatasync(locked.get());
    }
    return report;
}

QString settleReportText(const SettleReport& report) {
    if (report.isEmpty())
        return QString();
    return QCoreApplication::translate("InterruptedBatches",
                                       "An interrupted batch was settled: %1 file(s) put back as "
                                       "they were, %2 temporary file(s) removed or put back.")
        .arg(report.putBack)
        .arg(report.removed);
}
