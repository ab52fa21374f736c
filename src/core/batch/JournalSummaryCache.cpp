// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/JournalSummaryCache.h"

#include "core/batch/UndoJournal.h"

#include <QFileInfo>

// Rebuilds the batch list from the folder's journal files, reusing a summary from the previous run
// where a file's size and time are unchanged and reading the file otherwise. find() searches that
// list, so it sees only what the last update() stored, and its pointer must not be used after the
// next one.
const QList<JournalBatchSummary>& JournalSummaryCache::update(const QString& folder) {
    if (folder != m_folder) {
        m_folder = folder;
        m_entries.clear();
    }
    m_batches.clear();
    if (folder.isEmpty())
        return m_batches;
    QHash<QString, Entry> entries;
    for (const QString& file : UndoJournal(folder).batchFiles()) {
        const QFileInfo info(file);
        Entry entry;
        entry.size = info.size();
        entry.modified = info.lastModified();
        const auto known = m_entries.constFind(file);
        if (known != m_entries.cend() && !known->summary.running && known->size == entry.size &&
            known->modified == entry.modified)
            entry.summary = known->summary;
        else
            entry.summary = summarizeJournalBatch(file);
        m_batches.append(entry.summary);
        entries.insert(file, std::move(entry));
    }
    // Replacing the whole map drops the entries of files that are no longer listed.
    m_entries = std::move(entries);
    return m_batches;
}

const JournalBatchSummary* JournalSummaryCache::find(qint64 number) const {
    for (const JournalBatchSummary& batch : m_batches) {
        if (batch.number == number)
            return &batch;
    }
    return nullptr;
}
