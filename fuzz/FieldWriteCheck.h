// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tags/TagField.h"

#include <QByteArray>
#include <QString>

// One field write into a file of arbitrary bytes, as the writer fuzz target and its
// regression fixtures describe it.
struct FieldWriteCase {
    TagSide side = TagSide::Id3v2;
    TagField field = TagField::Title;
    QString text;
    QByteArray file;

    // Byte 0: the tag (high bit set: ID3v1.1) and the field (low bits); byte 1: the text's
    // length in steps of 37 characters, so that long texts outgrow a tag's padding; the
    // rest is the file.
    static FieldWriteCase fromInput(const QByteArray& input);
};

// Writes `file` to `path`, writes the field and, when the write reported no failure,
// checks that the bytes it must keep are kept. For an ID3v2 write into a file whose
// leading tag's frames stay inside it, the same write then goes into the file with MPEG
// audio planted behind the tag and the tag's declared size running into that audio: a
// write reported as done must leave the audio byte for byte. Returns what went wrong;
// empty when nothing did.
QString checkFieldWrite(const QString& path, const FieldWriteCase& write);
