// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/lookup/Release.h"

#include <QList>
#include <QString>
#include <optional>

// What the matching knows of a file: its tag's texts and its play time.
struct MatchFile {
    QString title;
    QString track; // "3" or "3/12"; empty when none
    QString disc;  // "1" or "1/2"; empty when none
    qint64 lengthSeconds = -1;
};

// A track of a release by its place: the medium's index in Release::media and the
// track's index in that medium's list.
struct TrackPlace {
    qsizetype medium = -1;
    qsizetype track = -1;
    friend bool operator==(const TrackPlace&, const TrackPlace&) = default;
};

// Chosen: the user gave each file its track.
enum class MatchMethod { Numbers, Titles, Order, Chosen, None };

struct TrackMatch {
    MatchMethod method = MatchMethod::None;
    QList<std::optional<TrackPlace>> places; // one per file, in the files' order; none: left alone
};

// Matches files to the release's tracks, never two files to one track:
// - by disc and track number when every file has a track number, no two files the same
//   numbers, and either the release has one disc or every file has a disc number;
// - else by title similarity and play time when every file has a title (a file whose
//   title is like no track's is left alone);
// - else by the files' order when there are exactly as many files as tracks;
// - else not at all.
TrackMatch matchTracks(const QList<MatchFile>& files, const Release& release);

// How alike two titles are, 0 to 1: letter case, accents, punctuation and spacing aside.
double titleSimilarity(const QString& a, const QString& b);

// A play time as the lists show it ("03:25", "01:02:03") in seconds; -1 for anything else.
qint64 playTimeSeconds(const QString& text);

// How the files were matched, for messages: "disc and track numbers", "titles and play
// times", "file order", "choice" or "nothing".
QString matchMethodText(MatchMethod method);
