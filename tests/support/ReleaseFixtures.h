// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Answers of the MusicBrainz web service, written by the tests from its documented JSON
// format: the album "Polar Nights" by "Aurora Lane", one disc of three tracks (the second
// credited "Aurora Lane feat. Bo Ek"), or with a second disc of two tracks.
namespace lookupfixtures {

inline const QString kReleaseId = QStringLiteral("5b11f4ce-a62d-471e-81fc-a69a8278c7da");
inline const QString kReleaseGroupId = QStringLiteral("0c4d5b7e-1a2b-4c3d-9e8f-0a1b2c3d4e5f");

// Ids made up for the fixture: kind 1 artists, 2 tracks, 3 recordings.
QString fixtureId(int kind, int number);
inline QString artistId(int n) {
    return fixtureId(1, n);
}
// disc 1 track 2 is 102
inline QString trackId(int disc, int track) {
    return fixtureId(2, disc * 100 + track);
}
inline QString recordingId(int disc, int track) {
    return fixtureId(3, disc * 100 + track);
}

// The titles: "Northern Light", "Ice Harbour", "Long Way Home"; disc 2: "Snowfall",
// "Thaw". Lengths 200, 241 and 187 s; 150 and 160 s.
QString trackTitle(int disc, int track);
int trackSeconds(int disc, int track);

QByteArray releaseJson(int discs = 1);
QByteArray searchJson();

} // namespace lookupfixtures
