// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tags/TagField.h"
#include "core/tags/TagWriteResult.h"

#include <QList>
#include <QString>
#include <optional>

// Writes fields to one of a file's two tags, the one place where the batch commands
// meet the two tag formats.
//
// Only fields whose text differs from what the file shows are written, each tag in one
// write. ID3v1.1: texts cut to their field by the writer (a tag is appended when the
// file has none and something differs); the genre is a name from the genre table or a
// number (any other text leaves the genre byte as it is); the track is empty (none) or
// a number, or number/total, of 0 to 255. ID3v2.x: see writeId3v2Fields. A value the tag
// cannot hold throws InputError before anything is written. Nothing is written for an
// empty list.
TagWriteResult writeTagFields(const QString& path, TagSide side, const QList<FieldWrite>& writes);

// Why the writes cannot go to a tag of this side, checked once before a command touches
// any file; none when they can. (An ID3v2.3 tag's narrower dates are checked per file.)
std::optional<QString> fieldWriteProblem(TagSide side, const QList<FieldWrite>& writes);

// The writes for the fields of `fields`, in field order, with the texts of `texts`.
QList<FieldWrite> selectedWrites(const TagFieldTexts& texts, const TagFieldSet& fields);
