#include "core/tags/Id3v1.h"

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
constexpr qsizetype kMarkerAt = 125;
constexpr qsizetype kTrackAt = 126;
constexpr qsizetype kGenreAt = 127;

struct FieldSpot {
    qsizetype offset; // within the tag
    qsizetype length;
};

// Title, artist, album, year, comment.
constexpr FieldSpot kFields[] = {{3, 30}, {33, 30}, {63, 30}, {93, 4}, {97, 28}};

FieldSpot spotOf(Id3v1Field field) {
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

QByteArrayView trimmedRight(QByteArrayView bytes) {
    qsizetype n = bytes.size();
    while (n > 0 && isTrailingSpace(bytes[n - 1]))
        --n;
    return bytes.first(n);
}

QByteArray emptyTag() {
    QByteArray tag(kTagSize, '\0');
    tag.replace(0, 3, "TAG");
    tag[kGenreAt] = char(kGenreOther);
    return tag;
}

// Where the tag starts and its bytes.
struct TagImage {
    qint64 pos = 0;
    QByteArray bytes;
};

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
    image.pos = end;
    image.bytes = emptyTag();
    try {
        file.writeAt(end, image.bytes);
    } catch (...) {
        try {
            file.truncate(end);
        } catch (...) {
        }
        throw;
    }
    return image;
}

} // namespace

Id3v1Record id3v1::readTag(const QString& path) {
    Id3v1Record rec;
    setNoTag(rec);
    if (!hasMp3Extension(path))
        return rec;

    const RawFile file(path, RawFile::Mode::Read);
    return parseTag(readTail(file).bytes);
}

Id3v1Record id3v1::parseTag(QByteArrayView tag) {
    Id3v1Record rec;
    setNoTag(rec);
    if (tag.size() != kTagSize || !tag.startsWith("TAG"))
        return rec;

    // Zero bytes read as spaces, so text after a terminator inside a field is kept.
    QByteArray text = tag.sliced(kTextStart, kTextEnd - kTextStart).toByteArray();
    text.replace('\0', ' ');
    const auto field = [&](Id3v1Field f) {
        const FieldSpot spot = spotOf(f);
        return windows1252::decode(
            trimmedRight(QByteArrayView(text).sliced(spot.offset - kTextStart, spot.length)));
    };
    rec.title = field(Id3v1Field::Title);
    rec.artist = field(Id3v1Field::Artist);
    rec.album = field(Id3v1Field::Album);
    rec.year = field(Id3v1Field::Year);
    rec.comment = field(Id3v1Field::Comment);
    rec.track = QString::number(static_cast<unsigned char>(tag[kTrackAt]));
    rec.genre = genreName(static_cast<unsigned char>(tag[kGenreAt]));
    rec.noTag = 0;
    return rec;
}

void id3v1::setNoTag(Id3v1Record& rec) {
    rec.title.clear();
    rec.artist.clear();
    rec.album.clear();
    rec.year.clear();
    rec.comment.clear();
    rec.track = QStringLiteral("0");
    rec.genre = genreName(kGenreOther);
    rec.noTag = 1;
}

bool id3v1::createTag(const QString& path) {
    if (!hasMp3Extension(path))
        return true;
    clearAttributes(path);
    RawFile file(path, RawFile::Mode::ReadWrite);
    ensureTag(file);
    return true;
}

bool id3v1::removeTag(const QString& path) {
    if (!hasMp3Extension(path))
        return true;
    clearAttributes(path);
    RawFile file(path, RawFile::Mode::ReadWrite);
    const TagImage image = readTail(file);
    if (isTag(image.bytes))
        file.truncate(image.pos);
    return true;
}

void id3v1::cleanTag(const QString& path) {
    if (!hasMp3Extension(path))
        return;
    clearAttributes(path);
    RawFile file(path, RawFile::Mode::ReadWrite);
    const TagImage image = readTail(file);
    if (!isTag(image.bytes))
        return;

    QByteArray cleaned = image.bytes;
    for (FieldSpot spot : kFields) {
        // The comment is cleaned together with the marker byte behind it.
        const bool comment = spot.offset == spotOf(Id3v1Field::Comment).offset;
        if (comment)
            spot.length += 1;
        char* field = cleaned.data() + spot.offset;
        const auto text = QByteArrayView(field, qsizetype(strnlen(field, size_t(spot.length))));
        const qsizetype kept = trimmedRight(text).size();
        std::fill(field + kept, field + spot.length, '\0');
        if (comment && kept == spot.length)
            cleaned[kMarkerAt] = '\0';
    }
    if (cleaned != image.bytes)
        file.writeAt(image.pos + kTextStart, cleaned.sliced(kTextStart, kTextEnd - kTextStart));
}

bool id3v1::writeTitle(const QString& path, const Id3v1Text& text) {
    return writeField(path, Id3v1Field::Title, text);
}

bool id3v1::writeArtist(const QString& path, const Id3v1Text& text) {
    return writeField(path, Id3v1Field::Artist, text);
}

bool id3v1::writeAlbum(const QString& path, const Id3v1Text& text) {
    return writeField(path, Id3v1Field::Album, text);
}

bool id3v1::writeYear(const QString& path, const Id3v1Text& text) {
    return writeField(path, Id3v1Field::Year, text);
}

bool id3v1::writeComment(const QString& path, const Id3v1Text& text) {
    return writeField(path, Id3v1Field::Comment, text);
}

bool id3v1::writeField(const QString& path, Id3v1Field field, const Id3v1Text& text) {
    if (!hasMp3Extension(path))
        return true;
    clearAttributes(path);
    RawFile file(path, RawFile::Mode::ReadWrite);
    const TagImage image = ensureTag(file);

    const FieldSpot spot = spotOf(field);
    QByteArray bytes(spot.length, '\0');
    if (text) {
        const QByteArray encoded = windows1252::encode(*text, spot.length);
        std::copy(encoded.begin(), encoded.end(), bytes.begin());
    }
    // The comment ends where the marker byte begins; zero it in the same write.
    if (field == Id3v1Field::Comment && image.bytes[kMarkerAt] != '\0')
        bytes.append('\0');
    file.writeAt(image.pos + spot.offset, bytes);
    return true;
}

bool id3v1::writeTrack(const QString& path, int track) {
    if (!hasMp3Extension(path))
        return true;
    if (track < 0 || track > 255)
        track = 0;
    clearAttributes(path);
    RawFile file(path, RawFile::Mode::ReadWrite);
    const TagImage image = ensureTag(file);
    const char bytes[] = {'\0', char(track)};
    file.writeAt(image.pos + kMarkerAt, QByteArray(bytes, 2));
    return true;
}

bool id3v1::writeGenre(const QString& path, int genre) {
    if (!hasMp3Extension(path))
        return true;
    if (genre == -1)
        return false;
    clearAttributes(path);
    RawFile file(path, RawFile::Mode::ReadWrite);
    const TagImage image = ensureTag(file);
    file.writeAt(image.pos + kGenreAt, QByteArray(1, char(genre & 0xFF)));
    return true;
}

int id3v1::fieldLength(Id3v1Field field) {
    return int(spotOf(field).length);
}
