// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/ListColumns.h"

#include "core/io/PathCodec.h"
#include "core/tags/ColumnSortKeys.h"
#include "core/tags/PathParts.h"
#include "core/text/LeadingNumber.h"

#include <array>

// Answers what the two track lists show in each column: title, width and cell text, together with
// the column order and the sort. A column index first goes through kindOf(), which tells the
// shared columns from a list's own tail columns and from indexes outside the list; titles, widths
// and texts then branch on that kind. For a cell, the row is turned into an element through the
// store's row order, the element into a tag record, and the record leads by its file index to the
// file's path, MPEG texts and status. Shared code names columns by Id3v1Column for both lists,
// which holds only while the two enums agree up to Emphasis.
static_assert(int(Id3v1Column::Emphasis) == int(Id3v2Column::Emphasis) &&
                  int(Id3v1Column::FilePath) == int(Id3v2Column::FilePath),
              "both lists share their first columns");
// 22 shared columns plus Status make 23; Lyrics and Picture bring the ID3v2 list to 25. A new
// column needs its title in kV2Titles and its case in the switches below.
static_assert(Id3v1Column::Count == 23 && Id3v2Column::Count == 25);

namespace {

constexpr int kSharedColumns = Id3v1Column::Emphasis + 1;

// Indexed by column number, so the order must be that of Id3v2Column. A title left out would still
// compile: the later ones would move up and the last entry would be a null pointer.
const std::array<const char16_t*, Id3v2Column::Count> kV2Titles = {
    u"FileName",  u"Title",          u"Artist", u"Album",       u"Year",
    u"Comment",   u"Track",          u"Genre",  u"FilePath",    u"TagInfo",
    u"FileSize",  u"HeaderPosition", u"Length", u"MPEGVersion", u"Bitrate",
    u"Frequency", u"Mode",           u"Frames", u"CRC",         u"Copyright",
    u"Original",  u"Emphasis",       u"Lyrics", u"Picture",     u"Status"};

// Width as a share of the list's width, by shared column index.
int sharedWidth(int column, int w) {
    // The shares add up to more than the list's width: FileName and the four quarter columns alone
    // take one and a half times w.
    switch (column) {
    case Id3v1Column::FileName:
        // The division comes first and rounds down, so a width of 1003 gives 2 * 250 = 500.
        return 2 * (w / 4);
    case Id3v1Column::Title:
    case Id3v1Column::Artist:
    case Id3v1Column::Album:
    case Id3v1Column::Comment:
        return w / 4;
    case Id3v1Column::Genre:
    case Id3v1Column::FilePath:
    case Id3v1Column::TagInfo:
    case Id3v1Column::FileSize:
    case Id3v1Column::Bitrate:
    case Id3v1Column::Mode:
        return w / 8;
    case Id3v1Column::HeaderPosition:
    case Id3v1Column::Length:
    case Id3v1Column::Frequency:
    case Id3v1Column::Frames:
        return w / 12;
    case Id3v1Column::MPEGVersion:
        // A third of the FileName width: for w = 1000 this is 500 / 3 = 166.
        return (2 * (w / 4)) / 3;
    default: // Year, Track, CRC, Copyright, Original, Emphasis
        return w / 16;
    }
}

// A list's own column, mapped onto the shared numbering; the tail columns get their own
// values past the shared ones.
enum class Kind { Shared, Status, Lyrics, Picture, None };

// The same index can mean different things past the shared columns: 22 is Status in the ID3v1 list
// but Lyrics in the ID3v2 list. The range check comes first, so a kind other than None also
// promises an index that fits kV2Titles.
Kind kindOf(TrackList list, int column) {
    if (column < 0 || column >= columnCount(list))
        return Kind::None;
    if (column < kSharedColumns)
        return Kind::Shared;
    if (list == TrackList::Id3v1)
        return Kind::Status;
    switch (column) {
    case Id3v2Column::Lyrics:
        return Kind::Lyrics;
    case Id3v2Column::Picture:
        return Kind::Picture;
    default:
        return Kind::Status;
    }
}

// The records store the absence, so a nonzero flag reads "No".
QString yesNo(qint32 noFlag) {
    return noFlag ? QStringLiteral("No") : QStringLiteral("Yes");
}

// Overloaded on the record type, so that sharedText() gets the right wording for either list.
QString tagInfo(const Id3v1Record& rec) {
    return rec.noTag ? QStringLiteral("No ID3v1.1 Tag") : QStringLiteral("ID3v1.1 Tag");
}
QString tagInfo(const Id3v2Record& rec) {
    return rec.noTag ? QStringLiteral("No ID3v2.x Tag") : QStringLiteral("ID3v2.x Tag");
}

template <typename Rec> QString sharedText(const TrackStore& store, const Rec& rec, int column) {
    const FileRecord& p = store.file(rec.file);
    // The MPEG texts belong to the file and not to the tag record, so they are looked up by
    // rec.file; the caller only names the field.
    const auto m = [&store, &rec](QString MpegRecord::*field) -> const QString& {
        return store.mpegText(rec.file, field);
    };
    switch (column) {
    case Id3v1Column::FileName:
        return displayPath(p.fileName);
    case Id3v1Column::Title:
        return rec.title;
    case Id3v1Column::Artist:
        return rec.artist;
    case Id3v1Column::Album:
        return rec.album;
    case Id3v1Column::Year:
        return rec.year;
    case Id3v1Column::Comment:
        return rec.comment;
    case Id3v1Column::Track:
        return rec.track;
    case Id3v1Column::Genre:
        return rec.genre;
    case Id3v1Column::FilePath:
        return displayPath(p.filePath);
    case Id3v1Column::TagInfo:
        return tagInfo(rec);
    case Id3v1Column::FileSize:
        return m(&MpegRecord::fileSize);
    case Id3v1Column::HeaderPosition:
        return m(&MpegRecord::headerPosition);
    case Id3v1Column::Length:
        return m(&MpegRecord::length);
    case Id3v1Column::MPEGVersion:
        return m(&MpegRecord::mpegVersion);
    case Id3v1Column::Bitrate:
        return m(&MpegRecord::bitrate);
    case Id3v1Column::Frequency:
        return m(&MpegRecord::frequency);
    case Id3v1Column::Mode:
        return m(&MpegRecord::mode);
    case Id3v1Column::Frames:
        return m(&MpegRecord::frames);
    case Id3v1Column::CRC:
        return m(&MpegRecord::crc);
    case Id3v1Column::Copyright:
        return m(&MpegRecord::copyright);
    case Id3v1Column::Original:
        return m(&MpegRecord::original);
    case Id3v1Column::Emphasis:
        return m(&MpegRecord::emphasis);
    default:
        return {};
    }
}

template <typename Rec>
QString recordCellText(const TrackStore& store, const Rec& rec, Kind kind, int column) {
    switch (kind) {
    case Kind::Shared:
        return sharedText(store, rec, column);
    case Kind::Status:
        return store.status(rec.file).text();
    // Lyrics and Picture never get here with an ID3v2 record, as elementCellText() answers them
    // first; what is left is a column outside the list.
    default:
        return {};
    }
}

} // namespace

int columnCount(TrackList list) {
    return list == TrackList::Id3v1 ? int(Id3v1Column::Count) : int(Id3v2Column::Count);
}

QString columnTitle(TrackList list, int column) {
    switch (kindOf(list, column)) {
    case Kind::None:
        return {};
    // Status cannot come from the table for both lists: at the ID3v1 list's index 22 the table
    // holds "Lyrics".
    case Kind::Status:
        return QStringLiteral("Status");
    default:
        return QString::fromUtf16(kV2Titles[size_t(column)]);
    }
}

QStringList columnTitles(TrackList list) {
    QStringList titles;
    for (int c = 0; c < columnCount(list); ++c)
        titles.append(columnTitle(list, c));
    return titles;
}

int columnIndex(TrackList list, QStringView title) {
    for (int c = 0; c < columnCount(list); ++c) {
        if (columnTitle(list, c) == title)
            return c;
    }
    return -1;
}

QList<int> defaultColumnOrder(TrackList list) {
    const int last = columnCount(list) - 1;
    // Status is the last column in both lists. The loop leaves out both ends, so each column
    // appears once: 0, 22, 1, 2 up to 21 for the ID3v1 list.
    QList<int> order{0, last};
    for (int c = 1; c < last; ++c)
        order.append(c);
    return order;
}

int defaultColumnWidth(TrackList list, int column, int listWidth) {
    switch (kindOf(list, column)) {
    case Kind::None:
        return 0;
    case Kind::Shared:
        return sharedWidth(column, listWidth);
    case Kind::Status:
        return listWidth / 12;
    // Lyrics and Picture, which only hold "Yes" or "No".
    default:
        return listWidth / 16;
    }
}

QString elementCellText(const TrackStore& store, TrackList list, qsizetype element, int column) {
    const Kind kind = kindOf(list, column);
    // Returning here keeps the element index from being used on the ID3v2 records, which are a
    // separate set.
    if (list == TrackList::Id3v1)
        return recordCellText(store, store.id3v1(element), kind, column);
    const Id3v2Record& rec = store.id3v2(element);
    switch (kind) {
    case Kind::Lyrics:
        return yesNo(rec.noLyrics);
    case Kind::Picture:
        return yesNo(rec.noPicture);
    default:
        return recordCellText(store, rec, kind, column);
    }
}

QString cellText(const TrackStore& store, TrackList list, qsizetype row, int column) {
    return elementCellText(store, list, store.rowOrder(list)[row], column);
}

void sortRows(TrackStore& store, TrackList list, int column, bool ascending) {
    // The keys are built from the records before the row order is rewritten in place; element
    // indexes stay valid across a sort, row numbers do not.
    ColumnSortKeys(store, list, column).sort(store.rowOrder(list), ascending);
}
