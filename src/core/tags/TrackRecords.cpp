#include "core/tags/TrackRecords.h"

structID3v2x unreadableID3v2Record() {
    structID3v2x rec;
    rec.bNoLyrics = 1;
    rec.bNoPicture = 1;
    rec.bNoV2Tag = 1;
    return rec;
}
