// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/BatchRecorder.h"

#include "core/base/FileError.h"
#include "core/filter/ParallelPieces.h"
#include "core/io/IoFaults.h"
#include "core/io/PendingWrites.h"

#include <QSet>
#include <cerrno>
#include <exception>
#include <vector>

namespace {

// The files whose records are read at once, spread over the cores: few enough that a
// chunk cut short by its bytes has read little beyond them.
constexpr qsizetype kReadAtOnce = 64;

// Runs read(k) for every k from 0 to n - 1, on several threads at once; what a read throws
// is kept in errors[k]. With a fault hook set the reads run in order on this thread, so
// that the hook sees the steps as one thread takes them. The reads see no write group,
// so the caller commits its own first.
void readSpread(qsizetype n, std::vector<std::exception_ptr>& errors,
                const std::function<void(qsizetype k)>& read) {
    errors.assign(size_t(n), nullptr);
    const auto one = [&](qsizetype k, int) {
        try {
            read(k);
        } catch (...) {
            errors[size_t(k)] = std::current_exception();
        }
    };
    if (ioFaultHookSet()) {
        for (qsizetype k = 0; k < n; ++k)
            one(k, 0);
        return;
    }
    runInPieces(n, one);
}

// Whether reads are to be spread over threads: a read on another thread commits no
// pending write of this thread's group, so the group commits what it holds first.
void prepareSpreadReads() {
    if (ioFaultHookSet())
        return; // each read on this thread commits a pending write of its file, as always
    if (PendingWrites* pending = PendingWrites::current())
        pending->commitEarly();
}

} // namespace

BatchRecorder::BatchRecorder(const QString& folder, const QString& operation, QStringList paths,
                             bool keepsBytes, PlannedTarget planned)
    : m_journal(folder), m_writer(m_journal.beginBatch(operation, paths)),
      m_paths(std::move(paths)), m_keepsBytes(keepsBytes), m_planned(std::move(planned)) {
    if (m_keepsBytes)
        registerOnThread();
}

BatchRecorder::~BatchRecorder() {
    if (m_keepsBytes)
        unregister();
    try {
        JournalRecord end;
        end.kind = JournalRecord::Kind::End;
        m_writer->append(end);
        m_writer->sync();
    } catch (const FileError&) {
        // What is not durable now is what a crash could have lost: undo copes with both.
    }
    const QString path = m_writer->path();
    m_writer.reset();
    if (m_changed || m_created > 0)
        m_journal.prune(path);
    else
        m_journal.removeBatch(path);
}

JournalRecord BatchRecorder::record(JournalRecord::Kind kind, const QString& path) const {
    JournalRecord r;
    r.kind = kind;
    r.file = qint32(m_current);
    r.path = path;
    return r;
}

void BatchRecorder::beforeWork(qsizetype i) {
    m_current = i;
    if (m_keepsBytes && i >= m_recordedUpTo)
        recordChunk(i);
    if (m_planned && i >= m_plannedUpTo)
        recordPlannedMoves(i);
}

void BatchRecorder::recordPlannedMoves(qsizetype from) {
    const qsizetype end = qMin(from + kChunkFiles, m_paths.size());
    QSet<QString> targets;
    for (qsizetype i = from; i < end; ++i) {
        const QString target = m_planned(i);
        if (target.isEmpty() || target == m_paths[i] || targets.contains(target))
            continue;
        targets.insert(target);
        JournalRecord r = record(JournalRecord::Kind::Move, m_paths[i]);
        r.file = qint32(i);
        r.target = target;
        r.state = fileStateOf(r.path);
        if (!r.state.exists())
            continue; // moved aside by the batch, or gone
        m_writer->append(r);
        m_plannedMoves.insert(i, target);
    }
    if (!m_plannedMoves.isEmpty())
        m_writer->sync();
    m_plannedUpTo = end;
}

void BatchRecorder::recordChunk(qsizetype from) {
    const qsizetype end = qMin(from + kChunkFiles, m_paths.size());
    prepareSpreadReads();
    qint64 bytes = 0;
    qsizetype i = from;
    while (i < end && bytes < kChunkBytes) {
        const qsizetype n = qMin(kReadAtOnce, end - i);
        std::vector<JournalRecord> records(static_cast<size_t>(n));
        std::vector<Held> held(static_cast<size_t>(n));
        std::vector<std::exception_ptr> errors;
        readSpread(n, errors, [&](qsizetype k) {
            JournalRecord& r = records[size_t(k)];
            r = record(JournalRecord::Kind::Before, m_paths.at(i + k));
            r.file = qint32(i + k);
            try {
                const RawFile file(r.path, RawFile::Mode::Read);
                r.state = fileStateOf(file);
                if (r.state.exists())
                    r.outer = readOuterBytes(file);
                held[size_t(k)] = {file.status().st_dev, file.status().st_ino, r.state,
                                   r.outer.lead.size(), r.outer.tail.size()};
            } catch (const FileError&) {
                // Missing, or the work cannot read it either and fails on it.
                r.state = FileState();
            }
        });
        for (qsizetype k = 0; k < n && bytes < kChunkBytes; ++k, ++i) {
            if (errors[size_t(k)])
                std::rethrow_exception(errors[size_t(k)]);
            const JournalRecord& r = records[size_t(k)];
            if (r.state.exists()) {
                const Held& h = held[size_t(k)];
                m_before.insert(i, r.outer);
                m_held.insert(i, h);
                m_heldFile.insert({quint64(h.device), quint64(h.inode)}, i);
            }
            bytes += r.outer.lead.size() + r.outer.tail.size();
            m_writer->append(r);
        }
    }
    m_writer->sync();
    m_recordedUpTo = i;
}

std::optional<JournalRecord> BatchRecorder::doneRecord(qsizetype i, const QString& path) const {
    const auto before = m_before.constFind(i);
    if (before == m_before.constEnd())
        return std::nullopt;
    JournalRecord r = record(JournalRecord::Kind::Done, path);
    r.file = qint32(i);
    try {
        const RawFile file(path, RawFile::Mode::Read);
        r.state = fileStateOf(file);
        const std::optional<OuterLayout> layout = locateAudio(file, *before);
        if (layout) {
            r.layout = *layout;
            const OuterBytes now = outerBytesAt(file, *layout);
            if (now.lead != before->lead || now.tail != before->tail)
                r.print = outerPrint(now);
        } else {
            r.layout = {-1, -1};
        }
    } catch (const FileError&) {
        r.layout = {-1, -1};
    }
    return r;
}

void BatchRecorder::noteDone(qsizetype i, const std::optional<JournalRecord>& done) {
    if (!done)
        return;
    const JournalRecord& r = *done;
    m_changed = m_changed || !r.print.isEmpty() || r.layout.leadLength < 0;
    m_before.remove(i);
    if (const auto held = m_held.constFind(i); held != m_held.constEnd()) {
        m_heldFile.remove({quint64(held->device), quint64(held->inode)});
        m_held.erase(held);
    }
    m_writer->append(r);
    m_doneUnsynced = true;
}

void BatchRecorder::afterWorks(const std::vector<std::pair<qsizetype, QString>>& files) {
    prepareSpreadReads();
    std::vector<std::optional<JournalRecord>> records(files.size());
    std::vector<std::exception_ptr> errors;
    readSpread(qsizetype(files.size()), errors, [&](qsizetype k) {
        records[size_t(k)] = doneRecord(files[size_t(k)].first, files[size_t(k)].second);
    });
    for (size_t k = 0; k < files.size(); ++k) {
        // A file whose record could not be made keeps no Done record, as a crash would
        // leave it: undo still finds its old and new state from its bytes.
        m_plannedMoves.remove(files[k].first);
        if (!errors[k])
            noteDone(files[k].first, records[k]);
    }
}

int BatchRecorder::syncDone() {
    if (!m_doneUnsynced)
        return 0;
    try {
        m_writer->sync();
    } catch (const FileError& e) {
        return e.m_osError > 0 ? e.m_osError : EIO;
    }
    m_doneUnsynced = false;
    return 0;
}

int BatchRecorder::aboutToWrite(const std::vector<Intent>& writes) {
    try {
        for (const Intent& w : writes) {
            const qsizetype i = m_heldFile.value({quint64(w.device), quint64(w.inode)}, -1);
            if (i < 0)
                return EINVAL; // not a file of this batch: no write may go unrecorded
            JournalRecord r;
            r.kind = JournalRecord::Kind::Writing;
            r.file = qint32(i);
            r.path = m_paths[i];
            r.layout.leadLength = w.offset;
            r.state.size = w.bytes.size();
            r.print = writtenPrint(w.bytes);
            m_writer->append(r);
        }
        m_writer->sync();
    } catch (const FileError& e) {
        return e.m_osError > 0 ? e.m_osError : EIO;
    }
    return 0;
}

bool BatchRecorder::holdsOldBytes(const struct stat& status, qint64 offset, qint64 length) const {
    const auto held = m_held.constFind(m_current);
    if (held == m_held.constEnd() || held->device != status.st_dev ||
        held->inode != status.st_ino || held->state.size != status.st_size ||
        held->state.modifiedNs !=
            qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec)
        return false;
    return offset >= 0 &&
           (offset + length <= held->leadLength || offset >= held->state.size - held->tailLength);
}

void BatchRecorder::aboutToCreateFolder(const QString& folder) {
    m_writer->append(record(JournalRecord::Kind::Folder, folder));
    m_writer->sync();
    m_changed = true;
}

void BatchRecorder::aboutToMove(const QString& source, const QString& target) {
    m_changed = true;
    if (const auto planned = m_plannedMoves.constFind(m_current);
        planned != m_plannedMoves.constEnd() && *planned == target && m_current < m_paths.size() &&
        source == m_paths[m_current]) {
        m_plannedMoves.erase(planned); // recorded, durable, before the file's work began
        return;
    }
    JournalRecord r = record(JournalRecord::Kind::Move, source);
    r.target = target;
    r.state = fileStateOf(source);
    m_writer->append(r);
    m_writer->sync();
}

void BatchRecorder::aboutToCreateFile(const QString& path, const QByteArray& bytes) {
    JournalRecord r = record(JournalRecord::Kind::Created, path);
    r.state.size = bytes.size();
    r.print = writtenPrint(bytes);
    m_writer->append(r);
    m_writer->sync();
    ++m_created;
}

void BatchRecorder::fileNotCreated(const QString& path) {
    m_writer->append(record(JournalRecord::Kind::Created, path));
    m_writer->sync();
    --m_created;
}

BatchRecording::BatchRecording(const BatchJob& job, const QStringList& paths,
                               BatchRecorder::PlannedTarget planned) {
    const QString folder = undoJournalFolder();
    if (!folder.isEmpty() && (job.after != BatchAfter::Nothing || job.createsFiles) &&
        !paths.isEmpty()) {
        try {
            m_recorder = std::make_unique<BatchRecorder>(folder, job.operation, paths,
                                                         job.after == BatchAfter::RereadFile,
                                                         std::move(planned));
        } catch (...) {
            m_error = std::current_exception();
        }
    }
    m_changes = std::make_unique<FolderChanges>(m_recorder.get());
    m_observing = std::make_unique<ScopedMoveObserver>(m_changes.get());
}

void BatchRecording::beforeWork(qsizetype i) {
    if (m_error)
        std::rethrow_exception(m_error);
    if (m_recorder)
        m_recorder->beforeWork(i);
}

void BatchRecording::afterWorks(const std::vector<std::pair<qsizetype, QString>>& files) noexcept {
    if (!m_recorder)
        return;
    try {
        m_recorder->afterWorks(files);
    } catch (...) {
        // As for one file: the records lost are what a crash would have lost.
    }
}
