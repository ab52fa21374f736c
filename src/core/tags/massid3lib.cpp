/*
 * Reads and edits the 128-byte ID3v1.1 tag at the end of an MP3 file, keeping no state between
 * calls. The functions that change a file skip other extensions, clear the file's attributes, open
 * it for reading and writing and look at its last 128 bytes. The field writers and CreateTag() do
 * this through ensureTag(), which appends a missing tag, while RemoveTag() and CleanTag() leave a
 * file without one as it is. Reading ends in ParseTag(), which works on bytes alone.
 */
#include "core/tags/massid3lib.h"

#include "core/io/FileAttributes.h"
#include "core/io/RawFile.h"
#include "core/tags/GenreTable.h"
#include "core/text/Windows1252.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr qint64 kTagSize = 128;
// Tag bytes 3 to 125: the five texts and the ID3v1.1 marker byte behind the comment.
constexpr qsizetype kTextStart = 3;
constexpr qsizetype kTextEnd = 126;
// In ID3v1.1 a zero here ends the comment and marks the next byte as a track number.
constexpr qsizetype kMarkerAt = 125;
constexpr qsizetype kTrackAt = 126;
constexpr qsizetype kGenreAt = 127;

struct FieldSpot {
    qsizetype offset; // within the tag
    qsizetype length;
};

// Title, artist, album, year, comment.
constexpr FieldSpot kFields[] = {{3, 30}, {33, 30}, {63, 30}, {93, 4}, {97, 28}};

FieldSpot spotOf(ID3v1Field field) {
    // The enumerator's value is the index, so kFields must keep the order of ID3v1Field.
    return kFields[static_cast<int>(field)];
}

bool isTag(const QByteArray& tag) {
    return tag.startsWith("TAG");
}

// White space as the C library's isspace sees it in the "C" locale; bytes above 0x7F
// (a no-break space among them) are text.
bool isTrailingSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The result is a view into the caller's bytes, which must outlive it; white space alone gives an
// empty view.
QByteArrayView trimmedRight(QByteArrayView bytes) {
    qsizetype n = bytes.size();
    while (n > 0 && isTrailingSpace(bytes[n - 1]))
        --n;
    return bytes.first(n);
}

QByteArray emptyTag() {
    QByteArray tag(kTagSize, '\0');
    tag.replace(0, 3, "TAG");
    // Genre byte 0 names a genre of its own, so a blank tag cannot leave it zero.
    tag[kGenreAt] = char(kGenreOther);
    return tag;
}

// Where the tag starts and its bytes.
struct TagImage {
    qint64 pos = 0;
    QByteArray bytes;
};

// These bytes may be audio, so callers test them with isTag(). In a 1000-byte file the position is
// 872.
TagImage readTail(const RawFile& file) {
    TagImage image;
    image.pos = file.positionFromEnd(-kTagSize);
    image.bytes = file.readAt(image.pos, kTagSize);
    return image;
}

// The file's tag, appended first when missing. A failed append is cut off again so that
// no half tag is left behind.
TagImage ensureTag(RawFile& file) {
    TagImage image = readTail(file);
    if (isTag(image.bytes))
        return image;
    const qint64 end = file.size();
    // Without a tag the tail is audio, so the position moves to the old end: a 1000-byte file gets
    // its tag at 1000, not over the bytes at 872.
    image.pos = end;
    image.bytes = emptyTag();
    try {
        file.writeAt(end, image.bytes);
    } catch (...) {
        // A failure to truncate is swallowed, so that the caller gets the write error that came
        // first.
        try {
            file.truncate(end);
        } catch (...) {
        }
        throw;
    }
    return image;
}

} // namespace

structID3v11 massid3lib::ReadTag(const QString& path) {
    structID3v11 rec;
    SetNoTag(rec);
    if (!hasMp3Extension(path))
        return rec;

    const RawFile file(path, RawFile::Mode::Read);
    return ParseTag(readTail(file).bytes);
}

structID3v11 massid3lib::ParseTag(QByteArrayView tag) {
    structID3v11 rec;
    SetNoTag(rec);
    // The fixed offsets below need exactly 128 bytes.
    if (tag.size() != kTagSize || !tag.startsWith("TAG"))
        return rec;

    // Zero bytes read as spaces, so text after a terminator inside a field is kept.
    QByteArray text = tag.sliced(kTextStart, kTextEnd - kTextStart).toByteArray();
    text.replace('\0', ' ');
    // Offsets count from the tag's start but the text begins at byte 3, so the comment is taken
    // from 94 to 121 and the marker byte at 122 is left out.
    const auto field = [&](ID3v1Field f) {
        const FieldSpot spot = spotOf(f);
        return windows1252::decode(
            trimmedRight(QByteArrayView(text).sliced(spot.offset - kTextStart, spot.length)));
    };
    rec.strTitle = field(ID3v1Field::Title);
    rec.strArtist = field(ID3v1Field::Artist);
    rec.strAlbum = field(ID3v1Field::Album);
    rec.strYear = field(ID3v1Field::Year);
    rec.strComment = field(ID3v1Field::Comment);
    // Without the cast, a byte of 200 would come out as -56 where char is signed.
    rec.strTrack = QString::number(static_cast<unsigned char>(tag[kTrackAt]));
    rec.strGenre = GenreName(static_cast<unsigned char>(tag[kGenreAt]));
    rec.bNoTag = 0;
    return rec;
}

// These are the values ParseTag() gives for a blank tag from emptyTag(); only bNoTag tells the two
// apart.
void massid3lib::SetNoTag(structID3v11& rec) {
    rec.strTitle.clear();
    rec.strArtist.clear();
    rec.strAlbum.clear();
    rec.strYear.clear();
    rec.strComment.clear();
    rec.strTrack = QStringLiteral("0");
    rec.strGenre = GenreName(kGenreOther);
    rec.bNoTag = 1;
}

bool massid3lib::CreateTag(const QString& path) {
    if (!hasMp3Extension(path))
        return true;
    ClearAttributes(path);
    RawFile file(path, RawFile::Mode::ReadWrite);
    ensureTag(file);
    return true;
}

bool massid3lib::RemoveTag(const QString& path) {
    if (!hasMp3Extension(path))
        return true;
    ClearAttributes(path);
    RawFile file(path, RawFile::Mode::ReadWrite);
    const TagImage image = readTail(file);
    // The tag is the end of the file, so cutting at its start removes nothing else.
    if (isTag(image.bytes))
        file.truncate(image.pos);
    return true;
}

void massid3lib::CleanTag(const QString& path) {
    if (!hasMp3Extension(path))
        return;
    ClearAttributes(path);
    RawFile file(path, RawFile::Mode::ReadWrite);
    const TagImage image = readTail(file);
    if (!isTag(image.bytes))
        return;

    QByteArray cleaned = image.bytes;
    for (FieldSpot spot : kFields) {
        // The comment is cleaned together with the marker byte behind it.
        const bool comment = spot.offset == spotOf(ID3v1Field::Comment).offset;
        // The spot is a copy, so kFields keeps its 28 bytes while this pass covers 97 to 125.
        if (comment)
            spot.length += 1;
        char* field = cleaned.data() + spot.offset;
        // The text ends at the first zero, and what lies behind it is wiped: "AB", a space, a zero
        // and "xy" keep only "AB".
        const auto text = QByteArrayView(field, qsizetype(strnlen(field, size_t(spot.length))));
        const qsizetype kept = trimmedRight(text).size();
        std::fill(field + kept, field + spot.length, '\0');
        // A comment that fills all 29 bytes has text on the marker byte, so its last character
        // gives way to the zero.
        if (comment && kept == spot.length)
            cleaned[kMarkerAt] = '\0';
    }
    // Track and genre lie outside the written range, and an unchanged tag causes no write.
    if (cleaned != image.bytes)
        file.writeAt(image.pos + kTextStart, cleaned.sliced(kTextStart, kTextEnd - kTextStart));
}

bool massid3lib::WriteTitle(const QString& path, const ID3v1Text& text) {
    return WriteField(path, ID3v1Field::Title, text);
}

bool massid3lib::WriteArtist(const QString& path, const ID3v1Text& text) {
    return WriteField(path, ID3v1Field::Artist, text);
}

bool massid3lib::WriteAlbum(const QString& path, const ID3v1Text& text) {
    return WriteField(path, ID3v1Field::Album, text);
}

bool massid3lib::WriteYear(const QString& path, const ID3v1Text& text) {
    return WriteField(path, ID3v1Field::Year, text);
}

bool massid3lib::WriteComment(const QString& path, const ID3v1Text& text) {
    return WriteField(path, ID3v1Field::Comment, text);
}

bool massid3lib::WriteField(const QString& path, ID3v1Field field, const ID3v1Text& text) {
    if (!hasMp3Extension(path))
        return true;
    ClearAttributes(path);
    RawFile file(path, RawFile::Mode::ReadWrite);
    const TagImage image = ensureTag(file);

    const FieldSpot spot = spotOf(field);
    // Zeros fill the whole field, so a 3-byte title also wipes the other 27 bytes of an older one,
    // and no text at all clears the field.
    QByteArray bytes(spot.length, '\0');
    if (text) {
        const QByteArray encoded = windows1252::encode(*text, spot.length);
        std::copy(encoded.begin(), encoded.end(), bytes.begin());
    }
    // The comment ends where the marker byte begins; zero it in the same write.
    if (field == ID3v1Field::Comment && image.bytes[kMarkerAt] != '\0')
        bytes.append('\0');
    file.writeAt(image.pos + spot.offset, bytes);
    return true;
}

bool massid3lib::WriteTrack(const QString& path, int track) {
    if (!hasMp3Extension(path))
        return true;
    // Stored as a single byte, 300 would otherwise turn into track 44.
    if (track < 0 || track > 255)
        track = 0;
    ClearAttributes(path);
    RawFile file(path, RawFile::Mode::ReadWrite);
    const TagImage image = ensureTag(file);
    // The marker goes out in the same write as the track, since the track byte counts only behind
    // a zero.
    const char bytes[] = {'\0', char(track)};
    file.writeAt(image.pos + kMarkerAt, QByteArray(bytes, 2));
    return true;
}

bool massid3lib::WriteGenre(const QString& path, int genre) {
    if (!hasMp3Extension(path))
        return true;
    // Turned away before the file is touched; the mask below would store it as 255.
    if (genre == -1)
        return false;
    ClearAttributes(path);
    RawFile file(path, RawFile::Mode::ReadWrite);
    const TagImage image = ensureTag(file);
    file.writeAt(image.pos + kGenreAt, QByteArray(1, char(genre & 0xFF)));
    return true;
}

int massid3lib::GenreIndex(const QString& name) {
    return genreIndex(name);
}

QString massid3lib::GenreName(int genre) {
    return genreName(genre);
}

int massid3lib::FieldLength(ID3v1Field field) {
    return int(spotOf(field).length);
}
