// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/ExportText.h"

#include "core/tags/ListColumns.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Builds the lines of an export: a header from column titles, and rows from the cells a list
// shows. Every field is put in quotes, fields are separated by tabs, and each line ends with CR
// LF. Columns are numbers that belong to one list, so the list is passed along with them. The
// tests compare whole lines, so a stray tab or a missing line end fails them.
TEST(ExportText, HeaderQuotesTitlesAndEndsWithoutATab) {
    EXPECT_EQ(exportHeaderLine(TrackList::Id3v1, {0, 1, 2}),
              QStringLiteral("\"FileName\"\t\"Title\"\t\"Artist\"\r\n"));
    // Columns come out in the order asked for, so 24 stands before 22.
    EXPECT_EQ(exportHeaderLine(TrackList::Id3v2, {24, 22}),
              QStringLiteral("\"Status\"\t\"Lyrics\"\r\n"));
    // A number that is no column of this list throws; it is not skipped.
    EXPECT_THROW(exportHeaderLine(TrackList::Id3v1, {23}), std::invalid_argument);
}

TEST(ExportText, FieldsAreWrittenAsTheyAre) {
    const QString quoted = QStringLiteral("say \"hi\"");
    const QString multiLine = QStringLiteral("line 1\r\nline 2\t ");
    // Nothing is escaped: the inner quotes are not doubled, and the line break and tab stay inside
    // their field. The empty field becomes a bare pair of quotes.
    EXPECT_EQ(exportLine({QString(), quoted, multiLine}),
              QStringLiteral("\"\"\t\"say \"hi\"\"\t\"line 1\r\nline 2\t \"\r\n"));
}

// The UTF-8 line appended to a buffer is the line's own UTF-8, whatever the fields hold:
// white space at either end, characters beyond ASCII and beyond the 16-bit plane, lone
// surrogates (both halves of a pair in two fields), or no field at all.
TEST(ExportText, Utf8LineIsTheLinesUtf8) {
    // In the last case D83C and DFB5 would make one character if they met. In the line, quotes and
    // a tab stand between them, so each must be encoded as a lone surrogate.
    const QList<QStringList> cases = {
        {},
        {QString()},
        {QStringLiteral(" a "), QStringLiteral("\t")},
        {QStringLiteral("say \"hi\""), QStringLiteral("line 1\r\nline 2\t ")},
        {QStringLiteral("Café"), QStringLiteral("\u3000"), QStringLiteral("\U0001F3B5 x")},
        {QString(QChar(0xD83C)), QString(QChar(0xDFB5)), QString(QChar(0xDC80))},
    };
    for (const QStringList& fields : cases) {
        SCOPED_TRACE(qPrintable(fields.join(u'|')));
        // Starting with some text shows that the line is appended and the buffer is not cleared.
        QByteArray out("before ");
        appendUtf8ExportLine(out, fields);
        EXPECT_EQ(out, "before " + exportLine(fields).toUtf8());
    }
}

TEST(ExportText, RowLineShowsTheCellsOfTheRowInListOrder) {
    TrackStore store;
    Id3v1Record first;
    first.title = QStringLiteral("First");
    Id3v1Record second;
    second.title = QStringLiteral("Second");
    // Makes the tag column of this row read "No ID3v1.1 Tag".
    second.noTag = 1;
    store.appendFile({QStringLiteral("b.mp3"), QStringLiteral("/m/b.mp3")}, first, {}, {});
    store.appendFile({QStringLiteral("a.mp3"), QStringLiteral("/m/a.mp3")}, second, {}, {});
    store.linkRecords();
    // Sorting by file name puts a.mp3, appended second, in row 0; the export must follow the row
    // and not the order of appending.
    sortRows(store, TrackList::Id3v1, kColFileName, true);

    const QList<int> columns{Id3v1Column::FileName, Id3v1Column::Title, Id3v1Column::TagInfo,
                             Id3v1Column::Status};
    EXPECT_EQ(exportRowLine(store, TrackList::Id3v1, 0, columns),
              QStringLiteral("\"a.mp3\"\t\"Second\"\t\"No ID3v1.1 Tag\"\t\"OK\"\r\n"));
}

TEST(ExportText, DefaultColumnsLeaveOutStatus) {
    EXPECT_EQ(defaultExportColumns(TrackList::Id3v1).size(), 22);
    const QList<int> v2 = defaultExportColumns(TrackList::Id3v2);
    // Column 24 is the status in the header test above, and the 24 default columns end with the
    // picture instead.
    EXPECT_EQ(v2.size(), 24);
    EXPECT_EQ(v2.last(), Id3v2Column::Picture);
}

} // namespace
