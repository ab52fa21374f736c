// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/base/Progress.h"
#include "core/batch/UndoJournal.h"

#include <QList>
#include <QString>
#include <QStringList>

// What an undo did with the newest batch of a journal.
struct UndoReport {
    bool found = false;   // there was a batch to undo
    bool running = false; // the newest batch is still being written: nothing was touched
    bool cancelled = false;
    qint64 number = 0; // the batch's number in the journal
    QString operation; // the batch's status name
    // The later batches that changed the batch's files since: nothing was touched.
    QList<qint64> touchedSince;
    QStringList undone;  // what was put back: a path, or "new path -> old path"
    QStringList refused; // "path: why", for each file left as it is
    // The errno of a failed sync of what was put back (the batch then stays), or 0.
    int syncError = 0;

    bool succeeded() const {
        return found && !running && touchedSince.isEmpty() && !cancelled && refused.isEmpty() &&
               syncError == 0;
    }
};

// Undoes the newest batch of the journal, file by file from the last: tags are put back
// byte for byte around the unchanged audio (a safe write that keeps the permissions,
// then the old modification time), moves are reversed without ever replacing a file, and
// the folders the batch created are removed when empty, as are the files it created while
// they hold exactly the bytes it wrote. A file that changed since the batch is refused and
// left as it is. A batch that was stopped or cut short by a crash is undone as far as it
// got. Every file, name and folder put back is made durable before the batch leaves the
// journal, which it does once the walk ends, also when files were refused; a cancelled
// undo, or one whose changes could not be synced, keeps it, and undoing it again skips
// what is back already.
UndoReport undoLastBatch(UndoJournal& journal, const CancelFlag* cancel = nullptr);

// Undoes the journal's batch with this number in the same way, when no later batch
// changed its files since (batchesTouchingSince); otherwise the report names those
// batches and nothing is touched. A number the journal does not hold is not found.
UndoReport undoBatch(UndoJournal& journal, qint64 number, const CancelFlag* cancel = nullptr);

// The message telling what was undone and what was refused.
QString undoReportText(const UndoReport& report);
