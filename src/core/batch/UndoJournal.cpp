// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/UndoJournal.h"

#include "core/base/FileError.h"
#include "core/io/FileWrite.h"
#include "core/io/FolderSync.h"
#include "core/io/PathCodec.h"
#include "core/naming/PathText.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Keeps the undo journal on disk, one numbered file per batch, appended to while the batch runs
// and read back for an undo. beginBatch claims the next free number and hands out a JournalWriter,
// whose records gather in memory until a flush and are durable after a sync. Numbering, lastBatch
// and prune rest on batchFiles listing the oldest batch first. Reading comes in two forms:
// readJournalBatch holds the records themselves, while indexJournalBatch holds the offsets of the
// file records, which a JournalEntryReader turns into one entry at a time.
constexpr int kSequenceDigits = 10;
// A record's header and the fixed part of its payload, at the least.
constexpr qint64 kSmallestRecordBytes = 64;
const QString kSuffix = QStringLiteral(".batch");

QMutex s_folderMutex;
QString s_folder;

[[noreturn]] void fail(int err, const QString& path) {
    throw FileError::fromErrno(err, path);
}

// The name must end in kSuffix, whose length is cut off unchecked: "0000000042.batch" gives 42.
// Text that is not a number gives 0, which batchFiles() turns away.
qint64 sequenceOf(const QString& fileName) {
    return fileName.chopped(kSuffix.size()).toLongLong();
}

} // namespace

QString defaultUndoJournalFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Quorvel/undo");
}

void setUndoJournalFolder(const QString& folder) {
    const QMutexLocker lock(&s_folderMutex);
    s_folder = folder;
}

// Returns a copy made under the lock; it is empty until setUndoJournalFolder has set a folder.
QString undoJournalFolder() {
    const QMutexLocker lock(&s_folderMutex);
    return s_folder;
}

JournalWriter::JournalWriter(int fd, QString path) : m_fd(fd), m_path(std::move(path)) {}

// Does not flush: records gathered since the last flush or sync go with the writer.
JournalWriter::~JournalWriter() = default;

// The record may stay in memory until 1 MiB has gathered, so a caller that needs it on disk before
// touching a file must call sync().
void JournalWriter::append(const JournalRecord& record) {
    constexpr qsizetype kGatheredBytes = qsizetype(1) << 20;
    m_gathered += encodeJournalRecord(record);
    if (m_gathered.size() >= kGatheredBytes)
        flush();
}

void JournalWriter::flush() {
    if (m_gathered.isEmpty())
        return;
    // The error is thrown only after the buffer is cleared; otherwise the next flush would write
    // the same records again behind the part that got through.
    const int err = writeFully(m_fd.get(), m_gathered.constData(), m_gathered.size());
    // What failed to go is dropped: a reading of the file stops at a record cut short.
    m_gathered.clear();
    if (err)
        fail(err, m_path);
}

void JournalWriter::sync() {
    flush();
    if (::fdatasync(m_fd.get()) != 0)
        fail(errno, m_path);
    // A new file's name lives in its folder, so syncing the data alone could leave the journal
    // unreachable after a crash. Once is enough, and m_named is set only on success, so a failed
    // folder sync is tried again by the next sync().
    if (!m_named) {
        const QString folder = QFileInfo(m_path).absolutePath();
        if (const int err = syncFolder(folder))
            fail(err, folder);
        m_named = true;
    }
}

UndoJournal::UndoJournal(QString folder, JournalLimits limits)
    : m_folder(std::move(folder)), m_limits(limits) {}

qint64 UndoJournal::batchNumber(const QString& journalPath) {
    return sequenceOf(QFileInfo(journalPath).fileName());
}

// Pads the number to ten digits, 42 becoming "0000000042.batch". undoBatch looks a batch up by
// comparing this text with the listed paths.
QString UndoJournal::batchFile(qint64 number) const {
    // Spelled as batchFiles() spells it.
    return QDir(m_folder).filePath(
        QStringLiteral("%1%2").arg(number, kSequenceDigits, 10, QLatin1Char('0')).arg(kSuffix));
}

// Of batchPaths only the folders are recorded, each once, in the order first met. Throws a
// FileError when the journal folder or the batch file cannot be made.
std::unique_ptr<JournalWriter> UndoJournal::beginBatch(const QString& operation,
                                                       const QStringList& batchPaths) {
    QStringList folders;
    QSet<QString> seen;
    for (const QString& path : batchPaths) {
        const QString folder = folderOf(path);
        if (!folder.isEmpty() && !seen.contains(folder)) {
            seen.insert(folder);
            folders.append(folder);
        }
    }
    // mkpath tells only that it failed, so EACCES stands for whatever the cause was.
    if (!QDir().mkpath(m_folder))
        fail(EACCES, m_folder);
    // The journal holds the tags of the user's files: for the user's eyes only.
    (void)::chmod(encodePath(m_folder).constData(), 0700);
    const QStringList files = batchFiles();
    // Counts on from the newest file and leaves gaps unfilled: with 3 and 7 present the next is 8,
    // so a new batch sorts last.
    qint64 sequence = files.isEmpty() ? 1 : sequenceOf(QFileInfo(files.last()).fileName()) + 1;
    for (;; ++sequence) {
        const QString path = batchFile(sequence);
        // O_EXCL makes creating the file the claim on its number; if another process was quicker,
        // the loop tries the next one.
        const int fd = ::open(encodePath(path).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            fail(errno, path);
        (void)::flock(fd, LOCK_EX | LOCK_NB);
        auto writer = std::make_unique<JournalWriter>(fd, path);
        JournalRecord begin;
        begin.kind = JournalRecord::Kind::Begin;
        // The Begin record borrows the fields of a file record: path carries the operation,
        // modifiedNs the start time (milliseconds times 1000000), and target the folders, joined
        // by a null character because no path can contain one.
        begin.path = operation;
        begin.state.modifiedNs = QDateTime::currentMSecsSinceEpoch() * 1000000;
        begin.target = folders.join(QChar(0));
        writer->append(begin);
        // At once, so that a list of the journal names the batch while it runs.
        writer->flush();
        return writer;
    }
}

QStringList UndoJournal::batchFiles() const {
    QStringList files;
    if (m_folder.isEmpty())
        return files; // no journal (an empty name would be the working folder)
    const QDir dir(m_folder);
    for (const QString& name : dir.entryList({QStringLiteral("*") + kSuffix}, QDir::Files)) {
        // Passes over names this journal would not write, such as "42.batch" (too short) or
        // "0000000000.batch" (no valid number).
        if (name.size() == kSequenceDigits + kSuffix.size() && sequenceOf(name) > 0)
            files.append(dir.filePath(name));
    }
    // With the same folder and digit count throughout, plain text order is number order.
    std::sort(files.begin(), files.end());
    return files;
}

std::optional<JournalBatch> UndoJournal::lastBatch() const {
    const QStringList files = batchFiles();
    if (files.isEmpty())
        return std::nullopt;
    return readJournalBatch(files.last());
}

// Probes with a shared lock, which is refused while the writer's descriptor holds its exclusive
// one. The kernel drops that lock when the writer's process dies, so a crashed batch does not
// count as running. A file that cannot be opened gives false.
bool UndoJournal::isBeingWritten(const QString& journalPath) {
    const OwnedFd fd(::open(encodePath(journalPath).constData(), O_RDONLY | O_CLOEXEC));
    return fd.isOpen() && ::flock(fd.get(), LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

void UndoJournal::removeBatch(const QString& journalPath) {
    ::unlink(encodePath(journalPath).constData());
    syncFolder(m_folder);
}

// Drops the oldest batches while either limit is exceeded, but stops at `keep` even if one still
// is. With a limit of 3 batches, files 1 to 5 and `keep` at 5, batches 1 and 2 go; with `keep` at
// 1, none do.
void UndoJournal::prune(const QString& keep) {
    QStringList files = batchFiles();
    qint64 total = 0;
    for (const QString& file : files)
        total += QFileInfo(file).size();
    while (!files.isEmpty() && files.first() != keep &&
           (files.size() > m_limits.batches || total > m_limits.bytes)) {
        // Taken before the unlink, since a missing file reports size 0 and the total would never
        // shrink.
        total -= QFileInfo(files.first()).size();
        ::unlink(encodePath(files.takeFirst()).constData());
    }
}

namespace {

// Puts a file's record (not a Begin, End or Folder record) into its entry.
void placeRecord(JournalEntry& entry, JournalRecord&& record) {
    // Moves and writes pile up in journal order, which undoEntry needs to reverse the moves from
    // the last; for the other kinds a later record replaces the earlier one.
    switch (record.kind) {
    case JournalRecord::Kind::Before:
        entry.before = std::move(record);
        break;
    case JournalRecord::Kind::Move:
        entry.moves.append(std::move(record));
        break;
    case JournalRecord::Kind::Writing:
        entry.writes.append(std::move(record));
        break;
    default:
        // The same path once in memory, however many records name it.
        if (entry.before && record.path == entry.before->path)
            record.path = entry.before->path;
        entry.done = std::move(record);
        break;
    }
}

// placeRecord files any kind it does not name as the entry's done record, so the batch-wide kinds
// must be held back first.
bool isFileRecord(JournalRecord::Kind kind) {
    return kind != JournalRecord::Kind::Begin && kind != JournalRecord::Kind::End &&
           kind != JournalRecord::Kind::Folder && kind != JournalRecord::Kind::Created;
}

// A Created record joins the batch's list; one that says the name was taken empties the
// print of the record before it for that path.
void noteCreated(QList<JournalRecord>& created, JournalRecord&& record) {
    if (record.print.isEmpty()) {
        // Searched from the newest, as the same path may be listed more than once. removeCreated
        // leaves a file alone when its print is empty.
        for (auto it = created.rbegin(); it != created.rend(); ++it) {
            if (it->path == record.path) {
                it->print.clear();
                break;
            }
        }
        return;
    }
    created.append(std::move(record));
}

} // namespace

JournalBatch readJournalBatch(const QString& journalPath) {
    JournalBatch batch;
    batch.journalPath = journalPath;
    QHash<qint32, qsizetype> entryOf; // a file's entry, counted from 1
    // Room for more entries than the file can hold (no record takes fewer bytes), so that
    // the list never grows by copying; the room not used is never touched, and takes no
    // memory.
    batch.entries.reserve(QFileInfo(journalPath).size() / kSmallestRecordBytes + 1);
    readJournalRecords(journalPath, [&](JournalRecord& record) {
        if (record.kind == JournalRecord::Kind::Begin) {
            batch.operation = record.path;
            batch.beganNs = record.state.modifiedNs;
            if (!record.target.isEmpty())
                batch.fileFolders = record.target.split(QChar(0));
            return;
        }
        if (record.kind == JournalRecord::Kind::End) {
            batch.ended = true;
            return;
        }
        if (record.kind == JournalRecord::Kind::Folder) {
            batch.folders.append(record.path);
            return;
        }
        if (record.kind == JournalRecord::Kind::Created) {
            noteCreated(batch.created, std::move(record));
            return;
        }
        // A file number not met before comes back as 0, hence the count from 1: the first file
        // gets 1 and sits at entries[0]. The reference writes the new position back into the hash.
        qsizetype& at = entryOf[record.file];
        if (at == 0) {
            batch.entries.append(JournalEntry{record.file, {}, {}, {}, {}});
            at = batch.entries.size();
        }
        placeRecord(batch.entries[at - 1], std::move(record));
    });
    // The positions in entryOf no longer hold after this.
    std::sort(batch.entries.begin(), batch.entries.end(),
              [](const JournalEntry& a, const JournalEntry& b) { return a.file < b.file; });
    return batch;
}

// Keeps Created records whole but only offsets for the file records, so memory does not grow with
// the tags they carry. The entryFolders let the undo settle leftovers before it reads the first
// entry.
JournalBatchIndex indexJournalBatch(const QString& journalPath) {
    JournalBatchIndex batch;
    batch.journalPath = journalPath;
    QHash<qint32, qsizetype> entryOf; // a file's entry, counted from 1
    QSet<QString> folders;
    const auto noteFolder = [&](const QString& path) {
        if (const QString folder = folderOf(path); !folder.isEmpty() && !folders.contains(folder)) {
            folders.insert(folder);
            batch.entryFolders.append(folder);
        }
    };
    readJournalRecordsAt(journalPath, [&](JournalRecord& record, qint64 offset) {
        if (record.kind == JournalRecord::Kind::Begin) {
            batch.operation = record.path;
        } else if (record.kind == JournalRecord::Kind::End) {
            batch.ended = true;
        } else if (record.kind == JournalRecord::Kind::Folder) {
            batch.folders.append(record.path);
        } else if (record.kind == JournalRecord::Kind::Created) {
            // Must come before noteCreated, which may move the path out of the record.
            noteFolder(record.path);
            noteCreated(batch.created, std::move(record));
        } else {
            qsizetype& at = entryOf[record.file];
            if (at == 0) {
                batch.entries.append(JournalEntryIndex{record.file, {}});
                at = batch.entries.size();
            }
            batch.entries[at - 1].records.append(offset);
            noteFolder(record.path);
            if (record.kind == JournalRecord::Kind::Move)
                noteFolder(record.target);
        }
    });
    std::sort(
        batch.entries.begin(), batch.entries.end(),
        [](const JournalEntryIndex& a, const JournalEntryIndex& b) { return a.file < b.file; });
    return batch;
}

// A failed open is kept as an error instead of thrown; check error() before calling read().
JournalEntryReader::JournalEntryReader(const QString& journalPath)
    : m_fd(::open(encodePath(journalPath).constData(), O_RDONLY | O_CLOEXEC)) {
    if (!m_fd.isOpen())
        m_error = errno;
}

// Replays the offsets in journal order, giving the entry the same shape as readJournalBatch does.
// A record that cannot be read back is left out of it.
JournalEntry JournalEntryReader::read(const JournalEntryIndex& index) const {
    JournalEntry entry;
    entry.file = index.file;
    for (const qint64 offset : index.records) {
        std::optional<JournalRecord> record = readJournalRecordAt(m_fd.get(), offset);
        if (record && isFileRecord(record->kind))
            placeRecord(entry, std::move(*record));
    }
    return entry;
}
