// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tags/TagField.h"
#include "core/tags/TagWriteResult.h"
#include "core/tags/TrackRecords.h"

#include <QByteArrayView>
#include <QString>
#include <array>
#include <optional>

// A value for a text field, or none (std::nullopt). Writing none leaves the field all
// zeros, as an empty text does; a text that merely reads "notitle" is written as text.
using Id3v1Text = std::optional<QString>;

// Reads and writes the ID3v1.1 tag, the last 128 bytes of an MP3 file, in place. Holds
// no data: each call opens the file, does its work and closes it. A path whose last four
// characters are not ".mp3" in any letter case is never touched: reading gives the
// no-tag record and the writers report success. File errors pass to the caller as
// FileError. Texts are in the ID3v1 code page on disk (Id3v1CodePage.h: Windows-1252
// unless the user chose another); field limits count encoded bytes.
namespace id3v1 {

// The file's tag, or the no-tag record when the last 128 bytes do not begin "TAG". An
// ID3v1.0 tag shows its 30-byte comment and an empty track; a genre number outside the
// table shows as the number.
Id3v1Record readTag(const QString& path);
// The same from a file's last 128 bytes already in memory; anything else than 128
// bytes beginning "TAG" gives the no-tag record.
Id3v1Record parseTag(QByteArrayView lastBytes);

// Empty texts, track "0", genre "Other", noTag 1; the file link is kept.
void setNoTag(Id3v1Record& rec);

// Appends an empty tag (track 0, genre "Other") when the file has none.
bool createTag(const QString& path);
// Cuts a present tag off the file.
bool removeTag(const QString& path);
// Zeroes what follows each text field's trimmed value (space padding, bytes after
// a zero byte) and the ID3v1.1 marker byte.
void cleanTag(const QString& path);

// Changes to a tag: fields left unset stay as they are.
struct Id3v1Edit {
    // By the field's ID3v1.1 slot (tagFieldSpec(field).id3v1Slot): title, artist, album,
    // year and comment, their order on disk.
    std::array<std::optional<QString>, 5> texts;
    std::optional<int> track; // 0 to 255; 0 is no track
    std::optional<int> genre; // 0 to 255

    // Sets a text field's text; the genre and the track are no text fields and throw
    // std::invalid_argument.
    void setText(TagField field, const QString& text);
};

// Writes the edit's values that differ from what the tag shows, in one write of the tag
// (appended when the file has none and something is to be written). An ID3v1.0 tag
// (marker byte not zero) keeps its 30-byte comment until a track is set; then it becomes
// ID3v1.1, its comment cut to 28 bytes, which the result's note says.
TagWriteResult writeFields(const QString& path, const Id3v1Edit& edit);

// Single fields through writeFields.
bool writeTitle(const QString& path, const Id3v1Text& text);
bool writeArtist(const QString& path, const Id3v1Text& text);
bool writeAlbum(const QString& path, const Id3v1Text& text);
bool writeYear(const QString& path, const Id3v1Text& text);
bool writeComment(const QString& path, const Id3v1Text& text);
// The text is written cut to the field's length; none writes the empty text.
// Only the five text fields have a slot; the others throw std::invalid_argument.
bool writeField(const QString& path, TagField field, const Id3v1Text& text);

// A number outside 0 to 255 is written as 0.
bool writeTrack(const QString& path, int track);
// -1 leaves the genre byte unchanged and reports failure; otherwise the number's
// low byte is written.
bool writeGenre(const QString& path, int genre);

// The field's size on disk in bytes: 30, 30, 30, 4, 28.
int fieldLength(TagField field);
} // namespace id3v1
