// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/Id3v1.h"

#include "core/base/FileError.h"
#include "core/io/FileAttributes.h"
#include "core/io/RawFile.h"
#include "core/io/SafeWrite.h"
#include "core/io/WriteLock.h"
#include "core/tags/GenreTable.h"
#include "core/text/Id3v1CodePage.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

constexpr qint64 kTagSize = 128;
// Tag bytes 3 to 125 hold the five texts and the ID3v1.1 marker byte behind the comment.
constexpr qsizetype kTextStart = 3;
constexpr qsizetype kMarkerAt = 125;
constexpr qsizetype kTrackAt = 126;
constexpr qsizetype kGenreAt = 127;
// An ID3v1.0 comment runs over the marker and track bytes.
constexpr qsizetype kCommentAt = 97;
constexpr qsizetype kLongComment = 30;

struct FieldSpot {
    qsizetype offset; // within the tag
    qsizetype length;
};

// Title, artist, album, year, comment.
constexpr FieldSpot kFields[] = {{3, 30}, {33, 30}, {63, 30}, {93, 4}, {97, 28}};

// Where a text field lies; the genre and the track have no text field.
FieldSpot spotOf(TagField field) {
    const int slot = tagFieldSpec(field).id3v1Slot;
    if (slot < 0)
        throw std::invalid_argument("the field is no text field of an ID3v1.1 tag");
    return kFields[slot];
}

constexpr int kCommentSlot = 4;

bool isTag(const QByteArray& tag) {
    return tag.startsWith("TAG");
}

// Without the zero marker byte the comment's last two bytes are text, not a track.
bool isVersion10(QByteArrayView tag) {
    return tag[kMarkerAt] != '\0';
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

// Appends a whole tag; a failed or interrupted append is cut off again so that no half
// tag is left.
void appendTag(RawFile& file, const QByteArray& tag) {
    writeInPlace(file.path(), file.descriptor(), file.size(), tag);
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
    QByteArray text = tag.sliced(kTextStart, kGenreAt - kTextStart).toByteArray();
    text.replace('\0', ' ');
    const auto field = [&](TagField f) {
        const FieldSpot spot = spotOf(f);
        return id3v1text::decode(
            trimmedRight(QByteArrayView(text).sliced(spot.offset - kTextStart, spot.length)));
    };
    rec.title = field(TagField::Title);
    rec.artist = field(TagField::Artist);
    rec.album = field(TagField::Album);
    rec.year = field(TagField::Year);
    if (isVersion10(tag)) {
        rec.comment = id3v1text::decode(
            trimmedRight(QByteArrayView(text).sliced(kCommentAt - kTextStart, kLongComment)));
        rec.track.clear();
    } else {
        rec.comment = field(TagField::Comment);
        rec.track = QString::number(static_cast<unsigned char>(tag[kTrackAt]));
    }
    const int genre = static_cast<unsigned char>(tag[kGenreAt]);
    // A number outside the table is shown as it is, so that writing it back keeps it.
    rec.genre = genre < kGenreCount ? genreName(genre) : QString::number(genre);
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
    const WriteLock lock(path, WriteLock::Access::ReadWrite);
    OwnerWriteGrant grant(lock.descriptor(), lock.status(), path);
    RawFile file(path, lock);
    if (!isTag(readTail(file).bytes)) {
        grant.keep();
        appendTag(file, emptyTag());
    }
    return true;
}

bool id3v1::removeTag(const QString& path) {
    if (!hasMp3Extension(path))
        return true;
    const WriteLock lock(path, WriteLock::Access::ReadWrite);
    OwnerWriteGrant grant(lock.descriptor(), lock.status(), path);
    RawFile file(path, lock);
    const TagImage image = readTail(file);
    if (isTag(image.bytes)) {
        grant.keep();
        cutInPlace(path, file.descriptor(), image.pos);
    }
    return true;
}

void id3v1::cleanTag(const QString& path) {
    if (!hasMp3Extension(path))
        return;
    const WriteLock lock(path, WriteLock::Access::ReadWrite);
    OwnerWriteGrant grant(lock.descriptor(), lock.status(), path);
    RawFile file(path, lock);
    const TagImage image = readTail(file);
    if (!isTag(image.bytes))
        return;

    QByteArray cleaned = image.bytes;
    const bool version10 = isVersion10(image.bytes);
    for (FieldSpot spot : kFields) {
        // The comment is cleaned together with the marker byte behind it; an ID3v1.0
        // comment also takes the track byte, and stays ID3v1.0 when it still fills them.
        const bool comment = spot.offset == spotOf(TagField::Comment).offset;
        if (comment)
            spot.length = version10 ? kLongComment : spot.length + 1;
        char* field = cleaned.data() + spot.offset;
        const auto text = QByteArrayView(field, qsizetype(strnlen(field, size_t(spot.length))));
        const qsizetype kept = trimmedRight(text).size();
        std::fill(field + kept, field + spot.length, '\0');
        if (comment && !version10 && kept == spot.length)
            cleaned[kMarkerAt] = '\0';
    }
    if (cleaned != image.bytes) {
        grant.keep();
        writeInPlace(path, file.descriptor(), image.pos + kTextStart,
                     cleaned.sliced(kTextStart, kGenreAt - kTextStart));
    }
}

bool id3v1::writeTitle(const QString& path, const Id3v1Text& text) {
    return writeField(path, TagField::Title, text);
}

bool id3v1::writeArtist(const QString& path, const Id3v1Text& text) {
    return writeField(path, TagField::Artist, text);
}

bool id3v1::writeAlbum(const QString& path, const Id3v1Text& text) {
    return writeField(path, TagField::Album, text);
}

bool id3v1::writeYear(const QString& path, const Id3v1Text& text) {
    return writeField(path, TagField::Year, text);
}

bool id3v1::writeComment(const QString& path, const Id3v1Text& text) {
    return writeField(path, TagField::Comment, text);
}

void id3v1::Id3v1Edit::setText(TagField field, const QString& text) {
    spotOf(field);
    texts[size_t(tagFieldSpec(field).id3v1Slot)] = text;
}

bool id3v1::writeField(const QString& path, TagField field, const Id3v1Text& text) {
    Id3v1Edit edit;
    edit.setText(field, text.value_or(QString()));
    writeFields(path, edit);
    return true;
}

bool id3v1::writeTrack(const QString& path, int track) {
    Id3v1Edit edit;
    edit.track = track < 0 || track > 255 ? 0 : track;
    writeFields(path, edit);
    return true;
}

bool id3v1::writeGenre(const QString& path, int genre) {
    if (genre == -1)
        return !hasMp3Extension(path);
    Id3v1Edit edit;
    edit.genre = genre & 0xFF;
    writeFields(path, edit);
    return true;
}

namespace {

QString commentCutNote() {
    return QCoreApplication::translate(
        "Id3v1", "The comment was cut to 28 characters to make room for the track.");
}

// Puts `text` into the field's bytes, zero-padded and cut to `length` encoded bytes.
void placeText(QByteArray& tag, qsizetype offset, qsizetype length, const QString& text) {
    const QByteArray encoded = id3v1text::encode(text, length);
    QByteArray bytes(length, '\0');
    std::copy(encoded.begin(), encoded.end(), bytes.begin());
    tag.replace(offset, length, bytes);
}

// The tag `old` with the edit's changed values; the comment takes the marker and track
// bytes as long as the tag stays ID3v1.0.
TagWriteResult applyEdit(QByteArray& tag, const id3v1::Id3v1Edit& edit) {
    const Id3v1Record shown = id3v1::parseTag(tag);
    TagWriteResult result;
    const std::array<const QString*, 5> shownTexts = {&shown.title, &shown.artist, &shown.album,
                                                      &shown.year, &shown.comment};
    bool version10 = isVersion10(tag);
    const bool trackChanged =
        edit.track && (version10 ? *edit.track != 0 : QString::number(*edit.track) != shown.track);
    if (trackChanged && version10) {
        // Making room for the track: the comment keeps its first 28 bytes.
        const QString comment = edit.texts[kCommentSlot].value_or(shown.comment);
        if (id3v1text::encode(comment, kLongComment).size() > spotOf(TagField::Comment).length)
            result.note = commentCutNote();
        placeText(tag, kCommentAt, spotOf(TagField::Comment).length, comment);
        tag[kMarkerAt] = '\0';
        version10 = false;
        result.changed = true;
    }
    for (size_t i = 0; i < edit.texts.size(); ++i) {
        if (!edit.texts[i] || *edit.texts[i] == *shownTexts[i])
            continue;
        FieldSpot spot = kFields[i];
        if (i == kCommentSlot && version10)
            spot.length = kLongComment;
        else if (i == kCommentSlot &&
                 id3v1text::encode(*edit.texts[i], kLongComment).size() > spot.length)
            result.note = commentCutNote();
        placeText(tag, spot.offset, spot.length, *edit.texts[i]);
        result.changed = true;
    }
    if (trackChanged) {
        tag[kMarkerAt] = '\0';
        tag[kTrackAt] = char(*edit.track);
        result.changed = true;
    }
    if (edit.genre && char(*edit.genre) != tag[kGenreAt]) {
        tag[kGenreAt] = char(*edit.genre);
        result.changed = true;
    }
    return result;
}

} // namespace

TagWriteResult id3v1::writeFields(const QString& path, const Id3v1Edit& edit) {
    if (!hasMp3Extension(path))
        return {};
    // One open of the file for the lock, the read and the write.
    const WriteLock lock(path, WriteLock::Access::ReadWrite);
    OwnerWriteGrant grant(lock.descriptor(), lock.status(), path);
    RawFile file(path, lock);
    const TagImage old = readTail(file);
    const bool hadTag = isTag(old.bytes);
    QByteArray tag = hadTag ? old.bytes : emptyTag();
    const TagWriteResult result = applyEdit(tag, edit);
    if (!result.changed || (hadTag && tag == old.bytes))
        return {};
    // Another program changed the end of the file since it was read: leave it alone.
    const TagImage now = readTail(file);
    if (now.bytes != old.bytes || now.pos != old.pos)
        throw FileError(kCauseSharingViolation, -1, path);
    grant.keep();
    // The whole tag in one write, so that no field can be new beside another still old.
    if (hadTag)
        writeInPlace(path, file.descriptor(), now.pos + kTextStart, tag.sliced(kTextStart));
    else
        appendTag(file, tag);
    return result;
}

int id3v1::fieldLength(TagField field) {
    return int(spotOf(field).length);
}
