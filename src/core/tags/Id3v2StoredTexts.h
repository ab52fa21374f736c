// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tags/TagWriteResult.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The texts of an ID3v2 tag frame by frame, as stored: for finding and repairing text
// that was written in another code page than the frame says.

// One frame's text: a text frame (T..., but the user texts of TXXX), a comment or lyrics.
struct Id3v2StoredText {
    QByteArray frameId;  // "TIT2", "COMM", "USLT"
    int occurrence = 0;  // among the tag's frames of that identifier, from 0
    int encoding = 0;    // the frame's text encoding: 0 Latin-1, 1 UTF-16, 2 UTF-16BE, 3 UTF-8
    QString description; // of a comment or lyrics frame
    QStringList values;  // the text frame's values (several only in v2.4); a Latin-1
                         // value holds one character per byte (U+0000 to U+00FF)
};

// The frames of the file's ID3v2 tag in tag order; none without a tag. Throws FileError
// when the file cannot be read.
QList<Id3v2StoredText> readId3v2StoredTexts(const QString& path);

// New values for one frame's text.
struct Id3v2TextRewrite {
    QByteArray frameId;
    int occurrence = 0;
    QStringList expected; // the values the frame must still hold
    QStringList values;
};

// Gives each listed frame its new values, stored as Unicode (UTF-16 in v2.3, UTF-8 in
// v2.4) in one write of the tag; every other frame stays as it is. When a frame no
// longer holds its expected values (another program changed the file), nothing is
// written and FileError (kCauseChangedElsewhere) is thrown.
TagWriteResult rewriteId3v2Texts(const QString& path, const QList<Id3v2TextRewrite>& rewrites);
