// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/batch/BatchFrame.h"
#include "core/batch/FolderChanges.h"
#include "core/batch/UndoJournal.h"
#include "core/io/OldBytesKeeper.h"
#include "core/naming/MoveObserver.h"

#include <QHash>
#include <QStringList>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Writes one batch into the undo journal while the frame runs it. A job that rewrites
// tags has each file's lead and tail recorded before its work, a chunk of files at a
// time with one sync for the chunk; every move and every folder a naming step makes is
// recorded and synced before it happens, as is every file the work creates: the moves a
// job plans (BatchJob::plannedTarget) a chunk of files at a time with one sync, any other
// alone. After a file's work, what it holds now is recorded so that an undo can tell
// later changes. A batch that changed nothing leaves no journal file.
class BatchRecorder : public MoveObserver, public OldBytesKeeper {
public:
    // The files whose leads and tails are recorded with one sync: this many, or as many
    // as hold this many bytes. Each sync costs about as much as writing a few hundred
    // tags in place.
    static constexpr qsizetype kChunkFiles = 1024;
    static constexpr qint64 kChunkBytes = qint64(32) << 20;

    // Where the job is to move the file of batch index i; empty when it gives none.
    using PlannedTarget = std::function<QString(qsizetype i)>;

    // Starts the batch's journal file. Throws FileError.
    BatchRecorder(const QString& folder, const QString& operation, QStringList paths,
                  bool keepsBytes, PlannedTarget planned = {});
    ~BatchRecorder() override;

    // Before file i's work: its records, if not yet written, are durable on return.
    // Throws FileError.
    void beforeWork(qsizetype i);
    // After the work of several files (and their group's commit): each file's index and
    // the path it is found at. What each holds now is read for all at once, on several
    // threads, and recorded in the order given.
    void afterWorks(const std::vector<std::pair<qsizetype, QString>>& files);

    // Makes the Done records appended since the last call durable, so that a file is
    // reported only once the next start would leave it as it is. Returns 0 or the errno.
    int syncDone();

    void aboutToCreateFolder(const QString& folder) override;
    void aboutToMove(const QString& source, const QString& target) override;
    // A file the work creates is recorded, durable, before it is; so is a name that was
    // taken, so that undo never takes a file that was there already for the batch's.
    void aboutToCreateFile(const QString& path, const QByteArray& bytes) override;
    void fileNotCreated(const QString& path) override;
    // The current file's lead and tail, as recorded, while it is as it was then.
    bool holdsOldBytes(const struct stat& status, qint64 offset, qint64 length) const override;
    int aboutToWrite(const std::vector<Intent>& writes) override;

private:
    // A recorded file as it was: to tell that a write in place is about to change the very
    // bytes the journal holds.
    struct Held {
        dev_t device;
        ino_t inode;
        FileState state;
        qint64 leadLength;
        qint64 tailLength;
    };

    void recordChunk(qsizetype from);
    // File i's Done record, read from the file at `path`; none when its old state was not
    // recorded. Only reads, so several may run at once.
    std::optional<JournalRecord> doneRecord(qsizetype i, const QString& path) const;
    void noteDone(qsizetype i, const std::optional<JournalRecord>& done);
    // Records, with one sync, the planned moves of the files from `from` on that are where
    // the batch found them, each target planned for no other file of the chunk; a move
    // that happens as planned is then not recorded again. A planned move that does not
    // happen (it fails, or the file takes another way) is to undo one that never began.
    void recordPlannedMoves(qsizetype from);
    JournalRecord record(JournalRecord::Kind kind, const QString& path) const;

    UndoJournal m_journal;
    std::unique_ptr<JournalWriter> m_writer;
    QStringList m_paths;
    bool m_keepsBytes;
    qsizetype m_current = -1;
    qsizetype m_recordedUpTo = 0;
    QHash<qsizetype, OuterBytes> m_before; // recorded, waiting for the file's work
    QHash<qsizetype, Held> m_held;
    QHash<QPair<quint64, quint64>, qsizetype> m_heldFile; // by device and inode
    PlannedTarget m_planned;
    qsizetype m_plannedUpTo = 0;
    QHash<qsizetype, QString> m_plannedMoves; // recorded, waiting for the file's work
    bool m_changed = false;
    qsizetype m_created = 0; // files created, less those whose name was taken
    bool m_doneUnsynced = false;
};

// The frame's view of the journal: records a batch into the process's journal folder
// (setUndoJournalFolder) when one is set and the job changes files, and does nothing
// otherwise. A journal that cannot be written fails each file before its work, so that
// no change goes unrecorded. Journal or not, it notes the folders the batch's moves and
// folder creations change, for syncNames.
class BatchRecording {
public:
    BatchRecording(const BatchJob& job, const QStringList& paths,
                   BatchRecorder::PlannedTarget planned = {});
    BatchRecording(const BatchRecording&) = delete;
    BatchRecording& operator=(const BatchRecording&) = delete;

    void beforeWork(qsizetype i);
    void afterWorks(const std::vector<std::pair<qsizetype, QString>>& files) noexcept;
    // Makes the files' Done records durable; 0 or the errno of a failure.
    int syncDone() { return m_recorder ? m_recorder->syncDone() : 0; }
    // Makes the names changed since the last call durable; 0 or the errno of a failure.
    int syncNames() { return m_changes->syncNoted(); }

private:
    std::unique_ptr<BatchRecorder> m_recorder;
    std::exception_ptr m_error;
    std::unique_ptr<FolderChanges> m_changes;
    std::unique_ptr<ScopedMoveObserver> m_observing;
};
