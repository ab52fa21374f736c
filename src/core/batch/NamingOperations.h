// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/batch/DryRun.h"
#include "core/batch/TagOperations.h"
#include "core/naming/DirectoryFormat.h"
#include "core/naming/Notifier.h"
#include "core/settings/Settings.h"
#include "core/tags/TagField.h"
#include "core/tags/TrackRecords.h"

#include <QList>
#include <QString>

// The per-file steps of the commands that work with name formats, on the naming engine.

// Write Tags with "Use Filename Format" and/or "Use Directory Format": the ticked page
// fields first, then the values split out of the file name, then those of the folder
// names, so a folder value wins over a name value, which wins over a typed one; all in
// one write of the tag. A file whose name does not match the filename format, or that
// the directory format gives no values for, fails with InputError and is not written.
struct FormatTagInput {
    FieldWriteInput page; // its side is the tag written; fields the formats fill are unticked
    bool useFileFormat = false;
    bool useDirFormat = false;
    FilenameFormat fileFormat;
    DirectoryFormat dirFormat;
};
TagWriteResult writeFileFormats(const QString& path, const FormatTagInput& input,
                                INotifier& notifier);

// What writeFileFormats would write to the file, in order, without touching it; a field
// written twice appears twice. The page fields come first. Fails as writeFileFormats.
QList<FieldWrite> planFileFormats(const QString& path, const FormatTagInput& input,
                                  INotifier& notifier);

// A readable form of planned writes: artist "A", title "B".
QString describeWrites(const QList<FieldWrite>& writes);

// Rename Files with a name format: renamed in its folder by the filename format, then
// moved into the folder chain of the directory format (each when its box is ticked).
struct RenameInput {
    TagSide side = TagSide::Id3v1; // whose record names the file
    bool useFileFormat = false;
    bool useDirFormat = false;
    FilenameFormat fileFormat;
    DirectoryFormat dirFormat;
    RenameOptions options;
};

// The records a rename or move reads (the MPEG texts as the store makes them whole).
struct NamingRecords {
    const Id3v1Record& v1;
    const Id3v2Record& v2;
    MpegRecord mpeg;
};

// Each returns the file's new path; failures throw (SystemError, FileError). With a
// dry-run ledger nothing is touched: the same plans are checked against the ledger and
// the path the real run would give is returned, or its failure thrown. `location`, when
// given, is where the file is now: a batch moved it aside so that another file could
// take its name (see RenameParking); the plans are still made from `path`.
QString renameFileByFormats(const QString& path, const NamingRecords& records,
                            const RenameInput& input, INotifier& notifier,
                            DryRunLedger* dryRun = nullptr, const QString& location = {});
// Create Directory: the file moved into the chain of input.dirFormat (input.useDirFormat
// is not looked at).
QString moveFileByDirFormat(const QString& path, const NamingRecords& records,
                            const RenameInput& input, INotifier& notifier,
                            DryRunLedger* dryRun = nullptr, const QString& location = {});
// Clean Filenames: the base name through case correction, the extension in lower case.
QString cleanFileNameOf(const QString& path, const CaseWordLists& lists,
                        DryRunLedger* dryRun = nullptr, const QString& location = {});

// The path each of the above would give the file, from texts alone (nothing is touched);
// empty when it gives none.
QString plannedRenamePath(const QString& path, const NamingRecords& records,
                          const RenameInput& input);
QString plannedCleanPath(const QString& path, const CaseWordLists& lists);
