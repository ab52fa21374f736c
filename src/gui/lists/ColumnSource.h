#pragma once

#include "core/tags/TrackStore.h"

#include <QString>

// The list columns as the views use them: titles, cell texts and sorting, all answered
// by the core's column definitions.
namespace columns {

int count(TrackList list);
QString title(TrackList list, int column);
QString cellText(const TrackStore& store, TrackList list, qsizetype row, int column);
// Permutes the list's row order by a column's rule.
void sortRows(TrackStore& store, TrackList list, int column, bool ascending);

// Columns the views treat specially.
constexpr int kFileName = 0;
constexpr int kFilePath = 8;
constexpr int kTagInfo = 9;

} // namespace columns
