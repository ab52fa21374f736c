// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/base/Progress.h"
#include "core/filter/FilterColumn.h"
#include "core/filter/FilterTextIndex.h"
#include "core/tags/TrackStore.h"

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <memory>
#include <vector>

// The filter over the lists, the same in the window and the command line. Its language:
//
//   bjork                 a word: occurs in some column of the row (case and accents ignored)
//   "sigur ros"           quotes keep blanks in a word or a value
//   artist:abba           the column contains the text;  artist="abba"  equals it
//   path:live             the folder part of FilePath contains the text
//   year:1970..1979       number columns: a range (either end may be left open: 1990..),
//   year:<1990            <, <=, >, >= a number, or year:1979 for exactly that number
//   missing:year          the column is empty; so is  year:""
//   has:picture           has:lyrics, has:v1, has:v2: the file has one
//   status:error          the row shows an error (status:ok, none)
//   title:/^the /         the column matches a regular expression (case ignored)
//   -live                 "-" before any term negates it (a "-" on its own is ignored)
//   a | b                 either; binds closer than side by side:  x a | b  is  x (a | b)
//   (a b) | c             parentheses group terms
//
// Terms side by side must all hold. A column name is a title of the lists (FileName,
// Title, Artist, ... Status) in any letter case, or "path"; a word whose part before ":"
// has anything but letters ("12:30", "http://x") is an ordinary word.
class TrackFilter {
public:
    // The empty filter: every row is shown.
    TrackFilter();
    ~TrackFilter();
    TrackFilter(const TrackFilter&);
    TrackFilter& operator=(const TrackFilter&);
    TrackFilter(TrackFilter&&) noexcept;
    TrackFilter& operator=(TrackFilter&&) noexcept;

    // Parses a filter text. A malformed one is invalid with the reason in errorText() and
    // then shows every row.
    static TrackFilter parse(const QString& text);

    const QString& text() const { return m_text; }
    // True for a text of blanks only: the filter shows everything.
    bool isEmpty() const;
    bool isValid() const { return m_error.isEmpty(); }
    // Why the text is malformed ("'(' is not closed"); empty when valid.
    const QString& errorText() const { return m_error; }
    // Whether the filter hides nothing because it is empty or malformed.
    bool showsEverything() const { return isEmpty() || !isValid(); }

    // Whether this filter shows only files that `before` shows too: its text is the text
    // of `before` with letters or digits typed at the end of a last word (or value after
    // "column:") that no "-" negates. The rows `before` shows are then enough to filter.
    bool narrows(const TrackFilter& before) const;

    // Whether the file of this element index is shown in the list. Plain words look into
    // every column of the list.
    bool matches(const TrackStore& store, TrackList list, qsizetype element) const;

    // The rows of the list the filter shows, in row order. Checks the cancel flag between
    // rows; a cancelled filtering returns what it found so far. Large lists are filtered
    // in pieces on several cores. Plain words are looked for in `index` when it is the
    // store's (the answer is the same, found sooner), else in the records.
    QList<qsizetype> shownRows(const TrackStore& store, TrackList list,
                               const CancelFlag* cancel = nullptr,
                               const FilterTextIndex* index = nullptr) const;
    // Whether the filter has plain words, which a FilterTextIndex makes faster.
    bool looksForWords() const { return m_hasWords; }

    struct Node;
    struct IndexedWords;

private:
    QString m_text;
    QString m_error;
    std::shared_ptr<const Node> m_root; // null when empty or malformed
    bool m_endsInOpenWord = false;
    bool m_hasWords = false;
    int m_wordCount = 0;
    bool m_hasExpressions = false; // each core filtering at once takes copies of these
};
