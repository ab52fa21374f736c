// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lookup/TrackMatching.h"

#include "core/text/LeadingNumber.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <vector>

namespace {

// At least this alike before a title matches.
constexpr double kLeastSimilarity = 0.6;

// The decomposition splits an accented letter into letter and mark, and the filter drops the mark
// with blanks and punctuation: "Café (Live)" becomes "cafelive". A title of punctuation only
// becomes empty.
QString foldedTitle(const QString& title) {
    const QString decomposed = title.normalized(QString::NormalizationForm_KD).toCaseFolded();
    QString folded;
    for (const QChar c : decomposed) {
        if (c.isLetterOrNumber())
            folded.append(c);
    }
    return folded;
}

// The least number of characters to insert, delete or replace, computed with a single row: after
// round i, row[j] is the distance between the first i characters of a and the first j of b.
qsizetype editDistance(const QString& a, const QString& b) {
    std::vector<qsizetype> row(size_t(b.size() + 1));
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[size_t(j)] = j;
    for (qsizetype i = 1; i <= a.size(); ++i) {
        // Holds the previous round's value one column to the left, which the row itself has
        // already overwritten.
        qsizetype diagonal = row[0];
        row[0] = i;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qsizetype above = row[size_t(j)];
            const qsizetype cost = a[i - 1] == b[j - 1] ? 0 : 1;
            row[size_t(j)] = std::min({above + 1, row[size_t(j - 1)] + 1, diagonal + cost});
            diagonal = above;
        }
    }
    return row[size_t(b.size())];
}

// Gives 0 for an empty text, which byNumbers treats as no number.
int numberOf(const QString& text) {
    return text.trimmed().isEmpty() ? 0 : leadingInt(text.trimmed());
}

// Returning nothing means that the numbers cannot be relied on and another method should try; an
// empty place inside a result means that this one file has no track.
std::optional<TrackMatch> byNumbers(const QList<MatchFile>& files, const Release& release) {
    const bool oneDisc = release.media.size() == 1;
    // Keyed by the printed numbers, not by indexes: on a release with discs 1 and 3, disc 3 has
    // the medium index 1.
    QHash<QPair<int, int>, TrackPlace> places;
    for (qsizetype m = 0; m < release.media.size(); ++m) {
        for (qsizetype t = 0; t < release.media[m].tracks.size(); ++t)
            places.insert({release.media[m].position, release.media[m].tracks[t].position},
                          TrackPlace{m, t});
    }
    TrackMatch match{MatchMethod::Numbers, {}};
    QSet<QPair<int, int>> seen;
    for (const MatchFile& file : files) {
        const int track = numberOf(file.track);
        int disc = numberOf(file.disc);
        if (track <= 0)
            return std::nullopt;
        // A missing disc number is harmless only when there is one medium; its own position is
        // then used, which need not be 1.
        if (disc <= 0) {
            if (!oneDisc)
                return std::nullopt;
            disc = release.media.front().position;
        }
        const QPair<int, int> key{disc, track};
        // Two files with the same disc and track make the numbers of the whole batch unusable.
        if (seen.contains(key))
            return std::nullopt;
        seen.insert(key);
        const auto found = places.constFind(key);
        match.places.append(found == places.cend() ? std::nullopt
                                                   : std::optional<TrackPlace>(*found));
    }
    return match;
}

std::optional<TrackMatch> byTitles(const QList<MatchFile>& files, const Release& release) {
    // A single title that folds to nothing rules out this method for all the files.
    for (const MatchFile& file : files) {
        if (foldedTitle(file.title).isEmpty())
            return std::nullopt;
    }
    struct Pair {
        double score;
        qsizetype file;
        TrackPlace place;
    };
    std::vector<Pair> pairs;
    for (qsizetype f = 0; f < files.size(); ++f) {
        for (qsizetype m = 0; m < release.media.size(); ++m) {
            for (qsizetype t = 0; t < release.media[m].tracks.size(); ++t) {
                const ReleaseTrack& track = release.media[m].tracks[t];
                const double similarity = titleSimilarity(files[f].title, track.title);
                // Dropped before the play time counts, so a fitting length cannot lift a
                // similarity of 0.55 over the limit.
                if (similarity < kLeastSimilarity)
                    continue;
                // The play time tells apart tracks of one title (a live and a studio take)
                // and holds back a title that only looks alike.
                double score = similarity;
                if (files[f].lengthSeconds >= 0 && track.lengthMs >= 0) {
                    const qint64 apart = qAbs(files[f].lengthSeconds - track.lengthMs / 1000);
                    // A similarity of 0.7 becomes 0.8 at 2 seconds apart, stays at 10, and falls
                    // to 0.5 at 40, which the next test drops.
                    score += apart <= 3 ? 0.1 : apart > 30 ? -0.2 : 0;
                }
                if (score >= kLeastSimilarity)
                    pairs.push_back({score, f, TrackPlace{m, t}});
            }
        }
    }
    // The most alike first; ties in the files' and the tracks' order.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const Pair& a, const Pair& b) { return a.score > b.score; });
    TrackMatch match{MatchMethod::Titles, QList<std::optional<TrackPlace>>(files.size())};
    QSet<QPair<qsizetype, qsizetype>> taken;
    // Greedy: the best remaining pair is fixed first, and each file and each track is used at most
    // once. A file whose candidates are all taken stays without a track.
    for (const Pair& pair : pairs) {
        if (match.places[pair.file] || taken.contains({pair.place.medium, pair.place.track}))
            continue;
        match.places[pair.file] = pair.place;
        taken.insert({pair.place.medium, pair.place.track});
    }
    return match;
}

// Needs as many files as tracks, and relies on media and tracks being sorted by position already.
std::optional<TrackMatch> byOrder(const QList<MatchFile>& files, const Release& release) {
    if (files.size() != release.trackCount())
        return std::nullopt;
    TrackMatch match{MatchMethod::Order, {}};
    for (qsizetype m = 0; m < release.media.size(); ++m) {
        for (qsizetype t = 0; t < release.media[m].tracks.size(); ++t)
            match.places.append(TrackPlace{m, t});
    }
    return match;
}

} // namespace

// Tries the methods from the strictest to the loosest and takes the first that applies, even if it
// leaves files without a track. Titles give way to file order only when some title folds to
// nothing; titles that match no track still count as an answer. Except for an empty batch, the
// result has one place for each file.
TrackMatch matchTracks(const QList<MatchFile>& files, const Release& release) {
    if (files.isEmpty())
        return TrackMatch{};
    if (auto numbers = byNumbers(files, release))
        return *numbers;
    if (auto titles = byTitles(files, release))
        return *titles;
    if (auto order = byOrder(files, release))
        return *order;
    return TrackMatch{MatchMethod::None, QList<std::optional<TrackPlace>>(files.size())};
}

double titleSimilarity(const QString& a, const QString& b) {
    const QString x = foldedTitle(a);
    const QString y = foldedTitle(b);
    if (x.isEmpty() || y.isEmpty())
        return x == y ? 1.0 : 0.0;
    const qsizetype longest = qMax(x.size(), y.size());
    // One edit in five characters gives 0.8, as for "Hello" and "Hallo". Empty titles are handled
    // above, so the divisor is not zero.
    return 1.0 - double(editDistance(x, y)) / double(longest);
}

qint64 playTimeSeconds(const QString& text) {
    const QStringList parts = text.trimmed().split(QLatin1Char(':'));
    if (parts.size() < 2 || parts.size() > 3)
        return -1;
    qint64 seconds = 0;
    for (const QString& part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok);
        if (!ok || value < 0)
            return -1;
        // Each part shifts the earlier ones up by 60: "1:02:03" goes 1, 62, 3723. The first part
        // may exceed 59, so "90:00" gives 5400.
        seconds = seconds * 60 + value;
    }
    return seconds;
}

QString matchMethodText(MatchMethod method) {
    switch (method) {
    case MatchMethod::Numbers:
        return QCoreApplication::translate("Lookup", "disc and track numbers");
    case MatchMethod::Titles:
        return QCoreApplication::translate("Lookup", "titles and play times");
    case MatchMethod::Order:
        return QCoreApplication::translate("Lookup", "file order");
    case MatchMethod::Chosen:
        return QCoreApplication::translate("Lookup", "choice");
    // Listed without a default, so that a compiler can warn when a new method has no text here.
    case MatchMethod::None:
        break;
    }
    return QCoreApplication::translate("Lookup", "nothing");
}
