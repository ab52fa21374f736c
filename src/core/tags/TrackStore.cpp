#include "core/tags/TrackStore.h"

void TrackStore::clear() {
    m_arFilePathData.clear();
    m_arID3v11.clear();
    m_arID3v2x.clear();
    m_arMpgHeader.clear();
    m_arErrorStatus.clear();
    m_arpID3v11.clear();
    m_arpID3v2x.clear();
    m_nFilesFound = 0;
    m_nFilesLoaded = 0;
}

qsizetype TrackStore::appendFile(structFilePathData path, structID3v11 v1, structID3v2x v2,
                                 structszMpgHeader mpeg, CErrorStatus status) {
    m_arFilePathData.append(std::move(path));
    m_arID3v11.append(std::move(v1));
    m_arID3v2x.append(std::move(v2));
    m_arMpgHeader.append(std::move(mpeg));
    m_arErrorStatus.append(status);
    m_nFilesLoaded = m_arFilePathData.size();
    return m_nFilesLoaded - 1;
}

void TrackStore::LinkRecords() {
    const qsizetype n = m_arFilePathData.size();
    m_nFilesLoaded = n;
    m_arpID3v11.clear();
    m_arpID3v2x.clear();
    m_arpID3v11.reserve(n);
    m_arpID3v2x.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        m_arID3v11[i].nFile = i;
        m_arID3v2x[i].nFile = i;
        m_arpID3v11.append(i);
        m_arpID3v2x.append(i);
    }
}

CheckedArray<qsizetype>& TrackStore::rowOrder(TrackList list) {
    return list == TrackList::ID3v11 ? m_arpID3v11 : m_arpID3v2x;
}

const CheckedArray<qsizetype>& TrackStore::rowOrder(TrackList list) const {
    return list == TrackList::ID3v11 ? m_arpID3v11 : m_arpID3v2x;
}

qsizetype TrackStore::FindRowByPath(TrackList list, const QString& path) const {
    const auto& order = rowOrder(list);
    for (qsizetype row = 0; row < order.size(); ++row) {
        if (m_arFilePathData[order[row]].strFilePath == path)
            return row;
    }
    return -1;
}

void TrackStore::removeFileRows(qsizetype element) {
    for (auto* order : {&m_arpID3v11, &m_arpID3v2x}) {
        for (qsizetype row = 0; row < order->size(); ++row) {
            if ((*order)[row] == element) {
                order->removeAt(row);
                break;
            }
        }
    }
}
