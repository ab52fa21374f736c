#pragma once

#include "core/batch/BatchFrame.h"

#include <QHash>
#include <QList>
#include <QString>
#include <memory>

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

// What a batch found, by the path each file had when its work began. Written by the
// work and read by the frame's hooks, all on the batch's thread.
using EncodingRepairLog = QHash<QString, QList<FieldRepair>>;

// The batch: with dryRun it touches nothing. Either way each file's findings go into
// `log`.
BatchJob repairEncodingsJob(const EncodingRepairOptions& options, bool dryRun,
                            std::shared_ptr<EncodingRepairLog> log);
