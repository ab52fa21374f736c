// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/base/ErrorStatus.h"
#include "core/tags/CheckedArray.h"
#include "core/tags/StoredMpegTexts.h"
#include "core/tags/TrackRecords.h"

// The two list views over the loaded files.
enum class TrackList { Id3v1, Id3v2 };

// The loaded files: five parallel element arrays (element i of each belongs to the i-th
// file loaded) and the two row-order arrays of the list views, which hold element
// indices. The arrays are reached through the functions below only, so that no caller
// can put them out of step.
class TrackStore {
public:
    qsizetype m_filesFound = 0;
    qsizetype m_filesLoaded = 0;

    // A file's elements by its element index (out of range throws).
    FileRecord& file(qsizetype element) { return m_files[element]; }
    const FileRecord& file(qsizetype element) const { return m_files[element]; }
    Id3v1Record& id3v1(qsizetype element) { return m_id3v1[element]; }
    const Id3v1Record& id3v1(qsizetype element) const { return m_id3v1[element]; }
    Id3v2Record& id3v2(qsizetype element) { return m_id3v2[element]; }
    const Id3v2Record& id3v2(qsizetype element) const { return m_id3v2[element]; }
    // The MPEG texts are kept compactly (StoredMpegTexts): a file's are made whole when
    // asked for, one of them is read alone, and they change only as a whole.
    MpegRecord mpeg(qsizetype element) const { return m_mpeg.record(element); }
    const QString& mpegText(qsizetype element, QString MpegRecord::*field) const {
        return m_mpeg.text(element, field);
    }
    void setMpeg(qsizetype element, MpegRecord mpeg) { m_mpeg.set(element, std::move(mpeg)); }
    ErrorStatus& status(qsizetype element) { return m_statuses[element]; }
    const ErrorStatus& status(qsizetype element) const { return m_statuses[element]; }
    // How many files have elements.
    qsizetype elementCount() const { return m_files.size(); }

    // Every element of one kind, in element order, to read.
    const CheckedArray<FileRecord>& files() const { return m_files; }
    const CheckedArray<Id3v1Record>& id3v1Records() const { return m_id3v1; }
    const CheckedArray<Id3v2Record>& id3v2Records() const { return m_id3v2; }

    // Room for `count` files before a load, and the spare room given back after it.
    void reserve(qsizetype count);
    void squeeze();

    // Empties every array and both counts, ready for a new load.
    void clear();

    // Appends one file's five elements; returns its element index.
    qsizetype appendFile(FileRecord path, Id3v1Record v1, Id3v2Record v2, MpegRecord mpeg,
                         ErrorStatus status = {});

    // Sets every record's link to its own index and both row orders to load order.
    // Run after the element arrays reach their final size.
    void linkRecords();

    CheckedArray<qsizetype>& rowOrder(TrackList list);
    const CheckedArray<qsizetype>& rowOrder(TrackList list) const;
    qsizetype rowCount(TrackList list) const { return rowOrder(list).size(); }

    // The element index shown at a row of a list.
    qsizetype elementAtRow(TrackList list, qsizetype row) const { return rowOrder(list)[row]; }

    Id3v1Record& rowId3v1(qsizetype row) { return m_id3v1[m_id3v1Rows[row]]; }
    Id3v2Record& rowId3v2(qsizetype row) { return m_id3v2[m_id3v2Rows[row]]; }

    // Following a record's links.
    template <typename Rec> FileRecord& fileRecord(const Rec& rec) { return m_files[rec.file]; }
    template <typename Rec> ErrorStatus& errorStatus(const Rec& rec) {
        return m_statuses[rec.file];
    }

    // The row of a list that shows the file at this path, or -1.
    qsizetype findRowByPath(TrackList list, const QString& path) const;

    // Drops a file's rows from both lists (its elements stay until the next load).
    void removeFileRows(qsizetype element);

private:
    CheckedArray<FileRecord> m_files;
    CheckedArray<Id3v1Record> m_id3v1;
    CheckedArray<Id3v2Record> m_id3v2;
    StoredMpegTexts m_mpeg;
    CheckedArray<ErrorStatus> m_statuses;
    CheckedArray<qsizetype> m_id3v1Rows;
    CheckedArray<qsizetype> m_id3v2Rows;
};
