// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tags/TrackStore.h"

#include <QStringView>
#include <QtGlobal>
#include <vector>

// One column's sort keys for every element of a list, made once per load or change so that
// a sort compares ready values instead of building and parsing the shown texts on every
// comparison: numbers as numbers, and texts case-folded once and sorted once into ranks.
// Comparing two keys gives exactly what the column's rule gives for the two records.
class ColumnSortKeys {
public:
    ColumnSortKeys() = default;
    ColumnSortKeys(const TrackStore& store, TrackList list, int column);

    // Whether the column has a sort rule at all.
    bool sortable() const { return m_sortable; }

    // The column's rule for two elements, ascending: negative, zero or positive.
    int compare(qsizetype elementA, qsizetype elementB) const;

    // Sorts a row order (element indexes) by the keys; equal rows keep their order.
    void sort(CheckedArray<qsizetype>& order, bool ascending) const;

private:
    bool m_sortable = false;
    // Each element's place in the column's order; equal keys share a rank. A number
    // column's numbers serve as ranks themselves.
    std::vector<qint64> m_ranks;
};

// The order (indexes into `texts`) in which a text column such as FileName puts these
// texts, ascending; equal texts keep their order. Lets a caller order files by name before
// any record of them exists.
std::vector<qsizetype> textColumnOrder(const std::vector<QStringView>& texts);
