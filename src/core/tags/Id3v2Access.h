// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tags/TagField.h"
#include "core/tags/TagWriteResult.h"
#include "core/tags/TrackRecords.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Reading and writing the ID3v2 tag at the start of an MP3 file.
//
// A write rewrites the ID3v2 tag only: every byte behind it (audio, APE and Lyrics3
// tags, the ID3v1 tag) stays as it is, and so does every frame it was not asked to
// change. The tag keeps its version (2.2 becomes 2.3, a new tag is 2.3); new text is
// Latin-1 when it fits, otherwise UTF-16 in 2.3 and UTF-8 in 2.4. A tag that still fits its old
// space is written in place, padded to that space; a larger one is written with fresh padding in
// front of a copy of the rest of the file, which then replaces the file in one step. Each write
// gives the owner write permission first (clearAttributes), parses once and saves at most once; a
// write that changes nothing (removing what is not there) leaves the file alone. A tag whose
// declared size runs on into the audio or an appended tag is taken by its own bytes (up to the
// audio, or to the end of its padding: checkId3v2Size), so that what follows them stays; one where
// that cannot be told is refused with InputError. Failures throw FileError (or std::exception for
// memory and the like).

struct Id3v2PictureData {
    QByteArray data;
    QString mimeType;
    int type = 3; // 0..20 in the standard's numbering (3 is the front cover); others throw
    QString description;
};

// The record of a file's ID3v2 fields, lyrics and picture flags. A file without a tag,
// or whose tag cannot be made sense of, gives unreadableId3v2Record(); a tag cut short
// by the end of the file gives the frames that are whole. Throws FileError only
// when the file cannot be read at all.
Id3v2Record readId3v2Record(const QString& path);
// The same from the first bytes of the file already read by the caller (any length);
// the file is read again only when the tag is longer than `head`.
Id3v2Record readId3v2Record(const QString& path, const QByteArray& head);

// The record a whole tag (header and frames, as read from a file) gives.
Id3v2Record id3v2RecordOfTagBytes(const QByteArray& tagBytes);

// The text of the first lyrics frame; empty when there is none.
QString readId3v2Lyrics(const QString& path);
// The first picture of the given type, if any; of any type for kAnyPictureType.
inline constexpr int kAnyPictureType = -1;
std::optional<Id3v2PictureData> readId3v2Picture(const QString& path, int type);

// Writes a field only when its text differs from what the file shows for it, so that an
// unchanged field keeps every frame, value, language and encoding it has. A changed field
// replaces the values of the frame it is shown from, keeping that frame: the artist is
// TPE1 alone (TPE2, TPE3 and TCOM stay), the comment the first without a description
// (its language stays; a new one is "XXX"). An empty text removes the field's frames.
// The year goes to TDRC in v2.4 and to TYER, TDAT and TIME in v2.3. A track or year the
// tag cannot hold throws InputError and leaves the file alone.
TagWriteResult writeId3v2Field(const QString& path, TagField field, const QString& text);
// Several fields, each as above, with one parse and at most one save.
TagWriteResult writeId3v2Fields(const QString& path, const QList<FieldWrite>& fields);

// A user text frame (TXXX), found by its description in any letter case.
struct Id3v2UserText {
    QString description;
    QStringList values;
};
// A unique file identifier (UFID), found by its owner.
struct Id3v2UniqueId {
    QString owner;
    QByteArray identifier;
};
// A text frame outside the seven fields, by its id ("TPE2", "TPOS").
struct Id3v2FrameText {
    QByteArray id;
    QString text;
};

// Frames of a whole album's worth of data for one file. Empty texts, values and
// identifiers are not written (nothing is removed); everything else is written only when
// it differs from what the tag holds, so that unchanged frames keep their bytes.
struct Id3v2FrameWrites {
    QList<FieldWrite> fields; // as writeId3v2Fields writes them
    // "2019", "2019-03" or "2019-03-01": the whole date in v2.4 (TDRC), its year in v2.3
    // (TYER alone).
    QString date;
    QList<Id3v2FrameText> texts;
    // Several values are separate strings in v2.4 and joined by "/" in v2.3.
    QList<Id3v2UserText> userTexts;
    QList<Id3v2UniqueId> uniqueIds;
    // A front cover (type 3). A tag that has one keeps it unless replaceFrontCover is
    // set; the note then says so.
    std::optional<Id3v2PictureData> frontCover;
    bool replaceFrontCover = false;
};
// One parse and at most one save for all of them.
TagWriteResult writeId3v2Frames(const QString& path, const Id3v2FrameWrites& writes);

// The text of the first frame `id` as a list shows it; empty when the file has none.
QString readId3v2FrameText(const QString& path, const char* id);

// Trailing white space is dropped; what remains replaces all lyrics frames with one
// (language "XXX", no description), or removes them all when nothing remains.
void writeId3v2Lyrics(const QString& path, const QString& text);

// Replaces the first picture of the picture's type (others stay) with this one, whose
// MIME type is taken from its data when that is JPEG or PNG. Empty data writes nothing.
void writeId3v2Picture(const QString& path, const Id3v2PictureData& picture);

void removeId3v2Lyrics(const QString& path);
void removeId3v2Pictures(const QString& path);
// Every comment, whatever its description (copying an empty comment clears them all).
void removeId3v2Comments(const QString& path);
// Removes the first picture of the given type only.
void removeId3v2Picture(const QString& path, int type);

// "image/jpeg" or "image/png" when the data says so, otherwise `given`.
QString pictureMimeType(const QByteArray& data, const QString& given);
