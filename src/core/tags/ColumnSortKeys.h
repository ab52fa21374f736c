#pragma once

#include "core/tags/TrackStore.h"

#include <QtGlobal>
#include <vector>

// One column's sort keys for every element of a list, made once per load or change so that
// a sort compares ready values (numbers as numbers, texts case-folded once) instead of
// building and parsing the shown texts on every comparison. Comparing two keys gives
// exactly what the column's rule gives for the two records.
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
    class Builder;

    bool m_sortable = false;
    bool m_hasText = false;
    bool m_hasNumber = false;
    // Every element's folded text parts, one after another; each code point is stored one
    // higher so that the 0 ending a part sorts before any character of a longer part.
    std::vector<char32_t> m_text;
    std::vector<qsizetype> m_textStart; // element i's text is [start[i], start[i + 1])
    std::vector<qint64> m_numbers;
};
