// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/ListColumns.h"

#include "core/base/FileError.h"

#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

namespace {

// One file for a test store: the fields that sorting and cell texts look at.
struct Row {
    QString path = QStringLiteral("/m/x.mp3");
    QString title, artist, album, year, track;
    QString fileSize = QStringLiteral("0 bytes");
    // 1 means the part is absent, so a default row has both tags, lyrics and a picture.
    qint32 noV1 = 0, noV2 = 0, noLyrics = 0, noPicture = 0;
    // 0 stands for no error and shows as "OK" in the Status column.
    int cause = 0;
};

// Both lists get the same texts from a row, so a test can sort one list and compare it with the
// other. Rows are appended in the given order, which makes store.file(i) the file of rows[i].
TrackStore makeStore(const QList<Row>& rows) {
    TrackStore store;
    for (const Row& r : rows) {
        Id3v1Record v1;
        v1.title = r.title;
        v1.artist = r.artist;
        v1.album = r.album;
        v1.year = r.year;
        v1.track = r.track;
        v1.noTag = r.noV1;
        Id3v2Record v2;
        v2.title = r.title;
        v2.artist = r.artist;
        v2.album = r.album;
        v2.year = r.year;
        v2.track = r.track;
        v2.noTag = r.noV2;
        v2.noLyrics = r.noLyrics;
        v2.noPicture = r.noPicture;
        MpegRecord mpeg;
        mpeg.fileSize = r.fileSize;
        ErrorStatus status;
        status.m_cause = r.cause;
        // Without a slash lastIndexOf gives -1, so mid(0) keeps the whole path as the name.
        const QString name = r.path.mid(r.path.lastIndexOf(u'/') + 1);
        store.appendFile({name, r.path}, v1, v2, mpeg, status);
    }
    // Called once, after the last append, when the records of all files are in the store.
    store.linkRecords();
    return store;
}

// The column's texts, top row first.
QStringList columnTexts(const TrackStore& store, TrackList list, int column) {
    QStringList out;
    for (qsizetype r = 0; r < store.rowCount(list); ++r)
        out.append(cellText(store, list, r, column));
    return out;
}

TEST(ListColumns, TitlesOrderAndWidthsOfBothLists) {
    const QStringList v1 = columnTitles(TrackList::Id3v1);
    const QStringList v2 = columnTitles(TrackList::Id3v2);
    // Columns 0 to 21 are common to both lists. ID3v1 then has only Status at 22, while ID3v2 has
    // Lyrics at 22, Picture at 23 and Status at 24.
    ASSERT_EQ(v1.size(), 23);
    ASSERT_EQ(v2.size(), 25);
    EXPECT_EQ(v1.mid(0, 22), v2.mid(0, 22));
    EXPECT_EQ(v1.mid(8, 2), (QStringList{"FilePath", "TagInfo"}));
    EXPECT_EQ(v1[13], QStringLiteral("MPEGVersion"));
    EXPECT_EQ(v1[21], QStringLiteral("Emphasis"));
    EXPECT_EQ(v1.last(), QStringLiteral("Status"));
    EXPECT_EQ(v2.mid(22), (QStringList{"Lyrics", "Picture", "Status"}));
    // Valid ID3v1 columns end at 22, so 23 is the first index past the end; both it and -1 give an
    // empty title instead of failing.
    EXPECT_EQ(columnTitle(TrackList::Id3v1, 23), QString());
    EXPECT_EQ(columnTitle(TrackList::Id3v2, -1), QString());
    EXPECT_EQ(columnIndex(TrackList::Id3v2, u"Picture"), Id3v2Column::Picture);
    EXPECT_EQ(columnIndex(TrackList::Id3v1, u"Picture"), -1);

    // Status is shown second although it is the last column by index: the order is 0, 22, 1, 2 up
    // to 21. For ID3v2 the second place goes to 24.
    QList<int> expected{0, 22};
    for (int c = 1; c < 22; ++c)
        expected.append(c);
    EXPECT_EQ(defaultColumnOrder(TrackList::Id3v1), expected);
    EXPECT_EQ(defaultColumnOrder(TrackList::Id3v2).mid(0, 3), (QList<int>{0, 24, 1}));

    // The widths are fractions of the total of 1001 with the remainder dropped: a half is 500, a
    // sixth 166, a twelfth 83 and a sixteenth 62.
    EXPECT_EQ(defaultColumnWidth(TrackList::Id3v1, Id3v1Column::FileName, 1001), 500);
    EXPECT_EQ(defaultColumnWidth(TrackList::Id3v1, Id3v1Column::MPEGVersion, 1001), 166);
    EXPECT_EQ(defaultColumnWidth(TrackList::Id3v1, Id3v1Column::Status, 1001), 83);
    EXPECT_EQ(defaultColumnWidth(TrackList::Id3v2, Id3v2Column::Lyrics, 1001), 62);
    EXPECT_EQ(defaultColumnWidth(TrackList::Id3v2, Id3v2Column::Status, 1001), 83);
}

TEST(ListColumns, ComputedCellTexts) {
    Row tagged;
    tagged.noLyrics = 1;
    Row bare;
    // noLyrics stays 0 here, so this row shows "Yes" under Lyrics although it has no ID3v2 tag:
    // each flag is read by itself.
    bare.noV1 = bare.noV2 = bare.noPicture = 1;
    bare.cause = kCauseFileNotFound;
    const TrackStore store = makeStore({tagged, bare});

    EXPECT_EQ(columnTexts(store, TrackList::Id3v1, Id3v1Column::TagInfo),
              (QStringList{"ID3v1.1 Tag", "No ID3v1.1 Tag"}));
    EXPECT_EQ(columnTexts(store, TrackList::Id3v2, Id3v2Column::TagInfo),
              (QStringList{"ID3v2.x Tag", "No ID3v2.x Tag"}));
    EXPECT_EQ(columnTexts(store, TrackList::Id3v2, Id3v2Column::Lyrics),
              (QStringList{"No", "Yes"}));
    EXPECT_EQ(columnTexts(store, TrackList::Id3v2, Id3v2Column::Picture),
              (QStringList{"Yes", "No"}));
    EXPECT_EQ(cellText(store, TrackList::Id3v1, 0, Id3v1Column::Status), QStringLiteral("OK"));
    EXPECT_EQ(cellText(store, TrackList::Id3v2, 1, Id3v2Column::Status),
              QStringLiteral("ERROR: file was not found."));
    // Column 22 is the status in one list and the lyrics flag in the other.
    EXPECT_EQ(cellText(store, TrackList::Id3v2, 1, 22), QStringLiteral("Yes"));
    EXPECT_EQ(cellText(store, TrackList::Id3v1, 0, Id3v1Column::FilePath),
              QStringLiteral("/m/x.mp3"));
    // A column out of range gives an empty text, but a row out of range throws: the store has rows
    // 0 and 1, so row 2 is the first bad one.
    EXPECT_EQ(cellText(store, TrackList::Id3v1, 0, 40), QString());
    EXPECT_THROW(cellText(store, TrackList::Id3v1, 2, 0), std::invalid_argument);
}

// One sort rule with its input. The rows are stored unsorted, the list is sorted by column, and
// the texts of shownColumn must then equal ascending.
struct SortCase {
    const char* name;
    TrackList list;
    int column;
    QList<Row> rows;
    int shownColumn; // the column whose texts show the resulting order
    // The descending order is checked as the exact reverse of this, so no two rows of a case may
    // tie under the whole rule.
    QStringList ascending;
};

Row titled(const char* title) {
    Row r;
    r.title = QString::fromUtf8(title);
    return r;
}

Row song(const char* artist, const char* album, const char* title, const char* track = "") {
    Row r;
    r.artist = QString::fromUtf8(artist);
    r.album = QString::fromUtf8(album);
    r.title = QString::fromUtf8(title);
    r.track = QString::fromUtf8(track);
    return r;
}

Row withPath(const char* path) {
    Row r;
    r.path = QString::fromUtf8(path);
    return r;
}

// The title serves as a label that tells the rows apart when the sorted column is not the one
// shown.
Row withYear(const char* year, const char* title) {
    Row r = titled(title);
    r.year = QString::fromUtf8(year);
    return r;
}

Row withSize(const char* size) {
    Row r;
    r.fileSize = QString::fromUtf8(size);
    return r;
}

Row flagged(qint32 noV1, const char* title) {
    Row r = titled(title);
    r.noV1 = noV1;
    return r;
}

// Inputs are chosen so that plain text order would give another result. As text, track "10" comes
// before "2" and "1,000 bytes" before "999 bytes". Years compare by their leading number: an empty
// year comes before 85, then 1999, and "2000x" counts as 2000.
QList<SortCase> sortCases() {
    // In the artist case "a" and "A" are equal, so the album decides: y (t3, t4) comes before z
    // (t2). Within album y the title puts t3 before t4, and artist B with t1 ends the list.
    return {
        {"FileNameIgnoresCase",
         TrackList::Id3v1,
         Id3v1Column::FileName,
         {withPath("/m/b.mp3"), withPath("/m/C.mp3"), withPath("/m/A.mp3")},
         Id3v1Column::FileName,
         {"A.mp3", "b.mp3", "C.mp3"}},
        {"TitleIgnoresCase",
         TrackList::Id3v2,
         Id3v2Column::Title,
         {titled("beta"), titled("Alpha"), titled("gamma")},
         Id3v2Column::Title,
         {"Alpha", "beta", "gamma"}},
        {"ArtistTiesByAlbumThenTitle",
         TrackList::Id3v1,
         Id3v1Column::Artist,
         {song("B", "x", "t1"), song("a", "z", "t2"), song("A", "y", "t4"), song("A", "y", "t3")},
         Id3v1Column::Title,
         {"t3", "t4", "t2", "t1"}},
        {"AlbumTiesByTrackNumber",
         TrackList::Id3v1,
         Id3v1Column::Album,
         {song("", "Same", "ten", "10"), song("", "Same", "two", "2"),
          song("", "Alpha", "z", "30")},
         Id3v1Column::Title,
         {"z", "two", "ten"}},
        {"YearAsNumber",
         TrackList::Id3v1,
         Id3v1Column::Year,
         {withYear("1999", "a"), withYear("85", "b"), withYear("", "c"), withYear("2000x", "d")},
         Id3v1Column::Title,
         {"c", "b", "a", "d"}},
        {"FileSizeWithoutCommas",
         TrackList::Id3v1,
         Id3v1Column::FileSize,
         {withSize("3,363,450 bytes"), withSize("999 bytes"), withSize("1,000 bytes")},
         Id3v1Column::FileSize,
         {"999 bytes", "1,000 bytes", "3,363,450 bytes"}},
        // The folder decides first: "/m/a" sorts before "/m/a b" although the whole path
        // "/m/a b/..." would sort first.
        {"FilePathByFolderThenName",
         TrackList::Id3v2,
         Id3v2Column::FilePath,
         {withPath("/m/a b/x.mp3"), withPath("/m/b/a.mp3"), withPath("/m/a/z.mp3"),
          withPath("/m/A/B.mp3")},
         Id3v2Column::FilePath,
         {"/m/A/B.mp3", "/m/a/z.mp3", "/m/a b/x.mp3", "/m/b/a.mp3"}},
        {"TaggedRowsFirst",
         TrackList::Id3v1,
         Id3v1Column::TagInfo,
         {flagged(1, "bare"), flagged(0, "tagged")},
         Id3v1Column::Title,
         {"tagged", "bare"}},
    };
}

TEST(ListColumns, SortRulesAscendingAndDescending) {
    for (const SortCase& c : sortCases()) {
        SCOPED_TRACE(c.name);
        TrackStore store = makeStore(c.rows);
        sortRows(store, c.list, c.column, true);
        EXPECT_EQ(columnTexts(store, c.list, c.shownColumn), c.ascending);
        // Sorts the same store again, starting from the ascending order, so a descending sort that
        // did nothing would be noticed.
        sortRows(store, c.list, c.column, false);
        QStringList descending = c.ascending;
        std::reverse(descending.begin(), descending.end());
        EXPECT_EQ(columnTexts(store, c.list, c.shownColumn), descending);
        // The element arrays never move.
        EXPECT_EQ(store.file(0).filePath, c.rows[0].path);
    }
}

TEST(ListColumns, SortingOneListLeavesTheOtherAndEqualRowsKeepTheirOrder) {
    // Two pairs share a year. A stable sort gives b, d for 1999 and then a, c for 2001, each pair
    // in its order of insertion.
    TrackStore store = makeStore({withYear("2001", "a"), withYear("1999", "b"),
                                  withYear("2001", "c"), withYear("1999", "d")});
    sortRows(store, TrackList::Id3v1, Id3v1Column::Year, true);
    EXPECT_EQ(columnTexts(store, TrackList::Id3v1, Id3v1Column::Title),
              (QStringList{"b", "d", "a", "c"}));
    // Each list has its own row order, so the ID3v2 list still shows the order of insertion.
    EXPECT_EQ(columnTexts(store, TrackList::Id3v2, Id3v2Column::Title),
              (QStringList{"a", "b", "c", "d"}));
    // A column without a rule leaves the order as it is.
    sortRows(store, TrackList::Id3v1, 99, true);
    EXPECT_EQ(columnTexts(store, TrackList::Id3v1, Id3v1Column::Title),
              (QStringList{"b", "d", "a", "c"}));
}

TEST(ListColumns, StatusAndFlagColumnsSortByTheirShownValue) {
    Row ok = titled("ok");
    Row failed = titled("failed");
    failed.cause = kCauseAccessDenied;
    failed.noPicture = 1;
    TrackStore store = makeStore({ok, failed});
    // The failed row comes first because the shown texts are compared: an error text beginning
    // with "ERROR" sorts before "OK".
    sortRows(store, TrackList::Id3v1, Id3v1Column::Status, true);
    EXPECT_EQ(columnTexts(store, TrackList::Id3v1, Id3v1Column::Title),
              (QStringList{"failed", "ok"}));
    // Here the flag decides and not the word: noPicture 0 comes before 1, so the "Yes" row leads
    // although "No" is earlier in the alphabet.
    sortRows(store, TrackList::Id3v2, Id3v2Column::Picture, true);
    EXPECT_EQ(columnTexts(store, TrackList::Id3v2, Id3v2Column::Title),
              (QStringList{"ok", "failed"}));
}

} // namespace
