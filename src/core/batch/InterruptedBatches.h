// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/batch/UndoJournal.h"

#include <QString>
#include <QtGlobal>

// What settling the journal's interrupted batches did.
struct SettleReport {
    qsizetype putBack = 0; // files whose write in place was cut short, put back as they were
    qsizetype removed = 0; // temporary copies and recovery records removed beside files

    bool isEmpty() const { return putBack == 0 && removed == 0; }
};

// Settles every batch of the journal that a crash or a kill cut short (one that no
// process is writing and that has no End record), wherever its files are: the temporary
// copies of its growing writes and the recovery records beside its files are removed or
// put back, and each of its writes in place that began over bytes the journal holds is
// put back where the file holds neither its old nor its new bytes. A file that a later
// batch of the journal changed is left alone. Each settled batch gets its End record and
// can still be undone. Both programs do this at their start.
SettleReport settleInterruptedBatches(const UndoJournal& journal);

// What the user is told; empty when nothing was settled.
QString settleReportText(const SettleReport& report);

// Settles what a batch left beside its files: temporary copies go, and recovery records
// are put back over their files. Returns how many were settled.
qsizetype settleLeftovers(const JournalBatch& batch);
// The same in the folders of a batch's files.
qsizetype settleLeftovers(const QStringList& folders);
