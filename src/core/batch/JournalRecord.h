// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/batch/OuterBytes.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

// One entry of a batch's journal file. Which fields count depends on the kind.
struct JournalRecord {
    enum class Kind : quint8 {
        Begin = 1, // path: the batch's status name; state.modifiedNs: when it began (0 from
                   // older versions); target: the folders of its files, each ending in "/",
                   // separated by NULs (empty from older versions)
        Before,    // file, path, state and outer: a file as it was before its work
        Folder,    // file, path: a folder about to be created
        Move,      // file, path -> target, state: a file about to be moved
        Done,      // file, path, state, layout, print: the file after its work
        End,       // the batch ended, or what a crash cut short of it was settled
        Writing,   // file, path; layout.leadLength: offset, state.size: length, print: of
                   // the bytes: a write in place over journaled bytes about to begin
        Created,   // file, path; state.size: length, print: of the bytes (writtenPrint): a
                   // new file about to be created beside the batch's files. Another for the
                   // same path with an empty print follows when the name was taken, so that
                   // nothing was created.
    };

    Kind kind = Kind::Begin;
    qint32 file = -1; // the file's index in the batch
    QString path;
    QString target;
    FileState state;
    OuterBytes outer;
    OuterLayout layout;
    QByteArray print; // of the file's lead and tail after its work; empty when unchanged
};

// A record as it is appended: its length, a checksum, then the record. A record cut
// short by a crash fails its checksum and ends the reading.
QByteArray encodeJournalRecord(const JournalRecord& record);

// The records of a journal file's bytes, up to the first that is cut short or damaged.
QList<JournalRecord> decodeJournalRecords(const QByteArray& bytes);

// Reads a journal file's records one by one, handing each to `take`, in blocks, so that
// neither the file nor its records are ever held whole. Stops at the first record that
// is cut short or damaged; false when the file cannot be opened.
bool readJournalRecords(const QString& path, const std::function<void(JournalRecord&)>& take);
// The same, with the offset in the file at which each record begins.
bool readJournalRecordsAt(const QString& path,
                          const std::function<void(JournalRecord&, qint64 offset)>& take);
// The record that begins at `offset` of the journal file open as `fd`; none when it is
// cut short or damaged there.
std::optional<JournalRecord> readJournalRecordAt(int fd, qint64 offset);

// The print of the bytes a write in place puts in a file (a Writing record's).
QByteArray writtenPrint(const QByteArray& bytes);
