// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tags/TrackStore.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// A column a filter term names: a column of the lists by its title (letter case ignored),
// or "path", the folder part of FilePath. A term means the same in both lists: "Lyrics",
// "Picture" and "Status" answer from the file's records whichever list is filtered.
struct FilterColumn {
    enum class Kind { Shared, Lyrics, Picture, Status, Folder };
    Kind kind = Kind::Shared;
    int sharedColumn = 0; // the shared column index, for Kind::Shared
    QString title;        // as the lists spell it, or "path"
};

// The column with this title or "path", in any letter case.
std::optional<FilterColumn> filterColumnNamed(QStringView name);
// Every name a term may use, for messages and the completion.
QStringList filterColumnNames();

// The text the column shows for a file of the list.
QString filterColumnText(const TrackStore& store, TrackList list, qsizetype element,
                         const FilterColumn& column);

// Whether the column sorts as a number (Year, Track, FileSize, HeaderPosition, Bitrate,
// Frames), so that ranges and comparisons apply to it.
bool isNumberColumn(const FilterColumn& column);
// The number a cell of a number column shows: its leading digits, commas of a size
// skipped; nothing when the text does not start with a digit (an empty year has none).
std::optional<qint64> cellNumber(QStringView text);
