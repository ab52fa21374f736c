#include "core/tags/ListColumns.h"

#include "core/io/FileException.h"

#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

namespace {

// One file for a test store: the fields that sorting and cell texts look at.
struct Row {
    QString path = QStringLiteral("/m/x.mp3");
    QString title, artist, album, year, track;
    QString fileSize = QStringLiteral("0 bytes");
    qint32 noV1 = 0, noV2 = 0, noLyrics = 0, noPicture = 0;
    int cause = 0;
};

TrackStore makeStore(const QList<Row>& rows) {
    TrackStore store;
    for (const Row& r : rows) {
        structID3v11 v1;
        v1.strTitle = r.title;
        v1.strArtist = r.artist;
        v1.strAlbum = r.album;
        v1.strYear = r.year;
        v1.strTrack = r.track;
        v1.bNoTag = r.noV1;
        structID3v2x v2;
        v2.strTitle = r.title;
        v2.strArtist = r.artist;
        v2.strAlbum = r.album;
        v2.strYear = r.year;
        v2.strTrack = r.track;
        v2.bNoV2Tag = r.noV2;
        v2.bNoLyrics = r.noLyrics;
        v2.bNoPicture = r.noPicture;
        structszMpgHeader mpeg;
        mpeg.strFileSize = r.fileSize;
        CErrorStatus status;
        status.m_nCause = r.cause;
        const QString name = r.path.mid(r.path.lastIndexOf(u'/') + 1);
        store.appendFile({name, r.path}, v1, v2, mpeg, status);
    }
    store.LinkRecords();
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
    const QStringList v1 = columnTitles(TrackList::ID3v11);
    const QStringList v2 = columnTitles(TrackList::ID3v2x);
    ASSERT_EQ(v1.size(), 23);
    ASSERT_EQ(v2.size(), 25);
    EXPECT_EQ(v1.mid(0, 22), v2.mid(0, 22));
    EXPECT_EQ(v1.mid(8, 2), (QStringList{"FilePath", "TagInfo"}));
    EXPECT_EQ(v1[13], QStringLiteral("MPEGVersion"));
    EXPECT_EQ(v1[21], QStringLiteral("Emphasis"));
    EXPECT_EQ(v1.last(), QStringLiteral("Status"));
    EXPECT_EQ(v2.mid(22), (QStringList{"Lyrics", "Picture", "Status"}));
    EXPECT_EQ(columnTitle(TrackList::ID3v11, 23), QString());
    EXPECT_EQ(columnTitle(TrackList::ID3v2x, -1), QString());
    EXPECT_EQ(columnIndex(TrackList::ID3v2x, u"Picture"), ID3v2Col::Picture);
    EXPECT_EQ(columnIndex(TrackList::ID3v11, u"Picture"), -1);

    QList<int> expected{0, 22};
    for (int c = 1; c < 22; ++c)
        expected.append(c);
    EXPECT_EQ(defaultColumnOrder(TrackList::ID3v11), expected);
    EXPECT_EQ(defaultColumnOrder(TrackList::ID3v2x).mid(0, 3), (QList<int>{0, 24, 1}));

    EXPECT_EQ(defaultColumnWidth(TrackList::ID3v11, ID3v1Col::FileName, 1001), 500);
    EXPECT_EQ(defaultColumnWidth(TrackList::ID3v11, ID3v1Col::MPEGVersion, 1001), 166);
    EXPECT_EQ(defaultColumnWidth(TrackList::ID3v11, ID3v1Col::Status, 1001), 83);
    EXPECT_EQ(defaultColumnWidth(TrackList::ID3v2x, ID3v2Col::Lyrics, 1001), 62);
    EXPECT_EQ(defaultColumnWidth(TrackList::ID3v2x, ID3v2Col::Status, 1001), 83);
}

TEST(ListColumns, ComputedCellTexts) {
    Row tagged;
    tagged.noLyrics = 1;
    Row bare;
    bare.noV1 = bare.noV2 = bare.noPicture = 1;
    bare.cause = kCauseFileNotFound;
    const TrackStore store = makeStore({tagged, bare});

    EXPECT_EQ(columnTexts(store, TrackList::ID3v11, ID3v1Col::TagInfo),
              (QStringList{"ID3v1.1 Tag", "No ID3v1.1 Tag"}));
    EXPECT_EQ(columnTexts(store, TrackList::ID3v2x, ID3v2Col::TagInfo),
              (QStringList{"ID3v2.x Tag", "No ID3v2.x Tag"}));
    EXPECT_EQ(columnTexts(store, TrackList::ID3v2x, ID3v2Col::Lyrics), (QStringList{"No", "Yes"}));
    EXPECT_EQ(columnTexts(store, TrackList::ID3v2x, ID3v2Col::Picture), (QStringList{"Yes", "No"}));
    EXPECT_EQ(cellText(store, TrackList::ID3v11, 0, ID3v1Col::Status), QStringLiteral("OK"));
    EXPECT_EQ(cellText(store, TrackList::ID3v2x, 1, ID3v2Col::Status),
              QStringLiteral("ERROR: file was not found."));
    // Column 22 is the status in one list and the lyrics flag in the other.
    EXPECT_EQ(cellText(store, TrackList::ID3v2x, 1, 22), QStringLiteral("Yes"));
    EXPECT_EQ(cellText(store, TrackList::ID3v11, 0, ID3v1Col::FilePath),
              QStringLiteral("/m/x.mp3"));
    EXPECT_EQ(cellText(store, TrackList::ID3v11, 0, 40), QString());
    EXPECT_THROW(cellText(store, TrackList::ID3v11, 2, 0), std::invalid_argument);
}

struct SortCase {
    const char* name;
    TrackList list;
    int column;
    QList<Row> rows;
    int shownColumn; // the column whose texts show the resulting order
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

QList<SortCase> sortCases() {
    return {
        {"FileNameIgnoresCase",
         TrackList::ID3v11,
         ID3v1Col::FileName,
         {withPath("/m/b.mp3"), withPath("/m/C.mp3"), withPath("/m/A.mp3")},
         ID3v1Col::FileName,
         {"A.mp3", "b.mp3", "C.mp3"}},
        {"TitleIgnoresCase",
         TrackList::ID3v2x,
         ID3v2Col::Title,
         {titled("beta"), titled("Alpha"), titled("gamma")},
         ID3v2Col::Title,
         {"Alpha", "beta", "gamma"}},
        {"ArtistTiesByAlbumThenTitle",
         TrackList::ID3v11,
         ID3v1Col::Artist,
         {song("B", "x", "t1"), song("a", "z", "t2"), song("A", "y", "t4"), song("A", "y", "t3")},
         ID3v1Col::Title,
         {"t3", "t4", "t2", "t1"}},
        {"AlbumTiesByTrackNumber",
         TrackList::ID3v11,
         ID3v1Col::Album,
         {song("", "Same", "ten", "10"), song("", "Same", "two", "2"),
          song("", "Alpha", "z", "30")},
         ID3v1Col::Title,
         {"z", "two", "ten"}},
        {"YearAsNumber",
         TrackList::ID3v11,
         ID3v1Col::Year,
         {withYear("1999", "a"), withYear("85", "b"), withYear("", "c"), withYear("2000x", "d")},
         ID3v1Col::Title,
         {"c", "b", "a", "d"}},
        {"FileSizeWithoutCommas",
         TrackList::ID3v11,
         ID3v1Col::FileSize,
         {withSize("3,363,450 bytes"), withSize("999 bytes"), withSize("1,000 bytes")},
         ID3v1Col::FileSize,
         {"999 bytes", "1,000 bytes", "3,363,450 bytes"}},
        // The folder decides first: "/m/a" sorts before "/m/a b" although the whole path
        // "/m/a b/..." would sort first.
        {"FilePathByFolderThenName",
         TrackList::ID3v2x,
         ID3v2Col::FilePath,
         {withPath("/m/a b/x.mp3"), withPath("/m/b/a.mp3"), withPath("/m/a/z.mp3"),
          withPath("/m/A/B.mp3")},
         ID3v2Col::FilePath,
         {"/m/A/B.mp3", "/m/a/z.mp3", "/m/a b/x.mp3", "/m/b/a.mp3"}},
        {"TaggedRowsFirst",
         TrackList::ID3v11,
         ID3v1Col::TagInfo,
         {flagged(1, "bare"), flagged(0, "tagged")},
         ID3v1Col::Title,
         {"tagged", "bare"}},
    };
}

TEST(ListColumns, SortRulesAscendingAndDescending) {
    for (const SortCase& c : sortCases()) {
        SCOPED_TRACE(c.name);
        TrackStore store = makeStore(c.rows);
        SortRows(store, c.list, c.column, true);
        EXPECT_EQ(columnTexts(store, c.list, c.shownColumn), c.ascending);
        SortRows(store, c.list, c.column, false);
        QStringList descending = c.ascending;
        std::reverse(descending.begin(), descending.end());
        EXPECT_EQ(columnTexts(store, c.list, c.shownColumn), descending);
        // The element arrays never move.
        EXPECT_EQ(store.m_arFilePathData[0].strFilePath, c.rows[0].path);
    }
}

TEST(ListColumns, SortingOneListLeavesTheOtherAndEqualRowsKeepTheirOrder) {
    TrackStore store = makeStore({withYear("2001", "a"), withYear("1999", "b"),
                                  withYear("2001", "c"), withYear("1999", "d")});
    SortRows(store, TrackList::ID3v11, ID3v1Col::Year, true);
    EXPECT_EQ(columnTexts(store, TrackList::ID3v11, ID3v1Col::Title),
              (QStringList{"b", "d", "a", "c"}));
    EXPECT_EQ(columnTexts(store, TrackList::ID3v2x, ID3v2Col::Title),
              (QStringList{"a", "b", "c", "d"}));
    // A column without a rule leaves the order as it is.
    SortRows(store, TrackList::ID3v11, 99, true);
    EXPECT_EQ(columnTexts(store, TrackList::ID3v11, ID3v1Col::Title),
              (QStringList{"b", "d", "a", "c"}));
}

TEST(ListColumns, StatusAndFlagColumnsSortByTheirShownValue) {
    Row ok = titled("ok");
    Row failed = titled("failed");
    failed.cause = kCauseAccessDenied;
    failed.noPicture = 1;
    TrackStore store = makeStore({ok, failed});
    SortRows(store, TrackList::ID3v11, ID3v1Col::Status, true);
    EXPECT_EQ(columnTexts(store, TrackList::ID3v11, ID3v1Col::Title),
              (QStringList{"failed", "ok"}));
    SortRows(store, TrackList::ID3v2x, ID3v2Col::Picture, true);
    EXPECT_EQ(columnTexts(store, TrackList::ID3v2x, ID3v2Col::Title),
              (QStringList{"ok", "failed"}));
}

TEST(ListColumns, LeadingNumber) {
    const QList<std::pair<QString, qint64>> cases = {
        {"42", 42},           {"  7 kbps", 7},
        {"\t-3", -3},         {"+12", 12},
        {"abc", 0},           {"", 0},
        {"12a3", 12},         {"3/12", 3},
        {"4096 bytes", 4096}, {"99999999999999999999999", std::numeric_limits<qint64>::max()},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(leadingNumber(text), value) << text.toStdString();
}

} // namespace
