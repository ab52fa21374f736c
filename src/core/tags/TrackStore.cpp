// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/TrackStore.h"

void TrackStore::clear() {
    m_files.clear();
    m_id3v1.clear();
    m_id3v2.clear();
    m_mpeg.clear();
    m_statuses.clear();
    m_id3v1Rows.clear();
    m_id3v2Rows.clear();
    m_filesFound = 0;
    m_filesLoaded = 0;
}

// Each array grows by one, which keeps a file's elements at the same index. The new file has no
// row in either list and its records stay unlinked until linkRecords runs.
qsizetype TrackStore::appendFile(FileRecord path, Id3v1Record v1, Id3v2Record v2, MpegRecord mpeg,
                                 ErrorStatus status) {
    m_files.append(std::move(path));
    m_id3v1.append(std::move(v1));
    m_id3v2.append(std::move(v2));
    m_mpeg.append(std::move(mpeg));
    m_statuses.append(status);
    m_filesLoaded = m_files.size();
    // The third file makes the count 3 and gets index 2.
    return m_filesLoaded - 1;
}

// Building the row orders anew drops any sorting and brings back rows that removeFileRows took
// out.
void TrackStore::linkRecords() {
    const qsizetype n = m_files.size();
    m_filesLoaded = n;
    m_id3v1Rows.clear();
    m_id3v2Rows.clear();
    m_id3v1Rows.reserve(n);
    m_id3v2Rows.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        m_id3v1[i].file = i;
        m_id3v2[i].file = i;
        m_id3v1Rows.append(i);
        m_id3v2Rows.append(i);
    }
}

CheckedArray<qsizetype>& TrackStore::rowOrder(TrackList list) {
    return list == TrackList::Id3v1 ? m_id3v1Rows : m_id3v2Rows;
}

const CheckedArray<qsizetype>& TrackStore::rowOrder(TrackList list) const {
    return list == TrackList::Id3v1 ? m_id3v1Rows : m_id3v2Rows;
}

// Gives the row, not the element index: with the order 2, 0, 1, the path of element 0 is found at
// row 1. Files without a row in this list are not found.
qsizetype TrackStore::findRowByPath(TrackList list, const QString& path) const {
    const auto& order = rowOrder(list);
    for (qsizetype row = 0; row < order.size(); ++row) {
        if (m_files[order[row]].filePath == path)
            return row;
    }
    return -1;
}

// Only the row orders shrink. Taking out the elements too would shift later indices and break the
// links and rows that hold them.
void TrackStore::removeFileRows(qsizetype element) {
    for (auto* order : {&m_id3v1Rows, &m_id3v2Rows}) {
        for (qsizetype row = 0; row < order->size(); ++row) {
            if ((*order)[row] == element) {
                order->removeAt(row);
                // Stopping here relies on an element having at most one row per list, as
                // linkRecords sets it up.
                break;
            }
        }
    }
}

void TrackStore::reserve(qsizetype count) {
    m_files.reserve(count);
    m_id3v1.reserve(count);
    m_id3v2.reserve(count);
    m_mpeg.reserve(count);
    m_statuses.reserve(count);
}

void TrackStore::squeeze() {
    m_files.squeeze();
    m_id3v1.squeeze();
    m_id3v2.squeeze();
    m_mpeg.squeeze();
    m_statuses.squeeze();
}
