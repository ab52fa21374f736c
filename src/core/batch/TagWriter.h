#pragma once

#include "core/batch/PageFields.h"

#include <QList>
#include <QString>

// Writes fields to one of a file's two tags, the one place where the batch commands
// meet the two tag formats.
//
// ID3v1.1: the file first gets an empty tag when it has none (genre "Other"), then each
// field is written in list order, texts cut to their field by the writer; the genre
// text is looked up in the genre table (a name not in it leaves the genre byte as it
// is) and the track is the number at the start of its text (0 to 255, else 0).
// ID3v2.x: one rewrite of the tag; an empty text removes the field's frames, any other
// replaces them. Nothing is written for an empty list.
void writeTagFields(const QString& path, TagSide side, const QList<PageFieldWrite>& writes);

// The writes for the fields of `fields`, in field order, with the texts of `texts`.
QList<PageFieldWrite> selectedWrites(const PageFieldTexts& texts, const PageFieldSet& fields);
