#include "gui/app/BatchSupport.h"

#include "core/tags/Id3v2Access.h"
#include "core/tags/ReadOneFile.h"
#include "core/tags/massid3lib.h"

void refreshFileRecords(TrackStore& store, qsizetype element) {
    structFilePathData& file = store.m_arFilePathData[element];
    structID3v11 v1 = massid3lib::ReadTag(file.strFilePath);
    structID3v2x v2 = ReadID3v2Record(file.strFilePath);
    const TrackFileRecords read = ReadOneFile(file.strFilePath, file.strFileName);
    v1.nFile = element;
    v2.nFile = element;
    store.m_arID3v11[element] = std::move(v1);
    store.m_arID3v2x[element] = std::move(v2);
    // A tag write moves only the file's size and where its audio starts.
    structszMpgHeader& mpeg = store.m_arMpgHeader[element];
    mpeg.strFileSize = read.mpeg.strFileSize;
    mpeg.strHeaderPosition = read.mpeg.strHeaderPosition;
}

void CollectingNotifier::message(const QString& text) {
    QMutexLocker lock(&m_mutex);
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
    for (qsizetype i = 0; i < m_texts.size(); ++i) {
        const QString text = m_texts[i].trimmed();
        out.append(m_counts[i] > 1 ? QStringLiteral("%1 (%2 files)").arg(text).arg(m_counts[i])
                                   : text);
    }
    m_texts.clear();
    m_counts.clear();
    return out;
}
