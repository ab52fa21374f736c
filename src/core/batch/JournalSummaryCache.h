// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/batch/JournalBatches.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

// The summaries of the batches of one undo journal, kept between looks: a batch file is
// read again only when it is new, has changed since (its size or time) or was still being
// written, so that keeping them current after each batch costs a listing of the folder.
class JournalSummaryCache {
public:
    // Brings the summaries up to date with the journal in `folder` (none when it is empty)
    // and returns them, oldest first.
    const QList<JournalBatchSummary>& update(const QString& folder);
    const QList<JournalBatchSummary>& batches() const { return m_batches; }
    // The batch with this number; null when the journal held none at the last update.
    const JournalBatchSummary* find(qint64 number) const;

private:
    struct Entry {
        qint64 size = 0;
        QDateTime modified;
        JournalBatchSummary summary;
    };
    QString m_folder;
    QHash<QString, Entry> m_entries; // by journal file
    QList<JournalBatchSummary> m_batches;
};
