// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/filter/FilterColumn.h"

#include "core/io/PathCodec.h"
#include "core/tags/ListColumns.h"
#include "core/tags/PathParts.h"

#include <limits>

// Resolves the column name of a filter term and reads that column's text for one file.
// filterColumnNamed settles the kind once, so filterColumnText can switch on it without comparing
// titles for each file. Where isNumberColumn accepts the column, cellNumber turns the shown text
// into a value to compare. No state is kept between calls.
std::optional<FilterColumn> filterColumnNamed(QStringView name) {
    if (name.compare(QLatin1String("path"), Qt::CaseInsensitive) == 0)
        return FilterColumn{FilterColumn::Kind::Folder, 0, QStringLiteral("path")};
    for (int c = 0; c < columnCount(TrackList::Id3v2); ++c) {
        const QString title = columnTitle(TrackList::Id3v2, c);
        if (name.compare(title, Qt::CaseInsensitive) != 0)
            continue;
        switch (c) {
        case Id3v2Column::Lyrics:
            return FilterColumn{FilterColumn::Kind::Lyrics, 0, title};
        case Id3v2Column::Picture:
            return FilterColumn{FilterColumn::Kind::Picture, 0, title};
        case Id3v2Column::Status:
            return FilterColumn{FilterColumn::Kind::Status, 0, title};
        // The index in the ID3v2 list is kept as the shared column index, so both numberings must
        // agree for every column but the three above.
        default:
            return FilterColumn{FilterColumn::Kind::Shared, c, title};
        }
    }
    return std::nullopt;
}

QStringList filterColumnNames() {
    QStringList names = columnTitles(TrackList::Id3v2);
    names.append(QStringLiteral("path"));
    return names;
}

QString filterColumnText(const TrackStore& store, TrackList list, qsizetype element,
                         const FilterColumn& column) {
    switch (column.kind) {
    case FilterColumn::Kind::Shared:
        return elementCellText(store, list, element, column.sharedColumn);
    case FilterColumn::Kind::Lyrics:
        return store.id3v2(element).noLyrics ? QStringLiteral("No") : QStringLiteral("Yes");
    case FilterColumn::Kind::Picture:
        return store.id3v2(element).noPicture ? QStringLiteral("No") : QStringLiteral("Yes");
    case FilterColumn::Kind::Status:
        return store.status(element).text();
    case FilterColumn::Kind::Folder:
        // The view folderPart returns points into displayPath's temporary, so it is copied within
        // the same expression.
        return folderPart(displayPath(store.file(element).filePath)).toString();
    }
    return {};
}

bool isNumberColumn(const FilterColumn& column) {
    if (column.kind != FilterColumn::Kind::Shared)
        return false;
    switch (column.sharedColumn) {
    case SharedColumn::Year:
    case SharedColumn::Track:
    case SharedColumn::FileSize:
    case SharedColumn::HeaderPosition:
    case SharedColumn::Bitrate:
    case SharedColumn::Frames:
        return true;
    default:
        return false;
    }
}

std::optional<qint64> cellNumber(QStringView text) {
    text = text.trimmed();
    // isDigit also accepts digits of other scripts, which the loop below cannot read, hence the
    // second test.
    if (text.isEmpty() || !text.front().isDigit() || text.front().unicode() >= 0x80)
        return std::nullopt;
    // Below this limit value * 10 + 9 still fits a qint64; once it is reached, further digits are
    // dropped instead of overflowing.
    constexpr qint64 kLimit = std::numeric_limits<qint64>::max() / 10 - 10;
    qint64 value = 0;
    for (QChar c : text) {
        if (c == QLatin1Char(','))
            continue;
        // The first other character ends the number: "1,234 bytes" gives 1234, "3/12" gives 3.
        if (c.unicode() < '0' || c.unicode() > '9')
            break;
        if (value < kLimit)
            value = value * 10 + (c.unicode() - '0');
    }
    return value;
}
