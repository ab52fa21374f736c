// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lookup/ReleaseFields.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

// Gathers what one track of a release puts into a tag, and puts such a set of writes into words.
// Neither function touches a file: the caller hands the gathered writes on to be written or to be
// described. The place must lie within the release, as it is used as an index unchecked.
Id3v2FrameWrites releaseTrackWrites(const Release& release, TrackPlace place,
                                    const std::optional<QByteArray>& cover, bool replaceCover) {
    const ReleaseMedium& medium = release.media.at(place.medium);
    const ReleaseTrack& track = medium.tracks.at(place.track);
    Id3v2FrameWrites writes;
    // The total is that of the track's own medium: the third track of a 12-track disc gives
    // "3/12", however many tracks the other discs have.
    writes.fields = {
        {TagField::Title, track.title},
        {TagField::Album, release.title},
        {TagField::Track, QStringLiteral("%1/%2").arg(track.position).arg(medium.tracks.size())},
    };
    writes.date = release.date;
    // The artist goes to TPE1 itself: the artist field shows TPE2 where TPE1 is missing,
    // and would take a track credited as the album is for one that has its artist.
    writes.texts.append({QByteArrayLiteral("TPE1"), track.artist.text});
    writes.texts.append({QByteArrayLiteral("TPE2"), release.artist.text});
    // The second of three media gives "2/3"; a release of one medium adds no TPOS entry.
    if (release.media.size() > 1)
        writes.texts.append(
            {QByteArrayLiteral("TPOS"),
             QStringLiteral("%1/%2").arg(medium.position).arg(release.media.size())});
    writes.userTexts = {
        {QStringLiteral("MusicBrainz Album Id"), {release.id}},
        {QStringLiteral("MusicBrainz Release Track Id"), {track.id}},
        {QStringLiteral("MusicBrainz Artist Id"), track.artist.artistIds},
        {QStringLiteral("MusicBrainz Album Artist Id"), release.artist.artistIds},
        {QStringLiteral("MusicBrainz Release Group Id"), {release.releaseGroupId}},
    };
    // The id holds only hexadecimal digits and dashes, so Latin-1 loses nothing.
    writes.uniqueIds = {{QString::fromLatin1(kMusicBrainzUfidOwner), track.recordingId.toLatin1()}};
    // An empty cover counts as none. Picture type 3 is the front cover in ID3v2.
    if (cover && !cover->isEmpty())
        writes.frontCover = Id3v2PictureData{*cover, QStringLiteral("image/jpeg"), 3, QString()};
    writes.replaceFrontCover = replaceCover;
    return writes;
}

QString describeReleaseWrites(const Id3v2FrameWrites& writes) {
    // Collected by name first, because fields, frames and date come from separate members but are
    // shown in one fixed order.
    QHash<QString, QString> texts;
    for (const FieldWrite& field : writes.fields) {
        if (field.field == TagField::Title)
            texts.insert(QStringLiteral("title"), field.text);
        else if (field.field == TagField::Album)
            texts.insert(QStringLiteral("album"), field.text);
        else if (field.field == TagField::Track)
            texts.insert(QStringLiteral("track"), field.text);
    }
    const QHash<QByteArray, QString> frameNames = {{"TPE1", QStringLiteral("artist")},
                                                   {"TPE2", QStringLiteral("album artist")},
                                                   {"TPOS", QStringLiteral("disc")}};
    // A frame without a name here is kept under its id, which the list of names below does not ask
    // for.
    for (const Id3v2FrameText& text : writes.texts)
        texts.insert(frameNames.value(text.id, QString::fromLatin1(text.id)), text.text);
    texts.insert(QStringLiteral("date"), writes.date);
    QStringList parts;
    for (const char* name : {"title", "artist", "album", "album artist", "track", "disc", "date"}) {
        const QString text = texts.value(QLatin1String(name));
        // A name that was not collected also reads as empty, so a release of one medium shows no
        // disc and one without a date shows no date.
        if (!text.isEmpty())
            parts.append(QStringLiteral("%1 \"%2\"").arg(QLatin1String(name), text));
    }
    if (writes.frontCover)
        parts.append(writes.replaceFrontCover
                         ? QCoreApplication::translate("Lookup", "front cover")
                         : QCoreApplication::translate("Lookup", "front cover unless it has one"));
    return parts.join(QStringLiteral(", "));
}
