/*
 * Supports batch work: file records are read again from disk, and messages are collected under a
 * mutex until someone takes them.
 */
#include "gui/app/BatchSupport.h"

#include "core/tags/Id3v1.h"
#include "core/tags/Id3v2Access.h"
#include "core/tags/ReadOneFile.h"

// All three reads finish before the store is changed, so one that throws leaves the old records
// whole.
void refreshFileRecords(TrackStore& store, qsizetype element) {
    FileRecord& file = store.m_files[element];
    Id3v1Record v1 = id3v1::readTag(file.filePath);
    Id3v2Record v2 = readId3v2Record(file.filePath);
    const TrackFileRecords read = readOneFile(file.filePath, file.fileName);
    v1.file = element;
    v2.file = element;
    store.m_id3v1[element] = std::move(v1);
    store.m_id3v2[element] = std::move(v2);
    // A tag write moves only the file's size and where its audio starts.
    MpegRecord& mpeg = store.m_mpeg[element];
    mpeg.fileSize = read.mpeg.fileSize;
    mpeg.headerPosition = read.mpeg.headerPosition;
}

void CollectingNotifier::message(const QString& text) {
    QMutexLocker lock(&m_mutex);
    // m_texts and m_counts run in parallel: a text and its count share an index, so both must grow
    // and be cleared together.
    const qsizetype at = m_texts.indexOf(text);
    if (at < 0) {
        m_texts.append(text);
        m_counts.append(1);
    } else {
        ++m_counts[at];
    }
}

QStringList CollectingNotifier::takeSummary() {
    QMutexLocker lock(&m_mutex);
    QStringList out;
    // A text sent three times gives "text (3 files)"; one sent once stays bare.
    for (qsizetype i = 0; i < m_texts.size(); ++i) {
        const QString text = m_texts[i].trimmed();
        out.append(m_counts[i] > 1 ? QStringLiteral("%1 (%2 files)").arg(text).arg(m_counts[i])
                                   : text);
    }
    m_texts.clear();
    m_counts.clear();
    return out;
}
