// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tags/TrackStore.h"

// The sort rule of each column of the two lists, written out compare by compare: the
// oracle the sort keys (ColumnSortKeys) are checked against. Two files (element indexes)
// compared ascending: negative, zero or positive; a column outside the list compares
// equal.
int compareRows(const TrackStore& store, TrackList list, int column, qsizetype elementA,
                qsizetype elementB);
