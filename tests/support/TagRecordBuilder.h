// SPDX-License-Identifier: GPL-3.0-or-later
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
    // Ends up in the record as 1 or 0, and the texts are copied even when it is true.
    bool noTag = false;
};

// Record appears in no parameter, so callers must name it, as in recordOf<Record>(t). It needs a
// default constructor and members with these names that accept a QString; the texts are read as
// UTF-8.
template <typename Record> Record recordOf(const TagTexts& t) {
    Record r;
    r.artist = QString::fromUtf8(t.artist);
    r.title = QString::fromUtf8(t.title);
    r.album = QString::fromUtf8(t.album);
    r.year = QString::fromUtf8(t.year);
    r.comment = QString::fromUtf8(t.comment);
    r.track = QString::fromUtf8(t.track);
    r.genre = QString::fromUtf8(t.genre);
    if constexpr (requires { r.noTag; })
        r.noTag = t.noTag ? 1 : 0;
    else
        r.noTag = t.noTag ? 1 : 0;
    return r;
}
