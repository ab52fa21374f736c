// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/io/FileIdentity.h"
#include "core/mpeg/MpegRecord.h"

#include <QString>
#include <QtGlobal>

// The per-file records. A tag record links to its file's path, MPEG texts and error
// entry through one element index into the store's parallel arrays (the three links
// always name the same index), so a link can never dangle: it is checked on every use.

struct FileRecord {
    FileRecord() = default;
    // Not an aggregate: a record made from a name and a path alone has an empty identity.
    FileRecord(QString name, QString path, FileIdentity read = {})
        : fileName(std::move(name)), filePath(std::move(path)), identity(read) {}

    QString fileName;      // name with extension, no folder
    QString filePath;      // full path
    FileIdentity identity; // the file as it was read; empty when it could not be read
};

// Index of the file's elements in the store; -1 while unlinked.
using FileLink = qsizetype;
inline constexpr FileLink kNoLink = -1;

struct Id3v1Record {
    QString title;
    QString artist;
    QString album;
    QString year;
    QString comment;
    QString track;
    QString genre;
    qint32 noTag = 0;
    FileLink file = kNoLink;
};

struct Id3v2Record {
    QString title;
    QString artist;
    QString album;
    QString year;
    QString comment;
    QString track;
    QString genre;
    qint32 noLyrics = 0;
    qint32 noPicture = 0;
    qint32 noTag = 0;
    FileLink file = kNoLink;
};

// The ID3v2 record of a file whose tag could not be read: empty texts, all flags set.
Id3v2Record unreadableId3v2Record();
