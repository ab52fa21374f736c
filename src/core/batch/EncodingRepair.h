// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/batch/BatchFrame.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// Repair Text Encodings: the ID3v2 frames whose text was written in another code page
// than they say (Latin-1 frames holding Windows-1251, Shift_JIS, ... bytes, and UTF-8
// encoded twice in any frame) are found and rewritten as Unicode. The ID3v1 tag keeps
// its bytes: its fields are reported, to be read with another ID3v1 code page.

// One field found mis-encoded.
struct FieldRepair {
    QString field;    // the frame ("TIT2", "COMM") or "ID3v1 title"
    QString stored;   // the text as the file shows it now
    QString repaired; // the text as it was meant
    QString codePage; // the code page it was written in ("windows-1251", "UTF-8")
    bool id3v1 = false;
    // Where an ID3v2 finding stands: the frame, which of the tag's frames of that
    // identifier, whether it is marked Latin-1, and its values as stored (a Latin-1 value
    // one character per byte), which a later repair must find unchanged.
    QByteArray frameId;
    int occurrence = -1;
    bool latin1 = false;
    QStringList storedValues;
};

struct EncodingRepairOptions {
    // The code page every Latin-1 frame (and ID3v1 field) outside ASCII is read in,
    // instead of finding one; empty finds it. As the converters name it (canonical).
    QString forcedCodePage;
};

// What a repair of the file would change; nothing is written.
QList<FieldRepair> findEncodingRepairs(const QString& path, const EncodingRepairOptions& options);

// Rewrites the file's mis-encoded ID3v2 frames in one write of the tag, through the
// tag writer; gives what was found (ID3v1 fields included, which stay as they are).
QList<FieldRepair> repairEncodings(const QString& path, const EncodingRepairOptions& options);

// The code pages an ID3v2 finding can be read in, the found one among them: every
// candidate (MisencodedText.h) its bytes are text in for a Latin-1 frame, UTF-8 alone for
// UTF-8 encoded twice; none for an ID3v1 field, which is not rewritten.
QStringList codePagesFor(const FieldRepair& finding);
// The finding's text as it reads in another code page; none when it is not text there.
std::optional<QString> repairedIn(const FieldRepair& finding, const QString& codePage);

// A finding the user chose to have written, in the code page chosen for it.
struct ChosenRepair {
    FieldRepair finding;
    QString codePage;
};
// The chosen findings by the path of their file.
using ChosenRepairs = QHash<QString, QList<ChosenRepair>>;

// Rewrites exactly the chosen frames of the file, in one write of the tag; every other
// frame, the ID3v1 tag and the audio stay as they are. A frame that no longer holds the
// values it was found with fails the file (FileError, kCauseChangedElsewhere) and
// nothing is written.
void repairChosenEncodings(const QString& path, const QList<ChosenRepair>& chosen);

// The batch of the chosen findings; a file without any is left alone.
BatchJob repairChosenEncodingsJob(std::shared_ptr<const ChosenRepairs> chosen);

// What a batch found, by the path each file had when its work began. Written by the
// work and read by the frame's hooks, all on the batch's thread.
using EncodingRepairLog = QHash<QString, QList<FieldRepair>>;

// The batch: with dryRun it touches nothing. Either way each file's findings go into
// `log`.
BatchJob repairEncodingsJob(const EncodingRepairOptions& options, bool dryRun,
                            std::shared_ptr<EncodingRepairLog> log);
