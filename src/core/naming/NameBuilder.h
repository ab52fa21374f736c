// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/naming/FilenameFormat.h"
#include "core/naming/Notifier.h"
#include "core/settings/Settings.h"
#include "core/tags/TrackRecords.h"

// Building file and folder names from one file's tag record. The two tag versions
// differ only in a few field rules, so both go through the same code with their
// fields gathered into NameFields.

enum class TagVersion { V1, V2 };

struct NameFields {
    TagVersion version = TagVersion::V1;
    bool hasTag = false;
    QString artist, title, album, year, comment, track, genre;
};

// The record's fields as names use them: trailing white space removed from title,
// artist, album, year and comment (and from the ID3v2.x track).
NameFields nameFieldsOf(const Id3v1Record& record);
NameFields nameFieldsOf(const Id3v2Record& record);

// "<base>.mp3" built from the format, or empty when the record has no tag or no
// placeholder gave any text. Not yet cleaned of illegal characters.
QString buildFileName(const FilenameFormat& format, const NameFields& fields,
                      const RenameOptions& options, INotifier& notifier);

// The folder name of one directory level: a literal level's own name, otherwise the
// cleaned name built from the fields; empty when nothing usable is left (dots only
// included), so such a level adds no folder.
QString buildFolderName(const FilenameFormat& level, const NameFields& fields,
                        const RenameOptions& options, INotifier& notifier);
