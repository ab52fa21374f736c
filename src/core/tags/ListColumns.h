// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tags/ColumnIds.h"
#include "core/tags/TrackStore.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The columns of the two file lists: titles, default order and widths, the text each cell
// shows (answered from the records on every request, never copied into the view) and the
// sort by a column (its rules are those of ColumnSortKeys). Both lists share their first
// 22 columns.

int columnCount(TrackList list);
// The header title of a column; empty for an index outside the list's columns.
QString columnTitle(TrackList list, int column);
QStringList columnTitles(TrackList list);
// The column with this exact title, or -1.
int columnIndex(TrackList list, QStringView title);

// Display order at first start: column 0, then "Status", then the rest in index order.
QList<int> defaultColumnOrder(TrackList list);
// Initial pixel width of a column for a list whose client area is listWidth pixels wide.
int defaultColumnWidth(TrackList list, int column, int listWidth);

// The text shown in a cell. The row indexes the list's row order (out of range throws
// std::invalid_argument); a column outside the list gives the empty text.
QString cellText(const TrackStore& store, TrackList list, qsizetype row, int column);
// The same for a file given by its element index.
QString elementCellText(const TrackStore& store, TrackList list, qsizetype element, int column);

// Sorts the list's row order by the column, ascending or descending. Only the row order
// moves; rows that compare equal keep their previous order. Builds the column's keys for
// this one sort; a view that sorts again keeps a ColumnSortKeys of its own.
void sortRows(TrackStore& store, TrackList list, int column, bool ascending);
