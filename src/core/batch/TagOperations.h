// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tags/TagField.h"
#include "core/tags/TagWriteResult.h"
#include "core/text/CaseWordLists.h"

#include <QByteArray>
#include <QString>

// The per-file steps of the tag-writing commands. Every one writes only the fields whose
// text differs from what the file shows (see writeTagFields) and says what it did. Each takes the
// file's path and a plain input that the window and the command line fill alike; failures are
// thrown for the batch frame to record. The file's time stamps are the frame's business (BatchJob).

// Write Tags without a name format: the ticked fields of the edit page of one side.
struct FieldWriteInput {
    TagSide side = TagSide::Id3v1;
    TagFieldSet ticked;   // enabled and ticked boxes only
    TagFieldTexts values; // the page's texts (ID3v1.1: genre name, track number as text)
};
TagWriteResult writeFileFields(const QString& path, const FieldWriteInput& input);

// Copy ID3v1.1 to ID3v2.x or back: the fields whose copy option is on, taken from the
// source tag's record as the lists show it. Copying an empty text to ID3v2.x removes the
// field there (for the comment, the comments without a description). A source tag that
// is missing or could not be read copies nothing: InputError says which.
struct CopyTagsInput {
    TagSide target = TagSide::Id3v2; // the tag written
    TagFieldSet fields = TagFieldSet::all();
    TagFieldTexts source;       // the record of the other tag
    bool sourceMissing = false; // that record is of no tag (none, or unreadable)
};
TagWriteResult copyTagsFile(const QString& path, const CopyTagsInput& input);

// Synchronise: a field empty on one side is filled from the other; two filled fields
// stay as they are, even when they differ. The genre "Other" and track 0 count as empty
// on the ID3v1.1 side. The file always ends up with an ID3v1.1 tag. A missing side is
// filled from the other, but an ID3v2 tag that is there and could not be read stops it
// (InputError), so that its unseen values are never overwritten.
struct SyncTagsInput {
    TagFieldTexts v1;       // the file's ID3v1.1 record
    TagFieldTexts v2;       // the file's ID3v2.x record
    bool v1Missing = false; // the file has no ID3v1.1 tag yet
    bool v2Missing = false; // the ID3v2.x record is of no tag (none, or unreadable)
};
TagWriteResult syncTagsFile(const QString& path, const SyncTagsInput& input);

// Correct Case of Tags: the record's texts of one side put through case correction and
// written back. ID3v1.1: title, artist, album and comment. ID3v2.x: all seven fields,
// each only when its corrected text is not empty.
struct CorrectCaseInput {
    TagSide side = TagSide::Id3v1;
    TagFieldTexts record; // the texts the list shows for the file
    CaseWordLists lists;
};
TagWriteResult correctCaseFile(const QString& path, const CorrectCaseInput& input);
// What correctCaseFile would change, as the preview shows it: each field whose text
// changes, old and new (title "the end" → "The End"), or "nothing to write".
QString describeCorrectCase(const CorrectCaseInput& input);

// Write Tags on the Lyrics page: trailing white space dropped; an empty text removes all
// lyrics, any other replaces them with one lyrics frame.
void writeFileLyrics(const QString& path, const QString& lyrics);

// Write Tags on the Picture page. The picture file is read once, when the command starts
// (readPictureInput), not once per file.
struct PictureWriteInput {
    QByteArray data; // empty: nothing is written
    QString format;  // the page's format text, for example ".jpg" or "image/png"
    int type = 3;    // the picture type, 3 the front cover
    QString description;
};
void writeFilePicture(const QString& path, const PictureWriteInput& input);

// The picture page's input from a picture file; throws FileError when it cannot be
// read. The format is the file's extension (".png") unless one is given.
PictureWriteInput readPictureInput(const QString& pictureFile, int type, const QString& description,
                                   const QString& format = {});
