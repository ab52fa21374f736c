// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lookup/ReleaseJson.h"

#include "core/lookup/LookupError.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QSet>

namespace {

// Turns the MusicBrainz service's JSON answers into releases and search candidates, and refuses an
// answer with a LookupError at the first thing that does not fit. Small readers check one value
// each for presence, kind and range; the parse functions above them go from release to medium to
// track. Each passes down a phrase saying where it is, so that the error can name the spot. The
// release's artist is read before its media, because tracks without a credit of their own take it
// over.
[[noreturn]] void unexpected(const QString& what) {
    throw LookupError(
        QCoreApplication::translate("ReleaseJson", "The MusicBrainz answer is not usable: %1.")
            .arg(what));
}

// An answer cut off in the middle fails as invalid JSON, with the byte where reading stopped. A
// valid array at the top level is refused as well, since both callers read named values.
QJsonObject parseObject(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        unexpected(
            QCoreApplication::translate("ReleaseJson", "it is not valid JSON (%1 at byte %2)")
                .arg(error.errorString())
                .arg(error.offset));
    if (!document.isObject())
        unexpected(QCoreApplication::translate("ReleaseJson", "it is not a JSON object"));
    return document.object();
}

QString requiredText(const QJsonObject& object, const char* key, const QString& where) {
    const QJsonValue value = object.value(QLatin1String(key));
    // A missing key gives an undefined value, which is no string, so missing, null and wrong kind
    // all end here. A text of blanks only counts as missing, but an accepted text is returned
    // untrimmed.
    if (!value.isString() || value.toString().trimmed().isEmpty())
        unexpected(QCoreApplication::translate("ReleaseJson", "%1 has no \"%2\"")
                       .arg(where, QLatin1String(key)));
    return value.toString();
}

// A text that may be missing or null; any other kind is refused.
QString optionalText(const QJsonObject& object, const char* key, const QString& where) {
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return QString();
    // Only absence is forgiven: a number or a list under this key shows that the answer is not of
    // the expected form.
    if (!value.isString())
        unexpected(QCoreApplication::translate("ReleaseJson", "%1 has a \"%2\" that is not a text")
                       .arg(where, QLatin1String(key)));
    return value.toString();
}

// Ids go into tags and into comparisons later, so a text that is present but malformed is refused
// here.
QString requiredId(const QJsonObject& object, const QString& where) {
    const QString id = requiredText(object, "id", where);
    if (!isMusicBrainzId(id))
        unexpected(QCoreApplication::translate("ReleaseJson",
                                               "%1 has the id \"%2\", which is no MusicBrainz id")
                       .arg(where, id));
    return id;
}

// A whole number within [low, high].
int requiredNumber(const QJsonObject& object, const char* key, int low, int high,
                   const QString& where) {
    const QJsonValue value = object.value(QLatin1String(key));
    const double number = value.toDouble(-1);
    // A fraction is found by cutting it off and comparing: 3.5 becomes 3 and differs, while 3.0
    // stays equal and passes. A number sent as a text, such as "3", is refused by its kind. Both
    // bounds are allowed values.
    if (!value.isDouble() || number != double(qint64(number)) || number < low || number > high)
        unexpected(QCoreApplication::translate("ReleaseJson", "%1 has no usable \"%2\"")
                       .arg(where, QLatin1String(key)));
    return int(number);
}

QJsonArray requiredArray(const QJsonObject& object, const char* key, const QString& where) {
    const QJsonValue value = object.value(QLatin1String(key));
    // A missing list and a value of another kind give the same error. An empty list passes;
    // callers that need entries test for that themselves.
    if (!value.isArray())
        unexpected(QCoreApplication::translate("ReleaseJson", "%1 has no \"%2\" list")
                       .arg(where, QLatin1String(key)));
    return value.toArray();
}

QJsonObject asObject(const QJsonValue& value, const QString& where) {
    // Callers can pass the result of a lookup by key directly, as a missing key gives an undefined
    // value and is refused here.
    if (!value.isObject())
        unexpected(QCoreApplication::translate("ReleaseJson", "%1 is not an object").arg(where));
    return value.toObject();
}

// Joins the credited names in list order and collects the artist ids alongside, one id for each
// name.
ArtistCredit parseCredit(const QJsonArray& credits, const QString& where) {
    if (credits.isEmpty())
        unexpected(
            QCoreApplication::translate("ReleaseJson", "%1 has an empty artist credit").arg(where));
    ArtistCredit credit;
    for (const QJsonValue& value : credits) {
        const QString part =
            QCoreApplication::translate("ReleaseJson", "%1's artist credit").arg(where);
        const QJsonObject name = asObject(value, part);
        const QJsonObject artist = asObject(name.value(QLatin1String("artist")), part);
        const QString id = requiredId(artist, part);
        // The credited name may differ from the artist's own; it is what the release prints.
        QString text = optionalText(name, "name", part);
        // An empty credited name falls back to the artist's own, which must then be there.
        if (text.isEmpty())
            text = requiredText(artist, "name", part);
        // Each join phrase follows its own name and brings its own blanks: "A" with " feat. " and
        // then "B" without a phrase gives "A feat. B".
        credit.text += text + optionalText(name, "joinphrase", part);
        credit.artistIds.append(id);
    }
    // Takes off blanks that a phrase after the last name would leave.
    credit.text = credit.text.trimmed();
    return credit;
}

// Nothing is returned only for a credit that is missing or null, which lets the caller fall back
// to another one. A credit that is there but broken throws, so that a fallback cannot hide it.
std::optional<ArtistCredit> optionalCredit(const QJsonObject& object, const QString& where) {
    const QJsonValue value = object.value(QLatin1String("artist-credit"));
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isArray())
        unexpected(
            QCoreApplication::translate("ReleaseJson", "%1 has an artist credit that is not a list")
                .arg(where));
    return parseCredit(value.toArray(), where);
}

QString checkedDate(const QJsonObject& object, const QString& where) {
    // Takes a year, a year with month, or a full date; a day without a month does not fit. A
    // missing date reads as empty, does not match and stays empty.
    static const QRegularExpression date(QStringLiteral("^\\d{4}(-\\d{2}(-\\d{2})?)?$"));
    const QString text = optionalText(object, "date", where);
    // The service leaves unknown parts out; anything else is no date the tag can hold.
    return date.match(text).hasMatch() ? text : QString();
}

// Reads one track, filling title and artist from its recording, or the artist from the release,
// where the track itself has none.
ReleaseTrack parseTrack(const QJsonObject& track, const ArtistCredit& releaseArtist,
                        const QString& where) {
    ReleaseTrack result;
    result.id = requiredId(track, where);
    result.position = requiredNumber(track, "position", 1, 9999, where);
    const QJsonObject recording =
        asObject(track.value(QLatin1String("recording")),
                 QCoreApplication::translate("ReleaseJson", "%1's recording").arg(where));
    result.recordingId = requiredId(
        recording, QCoreApplication::translate("ReleaseJson", "%1's recording").arg(where));
    // The track's title on this release goes before the recording's, which may be worded
    // differently. Only when the first is blank must the recording have one.
    result.title = optionalText(track, "title", where);
    if (result.title.trimmed().isEmpty())
        result.title =
            requiredText(recording, "title",
                         QCoreApplication::translate("ReleaseJson", "%1's recording").arg(where));
    const QJsonValue length = track.value(QLatin1String("length"));
    // A missing or null length leaves -1 for unknown, which the matching skips. A negative number
    // fails this test and is refused below, just as a text is.
    if (length.isDouble() && length.toDouble() >= 0)
        result.lengthMs = qint64(length.toDouble());
    else if (!length.isUndefined() && !length.isNull())
        unexpected(
            QCoreApplication::translate("ReleaseJson", "%1 has a length that is not a number")
                .arg(where));
    // The nearest credit wins: the track's, then the recording's, then the release's. An empty
    // credit list throws instead of moving on to the next.
    if (auto credit = optionalCredit(track, where))
        result.artist = *credit;
    else if (auto recorded = optionalCredit(
                 recording,
                 QCoreApplication::translate("ReleaseJson", "%1's recording").arg(where)))
        result.artist = *recorded;
    else
        result.artist = releaseArtist;
    return result;
}

ReleaseMedium parseMedium(const QJsonObject& medium, const ArtistCredit& releaseArtist,
                          const QString& where) {
    ReleaseMedium result;
    result.position = requiredNumber(medium, "position", 1, 999, where);
    const QJsonArray tracks = requiredArray(medium, "tracks", where);
    // A medium whose list holds fewer tracks than it counts is an answer cut short.
    // A hidden track before the first is counted, but stands apart as the medium's pregap.
    const int counted = requiredNumber(medium, "track-count", 0, 9999, where) -
                        (medium.value(QLatin1String("pregap")).isObject() ? 1 : 0);
    if (tracks.size() != counted)
        unexpected(QCoreApplication::translate("ReleaseJson", "%1 counts %2 tracks but lists %3")
                       .arg(where)
                       .arg(counted)
                       .arg(tracks.size()));
    // The matching by numbers finds a track by disc and position, so a position used twice would
    // let one track hide another.
    QSet<int> positions;
    for (qsizetype i = 0; i < tracks.size(); ++i) {
        // Named by its place in the answer, counted from 1, because its position has not been read
        // yet.
        const QString trackWhere =
            QCoreApplication::translate("ReleaseJson", "track %1 of %2").arg(i + 1).arg(where);
        ReleaseTrack track = parseTrack(asObject(tracks[i], trackWhere), releaseArtist, trackWhere);
        if (positions.contains(track.position))
            unexpected(QCoreApplication::translate("ReleaseJson", "%1 lists track %2 twice")
                           .arg(where)
                           .arg(track.position));
        positions.insert(track.position);
        result.tracks.append(std::move(track));
    }
    // The matching by file order goes through the tracks as they stand here. The positions are
    // distinct by now, so the sort gives one definite order.
    std::sort(result.tracks.begin(), result.tracks.end(),
              [](const ReleaseTrack& a, const ReleaseTrack& b) { return a.position < b.position; });
    return result;
}

} // namespace

Release parseReleaseJson(const QByteArray& json, const QString& requestedId) {
    const QJsonObject object = parseObject(json);
    const QString where = QCoreApplication::translate("ReleaseJson", "the release");
    Release release;
    release.id = requiredId(object, where);
    // The comparison is exact, and the id has already passed the lower-case form, so a requested
    // id in capitals would not be accepted.
    if (release.id != requestedId)
        unexpected(QCoreApplication::translate("ReleaseJson", "it is the release %1, not %2")
                       .arg(release.id, requestedId));
    release.title = requiredText(object, "title", where);
    release.date = checkedDate(object, where);
    std::optional<ArtistCredit> credit = optionalCredit(object, where);
    // Required here, though optional on tracks, because it is the last fallback for a track's
    // artist.
    if (!credit)
        unexpected(QCoreApplication::translate("ReleaseJson", "the release has no artist credit"));
    release.artist = *credit;
    const QJsonObject group =
        asObject(object.value(QLatin1String("release-group")),
                 QCoreApplication::translate("ReleaseJson", "the release's release group"));
    release.releaseGroupId =
        requiredId(group, QCoreApplication::translate("ReleaseJson", "the release group"));

    const QJsonArray media = requiredArray(object, "media", where);
    if (media.isEmpty())
        unexpected(QCoreApplication::translate("ReleaseJson", "the release has no media"));
    // Guards the disc numbers as parseMedium guards the track positions: together they form the
    // key for the matching by numbers.
    QSet<int> discs;
    for (qsizetype i = 0; i < media.size(); ++i) {
        const QString mediumWhere =
            QCoreApplication::translate("ReleaseJson", "medium %1").arg(i + 1);
        ReleaseMedium medium =
            parseMedium(asObject(media[i], mediumWhere), release.artist, mediumWhere);
        if (discs.contains(medium.position))
            unexpected(QCoreApplication::translate("ReleaseJson", "the release lists disc %1 twice")
                           .arg(medium.position));
        discs.insert(medium.position);
        release.media.append(std::move(medium));
    }
    // Track places are indexes into these lists, so the order must be final before the release is
    // handed out.
    std::sort(
        release.media.begin(), release.media.end(),
        [](const ReleaseMedium& a, const ReleaseMedium& b) { return a.position < b.position; });
    // A single medium may be empty when its count says so too; only a release with no track on any
    // medium is refused.
    if (release.trackCount() == 0)
        unexpected(QCoreApplication::translate("ReleaseJson", "the release has no tracks"));
    return release;
}

// Keeps the entries in the order of the answer, without sorting by score. One broken entry refuses
// the whole answer.
QList<ReleaseCandidate> parseReleaseSearchJson(const QByteArray& json) {
    const QJsonObject object = parseObject(json);
    const QJsonArray releases =
        requiredArray(object, "releases", QCoreApplication::translate("ReleaseJson", "the search"));
    QList<ReleaseCandidate> candidates;
    for (qsizetype i = 0; i < releases.size(); ++i) {
        const QString where =
            QCoreApplication::translate("ReleaseJson", "release %1 of the search").arg(i + 1);
        const QJsonObject release = asObject(releases[i], where);
        ReleaseCandidate candidate;
        candidate.id = requiredId(release, where);
        candidate.title = requiredText(release, "title", where);
        candidate.score = requiredNumber(release, "score", 0, 100, where);
        candidate.date = checkedDate(release, where);
        // A candidate without a credit is kept with an empty artist, unlike a full release, which
        // is refused.
        if (auto credit = optionalCredit(release, where))
            candidate.artist = credit->text;
        const QJsonValue count = release.value(QLatin1String("track-count"));
        // A missing count leaves 0. A null is not undefined and so is refused as unusable.
        if (!count.isUndefined())
            candidate.trackCount = requiredNumber(release, "track-count", 0, 99999, where);
        candidates.append(std::move(candidate));
    }
    return candidates;
}
