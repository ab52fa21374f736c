// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ReleaseFixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace lookupfixtures {

namespace {

// Builds web service answers from the inside out: credits go into tracks, tracks into media, media
// into a release. Ids, titles and lengths come from the same functions that tests can call for
// their expected values, so both sides agree. The search answer lists the same release first, so
// its id leads on to the release answer.
QJsonObject creditName(int artist, const QString& name, const QString& join) {
    return QJsonObject{
        {"name", name},
        {"joinphrase", join},
        {"artist", QJsonObject{{"id", artistId(artist)}, {"name", name}, {"sort-name", name}}}};
}

QJsonArray mainCredit() {
    return QJsonArray{creditName(1, QStringLiteral("Aurora Lane"), QString())};
}

QJsonObject track(int disc, int n) {
    // Only this track has two artists. Each name is followed by its join phrase, and the last
    // phrase is empty, so joining them in order gives "Aurora Lane feat. Bo Ek".
    const QJsonArray credit =
        disc == 1 && n == 2
            ? QJsonArray{creditName(1, QStringLiteral("Aurora Lane"), QStringLiteral(" feat. ")),
                         creditName(2, QStringLiteral("Bo Ek"), QString())}
            : mainCredit();
    // Lengths are in milliseconds and deliberately not whole seconds: 200 s becomes 200400, which
    // gives 200 again whether rounded or cut off.
    const qint64 length = qint64(trackSeconds(disc, n)) * 1000 + 400;
    return QJsonObject{
        {"id", trackId(disc, n)},
        {"number", QString::number(n)},
        {"position", n},
        {"title", trackTitle(disc, n)},
        {"length", length},
        {"artist-credit", credit},
        {"recording", QJsonObject{{"id", recordingId(disc, n)},
                                  {"title", trackTitle(disc, n)},
                                  {"length", length},
                                  {"video", false},
                                  {"artist-credit", credit}}},
    };
}

QJsonObject medium(int disc) {
    // The counts must match the tables in trackTitle and trackSeconds, which are indexed without a
    // range check.
    const int count = disc == 1 ? 3 : 2;
    QJsonArray tracks;
    for (int n = 1; n <= count; ++n)
        tracks.append(track(disc, n));
    return QJsonObject{{"position", disc},     {"format", "CD"},    {"title", ""},
                       {"track-count", count}, {"track-offset", 0}, {"tracks", tracks}};
}

} // namespace

QString fixtureId(int kind, int number) {
    // Both numbers are written in hexadecimal with leading zeros: kind 2 and number 102 give
    // 00000002-0000-4000-8000-000000000066.
    return QStringLiteral("%1-0000-4000-8000-%2")
        .arg(kind, 8, 16, QLatin1Char('0'))
        .arg(number, 12, 16, QLatin1Char('0'));
}

QString trackTitle(int disc, int track) {
    // Tracks count from 1, hence the index less one. Any disc but the first uses the second table,
    // which ends at track 2.
    static const char* const first[] = {"Northern Light", "Ice Harbour", "Long Way Home"};
    static const char* const second[] = {"Snowfall", "Thaw"};
    return QString::fromLatin1(disc == 1 ? first[track - 1] : second[track - 1]);
}

int trackSeconds(int disc, int track) {
    // Whole seconds, in the same order as the titles; a new track needs an entry in both places.
    static const int first[] = {200, 241, 187};
    static const int second[] = {150, 160};
    return disc == 1 ? first[track - 1] : second[track - 1];
}

QByteArray releaseJson(int discs) {
    QJsonArray media;
    // Discs count from 1. A third would repeat the titles of the second, though with ids of its
    // own, such as track number 301.
    for (int disc = 1; disc <= discs; ++disc)
        media.append(medium(disc));
    const QJsonObject release{
        {"id", kReleaseId},
        {"title", "Polar Nights"},
        {"status", "Official"},
        {"date", "2019-03-01"},
        {"country", "SE"},
        {"artist-credit", mainCredit()},
        {"release-group", QJsonObject{{"id", kReleaseGroupId},
                                      {"title", "Polar Nights"},
                                      {"primary-type", "Album"},
                                      {"first-release-date", "2019-03-01"}}},
        {"media", media},
    };
    return QJsonDocument(release).toJson();
}

QByteArray searchJson() {
    // The track count of 3 fits releaseJson with its default of one disc, not the one with two.
    const QJsonObject best{{"id", kReleaseId},        {"score", 100},
                           {"title", "Polar Nights"}, {"date", "2019-03-01"},
                           {"track-count", 3},        {"artist-credit", mainCredit()}};
    // Kind 4 is used by none of the id helpers, so this id cannot equal an artist, track or
    // recording. The hit has no date, so readers of the answer also meet one without it.
    const QJsonObject other{{"id", fixtureId(4, 1)},
                            {"score", 87},
                            {"title", "Polar Nights (Live)"},
                            {"track-count", 12},
                            {"artist-credit", mainCredit()}};
    return QJsonDocument(QJsonObject{{"created", "2027-01-02T10:00:00.000Z"},
                                     {"count", 2},
                                     {"offset", 0},
                                     {"releases", QJsonArray{best, other}}})
        .toJson();
}

} // namespace lookupfixtures
