// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/batch/UndoJournal.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

// What the journal says of one of its batches: enough to tell which batch the user means
// and what undoing it would touch.
struct JournalBatchSummary {
    qint64 number = 0; // names the batch for good (UndoJournal::batchNumber)
    QString journalPath;
    QString operation;   // the batch's status name
    QDateTime time;      // when it began (older journals: when their file was last written)
    qsizetype files = 0; // the files it changed or created, or may have when it was cut short
    // The folders of the files it ran over and of the places it moved them to, each ending
    // in "/", sorted.
    QStringList folders;
    QList<QStringList> changedFiles; // the paths each changed file had, before and after
    QSet<QString> paths;             // all of them
    bool running = false;            // still being written
};

// The summary of one journal file. Reads it record by record, holding none of its bytes.
JournalBatchSummary summarizeJournalBatch(const QString& journalPath);

// The summaries of every batch of the journal, oldest first.
QList<JournalBatchSummary> summarizeJournal(const UndoJournal& journal);

// Whether the batch changed files at or under any of the paths (absolute and clean): a
// file it changed, or a folder that holds one of its folders.
bool batchTouches(const JournalBatchSummary& batch, const QStringList& paths);

// The newest of the batches (oldest first) that changed files at or under the paths.
std::optional<JournalBatchSummary> newestBatchTouching(const QList<JournalBatchSummary>& batches,
                                                       const QStringList& paths);

// The numbers of the batches after the one numbered `number` (of `batches`, oldest first)
// that changed its files since: a file it changed, or one that a batch between them
// changed after it. Oldest first; empty when none did (or there is no such batch).
QList<qint64> batchesTouchingSince(const QList<JournalBatchSummary>& batches, qint64 number);
