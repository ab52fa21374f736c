// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/io/FileWrite.h"
#include "core/io/OldBytesKeeper.h"

#include <QByteArray>
#include <QString>
#include <sys/stat.h>

// Overwriting part of a file where it lies, so that a crash or a power loss at any moment
// leaves the file old or new, never a mix: the bytes about to be overwritten go first to a
// recovery record ".<name>.quorvel-backup-XXXXXX" beside the file, made durable before the
// file is touched; then the new bytes are written and synced, and the record goes. The
// record holds the file's name, identity and size and the old bytes, and is locked while
// its writer runs; one found without a running writer is put back over its file by
// recoverInterruptedWrite (the folder scan does this before files are read).
//
// Where the batch's undo journal holds the overwritten bytes durably already
// (OldBytesKeeper), no record is made: the write keeps the old bytes in memory only, to
// put them back itself when it fails, and an interrupted one is put back from the journal.
//
// The steps are separate so that a write group can take many files through each step
// together (one journal commit for many records); a write of one file alone goes through
// a group of one (writeInPlace, SafeWrite.h).
class InPlaceWrite {
public:
    // The new contents of [offset, offset + bytes.size()) of the open file `fileFd`, whose
    // real path is `target`; writing past the end makes the file longer.
    InPlaceWrite(const QString& target, int fileFd, qint64 offset, QByteArray bytes);
    // The first `length` bytes of the open file `sourceFd` become the whole file.
    InPlaceWrite(const QString& target, int fileFd, int sourceFd, qint64 length);
    // The file is cut to its first `length` bytes; the bytes cut off are kept as the
    // bytes overwritten are.
    struct Cut {
        qint64 length;
    };
    InPlaceWrite(const QString& target, int fileFd, Cut cut);
    // An unfinished write that had started is undone from the record; if that fails too,
    // the record stays for the next run.
    ~InPlaceWrite();
    InPlaceWrite(const InPlaceWrite&) = delete;
    InPlaceWrite& operator=(const InPlaceWrite&) = delete;

    const QString& target() const { return m_target; }
    dev_t device() const { return m_original.st_dev; }
    ino_t inode() const { return m_original.st_ino; }
    qint64 newBytes() const { return m_newLength; }
    // -1 for a write whose old bytes the journal holds.
    int recordFd() const { return m_recordFd.get(); }
    bool hasRecord() const { return m_recordFd.isOpen(); }
    // The journal that holds the old bytes instead of a record, or null, and what it is
    // told before the write begins.
    OldBytesKeeper* keeper() const { return m_keeper; }
    OldBytesKeeper::Intent intent() const {
        return {m_original.st_dev, m_original.st_ino, m_offset, m_bytes};
    }
    int fileFd() const { return m_fileFd.get(); }

    // Each throws FileError; the folder syncs are left to the caller. A group syncs the
    // records and the files through their descriptors instead, many together, and tells
    // the keeper of writes without a record about them before any begins.
    void syncRecord();
    // Refuses (ESTALE) a file that another program changed or replaced since it was read.
    void write();
    void syncFile();
    void finish();
    // After finish(), the removed record's descriptor, for the caller to close (its last
    // close frees the record's blocks); -1 before.
    int takeRemovedRecord();

private:
    void createRecord(qint64 offset, qint64 length);
    void undo();

    QString m_target;
    // Copies of the caller's descriptors (sharing its lock on the file), and the record.
    OwnedFd m_fileFd;
    OwnedFd m_sourceFd;
    struct stat m_original {};
    qint64 m_offset = 0;
    QByteArray m_bytes;
    qint64 m_newLength = 0;
    qint64 m_newSize = -1; // where the file ends afterwards; -1 where the write leaves it
    QByteArray m_recordName;
    OwnedFd m_recordFd;
    // Without a record: the journal that holds the old bytes, and those bytes again.
    OldBytesKeeper* m_keeper = nullptr;
    QByteArray m_oldBytes;
    bool m_started = false;
    bool m_finished = false;
};

bool isRecoveryRecordName(const QByteArray& name);

// For a record in the folder whose writer is gone: puts the old bytes back over the file
// unless the record is incomplete (then the file was never touched), and removes the
// record. A record whose file is gone or is another file now is left for the user.
// Returns whether the record was removed.
bool recoverInterruptedWrite(int folderFd, const QByteArray& name);
