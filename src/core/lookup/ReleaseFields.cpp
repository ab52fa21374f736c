#include "core/lookup/ReleaseFields.h"

Id3v2FrameWrites releaseTrackWrites(const Release& release, TrackPlace place,
                                    const std::optional<QByteArray>& cover, bool replaceCover) {
    const ReleaseMedium& medium = release.media.at(place.medium);
    const ReleaseTrack& track = medium.tracks.at(place.track);
    Id3v2FrameWrites writes;
    writes.fields = {
        {Id3v2Field::Title, track.title},
        {Id3v2Field::Artist, track.artist.text},
        {Id3v2Field::Album, release.title},
        {Id3v2Field::Track, QStringLiteral("%1/%2").arg(track.position).arg(medium.tracks.size())},
    };
    writes.date = release.date;
    writes.texts.append({QByteArrayLiteral("TPE2"), release.artist.text});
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
    writes.uniqueIds = {{QString::fromLatin1(kMusicBrainzUfidOwner), track.recordingId.toLatin1()}};
    if (cover && !cover->isEmpty())
        writes.frontCover = Id3v2PictureData{*cover, QStringLiteral("image/jpeg"), 3, QString()};
    writes.replaceFrontCover = replaceCover;
    return writes;
}

namespace {

QString fieldName(Id3v2Field field) {
    switch (field) {
    case Id3v2Field::Title:
        return QStringLiteral("title");
    case Id3v2Field::Artist:
        return QStringLiteral("artist");
    case Id3v2Field::Album:
        return QStringLiteral("album");
    case Id3v2Field::Year:
        return QStringLiteral("year");
    case Id3v2Field::Comment:
        return QStringLiteral("comment");
    case Id3v2Field::Track:
        return QStringLiteral("track");
    case Id3v2Field::Genre:
        break;
    }
    return QStringLiteral("genre");
}

QString frameName(const QByteArray& id) {
    if (id == "TPE2")
        return QStringLiteral("album artist");
    if (id == "TPOS")
        return QStringLiteral("disc");
    return QString::fromLatin1(id);
}

} // namespace

QString describeReleaseWrites(const Id3v2FrameWrites& writes) {
    QStringList parts;
    const auto add = [&](const QString& name, const QString& text) {
        if (!text.isEmpty())
            parts.append(QStringLiteral("%1 \"%2\"").arg(name, text));
    };
    for (const Id3v2FieldText& field : writes.fields)
        add(fieldName(field.field), field.text);
    add(QStringLiteral("date"), writes.date);
    for (const Id3v2FrameText& text : writes.texts)
        add(frameName(text.id), text.text);
    if (writes.frontCover)
        parts.append(writes.replaceFrontCover ? QStringLiteral("front cover")
                                              : QStringLiteral("front cover unless it has one"));
    return parts.join(QStringLiteral(", "));
}
