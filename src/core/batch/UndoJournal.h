// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/batch/JournalRecord.h"
#include "core/io/FileWrite.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <memory>
#include <optional>

// The journal keeps at most `batches` batches, and drops the oldest while all of them
// together take more than `bytes` (the newest batch always stays).
struct JournalLimits {
    int batches = 20;
    qint64 bytes = qint64(256) << 20;
};

// <user data folder>/Quorvel/undo: computed from the generic data folder, so that the
// window and the command line share it whatever name the running program gave itself.
// XDG_DATA_HOME moves it, as does Qt's test mode.
QString defaultUndoJournalFolder();

// The folder whose journal every batch of this process records into; empty (the start)
// records nothing. The programs set it once at their start.
void setUndoJournalFolder(const QString& folder);
QString undoJournalFolder();

// Appends the records of one batch to a file of its own in the journal folder. The file
// is locked while it is written, so that an undo can tell a running batch.
class JournalWriter {
public:
    JournalWriter(int fd, QString path);
    ~JournalWriter();
    JournalWriter(const JournalWriter&) = delete;
    JournalWriter& operator=(const JournalWriter&) = delete;

    // Adds the record; durable only after the next sync. Records are gathered in memory
    // and written together (at the sync, or once a megabyte has come). Throws FileError.
    void append(const JournalRecord& record);
    // Makes every record appended so far durable, the file's name in its folder too.
    // Throws FileError.
    void sync();
    // Writes what was appended to the file now, not yet durable. Throws FileError.
    void flush();
    const QString& path() const { return m_path; }

private:
    OwnedFd m_fd;
    QString m_path;
    QByteArray m_gathered; // appended, not yet written
    bool m_named = false;  // the folder was synced since the file was created
};

// A file's records in a batch, in the order they were written.
struct JournalEntry {
    qint32 file = -1;
    std::optional<JournalRecord> before;
    QList<JournalRecord> moves;
    QList<JournalRecord> writes; // writes in place that began over journaled bytes
    std::optional<JournalRecord> done;
};

struct JournalBatch {
    QString journalPath;
    QString operation;
    qint64 beganNs = 0;          // when it began, since the epoch; 0 in journals of older versions
    QStringList fileFolders;     // the folders of its files (ending in "/"), as it began; empty in
                                 // journals of older versions
    QList<JournalEntry> entries; // in file order
    QStringList folders;         // created by the batch, in the order they were made
    // The files it created (Created records), in the order they were made; a name found
    // taken has its record's print emptied. None in journals of older versions.
    QList<JournalRecord> created;
    bool ended = false; // ended, or settled after a crash (an End record)
};

// A batch's entries by where their records lie in its journal file, without the records:
// what an undo holds of a large batch while it reads back one entry at a time.
struct JournalEntryIndex {
    qint32 file = -1;
    QVarLengthArray<qint64, 3> records; // offsets, in the order written
};

struct JournalBatchIndex {
    QString journalPath;
    QString operation;
    QList<JournalEntryIndex> entries; // in file order
    QStringList folders;              // created by the batch, in the order they were made
    QStringList entryFolders;         // the folders the entries' files were in or went to
    QList<JournalRecord> created;     // as JournalBatch::created
    bool ended = false;
};

// The batches of one journal folder, oldest first.
class UndoJournal {
public:
    explicit UndoJournal(QString folder, JournalLimits limits = {});

    // Starts a new batch's file (creating the folder) with its Begin record, durable with
    // the first sync: the operation, the time and the folders of the batch's files.
    // Throws FileError.
    std::unique_ptr<JournalWriter> beginBatch(const QString& operation,
                                              const QStringList& batchPaths = {});

    // The number that names a batch for good: its journal file's sequence number.
    static qint64 batchNumber(const QString& journalPath);
    // The journal file of the batch with that number (which may not exist).
    QString batchFile(qint64 number) const;

    // The journal files, oldest first.
    QStringList batchFiles() const;
    std::optional<JournalBatch> lastBatch() const;
    // Whether a batch is still writing the file (in this or another process).
    static bool isBeingWritten(const QString& journalPath);

    void removeBatch(const QString& journalPath);
    // Drops the oldest batches beyond the count and size limits; `keep` always stays.
    void prune(const QString& keep);

    const QString& folder() const { return m_folder; }

private:
    QString m_folder;
    JournalLimits m_limits;
};

// The entries of a journal file's records.
JournalBatch readJournalBatch(const QString& journalPath);

// The same as an index of the records' offsets.
JournalBatchIndex indexJournalBatch(const QString& journalPath);

// Reads back the entries of an index from its journal file, one at a time.
class JournalEntryReader {
public:
    explicit JournalEntryReader(const QString& journalPath);
    // 0, or the errno that kept the file from being opened.
    int error() const { return m_error; }
    // The entry with its records as readJournalBatch gives them; records that cannot be
    // read back (the file changed) are left out.
    JournalEntry read(const JournalEntryIndex& index) const;

private:
    OwnedFd m_fd;
    int m_error = 0;
};
