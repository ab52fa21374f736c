// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A release of the MusicBrainz database as the lookup uses it. Every id is a checked
// MusicBrainz identifier (36 characters, lower-case hexadecimal with dashes).

// The names of an artist credit with their join phrases ("A feat. B"), and the ids of
// its artists in credit order.
struct ArtistCredit {
    QString text;
    QStringList artistIds;
};

struct ReleaseTrack {
    QString id;          // the track's own id on this release
    QString recordingId; // the recording it is of
    QString title;
    ArtistCredit artist;
    int position = 0;     // 1, 2, ... on its medium
    qint64 lengthMs = -1; // -1 when unknown
};

struct ReleaseMedium {
    int position = 0; // the disc number, 1, 2, ...
    QList<ReleaseTrack> tracks;
};

struct Release {
    QString id;
    QString title;
    QString date; // "2019", "2019-03" or "2019-03-01"; empty when unknown
    QString releaseGroupId;
    ArtistCredit artist;
    QList<ReleaseMedium> media; // in disc order

    qsizetype trackCount() const;
};

// A release of a search's answer.
struct ReleaseCandidate {
    int score = 0; // 0 to 100
    QString id;
    QString title;
    QString artist;
    QString date;
    int trackCount = 0;
};

// Whether the text is a MusicBrainz identifier.
bool isMusicBrainzId(const QString& text);
