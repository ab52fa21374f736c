// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lookup/SearchTerms.h"

#include <QHash>

namespace {

// Fills the search terms from the files by a vote on artist and on album, each taken separately,
// with ID3v1 asked only where a file has no ID3v2 tag.
template <typename Text> QString mostNamed(const QList<qsizetype>& elements, Text text) {
    QHash<QString, int> counts;
    QString best;
    for (qsizetype element : elements) {
        const QString named = text(element).trimmed();
        if (named.isEmpty())
            continue;
        // Only a higher count replaces the best, so a tie stays with the text that reached the
        // count first: A, B, B, A gives B.
        if (++counts[named] > counts.value(best))
            best = named;
    }
    return best;
}

} // namespace

ReleaseSearchTerms searchTermsOf(const TrackStore& store, const QList<qsizetype>& elements) {
    const auto pick = [&store](qsizetype e, QString Id3v2Record::*v2, QString Id3v1Record::*v1) {
        return store.id3v2(e).noTag ? store.id3v1(e).*v1 : store.id3v2(e).*v2;
    };
    return ReleaseSearchTerms{
        mostNamed(elements,
                  [&](qsizetype e) { return pick(e, &Id3v2Record::artist, &Id3v1Record::artist); }),
        mostNamed(elements,
                  [&](qsizetype e) { return pick(e, &Id3v2Record::album, &Id3v1Record::album); }),
    };
}
