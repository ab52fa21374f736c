// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/GenreTable.h"

namespace {

// Spellings as players have always shown them; files and settings hold these texts.
// clang-format off
constexpr const char* kNames[kGenreCount] = {
    "Blues", "Classic Rock", "Country", "Dance", "Disco", "Funk", "Grunge", "Hip-Hop", "Jazz",
    "Metal", "New Age", "Oldies", "Other", "Pop", "R&B", "Rap", "Reggae", "Rock", "Techno",
    "Industrial", "Alternative", "Ska", "Death Metal", "Pranks", "Soundtrack", "Euro-Techno",
    "Ambient", "Trip-Hop", "Vocal", "Jazz+Funk", "Fusion", "Trance", "Classical", "Instrumental",
    "Acid", "House", "Game", "Sound Clip", "Gospel", "Noise", "Alt. Rock", "Bass", "Soul", "Punk",
    "Space", "Meditative", "Instrumental Pop", "Instrumental Rock", "Ethnic", "Gothic", "Darkwave",
    "Techno-Industrial", "Electronic", "Pop-Folk", "Eurodance", "Dream", "Southern Rock", "Comedy",
    "Cult", "Gangsta", "Top 40", "Christian Rap", "Pop/Funk", "Jungle", "Native American",
    "Cabaret", "New Wave", "Psychedelic", "Rave", "Showtunes", "Trailer", "Lo-Fi", "Tribal",
    "Acid Punk", "Acid Jazz", "Polka", "Retro", "Musical", "Rock & Roll", "Hard Rock", "Folk",
    "Folk/Rock", "National Folk", "Swing", "Fast Fusion", "Bebob", "Latin", "Revival", "Celtic",
    "Bluegrass", "Avantgarde", "Gothic Rock", "Progressive Rock", "Psychedelic Rock",
    "Symphonic Rock", "Slow Rock", "Big Band", "Chorus", "Easy Listening", "Acoustic", "Humour",
    "Speech", "Chanson", "Opera", "Chamber Music", "Sonata", "Symphony", "Booty Bass", "Primus",
    "Porn Groove", "Satire", "Slow Jam", "Club", "Tango", "Samba", "Folklore", "Ballad",
    "Power Ballad", "Rhythmic Soul", "Freestyle", "Duet", "Punk Rock", "Drum Solo", "A Cappella",
    "Euro-House", "Dance Hall", "Goa", "Drum & Bass", "Club-House", "Hardcore", "Terror", "Indie",
    "BritPop", "Negerpunk", "Polsk Punk", "Beat", "Christian Gangsta Rap", "Heavy Metal",
    "Black Metal", "Crossover", "Contemporary Christian", "Christian Rock", "Merengue", "Salsa",
    "Thrash Metal", "Anime", "JPop", "Synthpop",
};
// clang-format on

} // namespace

// The list is built on the first call and lives until the program ends, so the reference stays
// valid. C++ runs the initialisation of a local static once even when several threads arrive
// together.
const QStringList& genreNames() {
    static const QStringList names = [] {
        QStringList list;
        list.reserve(kGenreCount);
        // A name's position in kNames becomes its genre number, so entries must never be
        // reordered. A surplus name would not compile, but a missing one would leave a null
        // pointer at the end.
        for (const char* name : kNames)
            list.append(QString::fromLatin1(name));
        return list;
    }();
    return names;
}

// Searches the list from the front: "Other" gives 12, while "other" gives -1.
int genreIndex(QStringView name) {
    if (name.isEmpty())
        return -1;
    const qsizetype at = genreNames().indexOf(name);
    return at < 0 ? -1 : int(at);
}

// Not a full inverse of genreIndex: the -1 for an unknown name comes back as "Other". A caller
// that must keep an outside number, as id3v1::parseTag does, checks the range itself first.
QString genreName(int genre) {
    // QStringList::at needs a valid index, so the range is checked here: 147 gives "Synthpop", 148
    // gives "Other".
    if (genre < 0 || genre >= kGenreCount)
        return genreNames().at(kGenreOther);
    return genreNames().at(genre);
}
