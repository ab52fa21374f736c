#include "core/batch/ExportText.h"

#include "core/tags/ListColumns.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(ExportText, HeaderQuotesTitlesAndEndsWithoutATab) {
    EXPECT_EQ(exportHeaderLine(TrackList::ID3v11, {0, 1, 2}),
              QStringLiteral("\"FileName\"\t\"Title\"\t\"Artist\"\r\n"));
    EXPECT_EQ(exportHeaderLine(TrackList::ID3v2x, {24, 22}),
              QStringLiteral("\"Status\"\t\"Lyrics\"\r\n"));
    EXPECT_THROW(exportHeaderLine(TrackList::ID3v11, {23}), std::invalid_argument);
}

TEST(ExportText, FieldsAreWrittenAsTheyAre) {
    const QString quoted = QStringLiteral("say \"hi\"");
    const QString multiLine = QStringLiteral("line 1\r\nline 2\t ");
    EXPECT_EQ(exportLine({QString(), quoted, multiLine}),
              QStringLiteral("\"\"\t\"say \"hi\"\"\t\"line 1\r\nline 2\t \"\r\n"));
}

TEST(ExportText, RowLineShowsTheCellsOfTheRowInListOrder) {
    TrackStore store;
    structID3v11 first;
    first.strTitle = QStringLiteral("First");
    structID3v11 second;
    second.strTitle = QStringLiteral("Second");
    second.bNoTag = 1;
    store.appendFile({QStringLiteral("b.mp3"), QStringLiteral("/m/b.mp3")}, first, {}, {});
    store.appendFile({QStringLiteral("a.mp3"), QStringLiteral("/m/a.mp3")}, second, {}, {});
    store.LinkRecords();
    SortRows(store, TrackList::ID3v11, kColFileName, true);

    const QList<int> columns{ID3v1Col::FileName, ID3v1Col::Title, ID3v1Col::TagInfo,
                             ID3v1Col::Status};
    EXPECT_EQ(exportRowLine(store, TrackList::ID3v11, 0, columns),
              QStringLiteral("\"a.mp3\"\t\"Second\"\t\"No ID3v1.1 Tag\"\t\"OK\"\r\n"));
}

TEST(ExportText, DefaultColumnsLeaveOutStatus) {
    EXPECT_EQ(defaultExportColumns(TrackList::ID3v11).size(), 22);
    const QList<int> v2 = defaultExportColumns(TrackList::ID3v2x);
    EXPECT_EQ(v2.size(), 24);
    EXPECT_EQ(v2.last(), ID3v2Col::Picture);
}

} // namespace
