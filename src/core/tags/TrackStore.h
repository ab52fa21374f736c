#pragma once

#include "core/naming/ErrorStatus.h"
#include "core/tags/CheckedArray.h"
#include "core/tags/TrackRecords.h"

// The two list views over the loaded files.
enum class TrackList { ID3v11, ID3v2x };

// The five parallel element arrays (element i of each belongs to the i-th file loaded)
// and the two row-order arrays of the list views, which hold element indices.
class TrackStore {
public:
    CheckedArray<structFilePathData> m_arFilePathData;
    CheckedArray<structID3v11> m_arID3v11;
    CheckedArray<structID3v2x> m_arID3v2x;
    CheckedArray<structszMpgHeader> m_arMpgHeader;
    CheckedArray<CErrorStatus> m_arErrorStatus;
    CheckedArray<qsizetype> m_arpID3v11;
    CheckedArray<qsizetype> m_arpID3v2x;

    qsizetype m_nFilesFound = 0;
    qsizetype m_nFilesLoaded = 0;

    // Empties every array and both counts, ready for a new load.
    void clear();

    // Appends one file's five elements; returns its element index.
    qsizetype appendFile(structFilePathData path, structID3v11 v1, structID3v2x v2,
                         structszMpgHeader mpeg, CErrorStatus status = {});

    // Sets every record's link to its own index and both row orders to load order.
    // Run after the element arrays reach their final size.
    void LinkRecords();

    CheckedArray<qsizetype>& rowOrder(TrackList list);
    const CheckedArray<qsizetype>& rowOrder(TrackList list) const;
    qsizetype rowCount(TrackList list) const { return rowOrder(list).size(); }

    // The element index shown at a row of a list.
    qsizetype elementAtRow(TrackList list, qsizetype row) const { return rowOrder(list)[row]; }

    structID3v11& rowID3v11(qsizetype row) { return m_arID3v11[m_arpID3v11[row]]; }
    structID3v2x& rowID3v2x(qsizetype row) { return m_arID3v2x[m_arpID3v2x[row]]; }

    // Following a record's links.
    template <typename Rec>
    structFilePathData& filePathData(const Rec& rec) { return m_arFilePathData[rec.nFile]; }
    template <typename Rec>
    structszMpgHeader& mpgHeader(const Rec& rec) { return m_arMpgHeader[rec.nFile]; }
    template <typename Rec>
    CErrorStatus& errorStatus(const Rec& rec) { return m_arErrorStatus[rec.nFile]; }

    // The row of a list that shows the file at this path, or -1.
    qsizetype FindRowByPath(TrackList list, const QString& path) const;

    // Drops a file's rows from both lists (its elements stay until the next load).
    void removeFileRows(qsizetype element);
};
