#pragma once

#include "core/tags/TrackRecords.h"

// Tag records filled from plain texts, for the tests of names built from tags.
struct TagTexts {
    const char* artist = "";
    const char* title = "";
    const char* album = "";
    const char* year = "";
    const char* comment = "";
    const char* track = "";
    const char* genre = "";
    bool noTag = false;
};

template <typename Record> Record recordOf(const TagTexts& t) {
    Record r;
    r.strArtist = QString::fromUtf8(t.artist);
    r.strTitle = QString::fromUtf8(t.title);
    r.strAlbum = QString::fromUtf8(t.album);
    r.strYear = QString::fromUtf8(t.year);
    r.strComment = QString::fromUtf8(t.comment);
    r.strTrack = QString::fromUtf8(t.track);
    r.strGenre = QString::fromUtf8(t.genre);
    if constexpr (requires { r.bNoV2Tag; })
        r.bNoV2Tag = t.noTag ? 1 : 0;
    else
        r.bNoTag = t.noTag ? 1 : 0;
    return r;
}
