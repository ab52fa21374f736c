// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/TrackRecords.h"

Id3v2Record unreadableId3v2Record() {
    // The link stays kNoLink until TrackStore::linkRecords sets it.
    Id3v2Record rec;
    rec.noLyrics = 1;
    rec.noPicture = 1;
    rec.noTag = 1;
    return rec;
}
