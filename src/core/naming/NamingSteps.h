// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/naming/NamingEngine.h"
#include "core/settings/Settings.h"
#include "core/tags/TrackRecords.h"
#include "core/text/CaseWordLists.h"

#include <QStringList>
#include <functional>

// The per-file steps of Rename Files, Create Directory and Clean Filenames. Each step
// is a plan, worked out from texts alone without touching the file system, and the
// application of that plan. A dry run prints the plans; the real run applies the very
// same plans, so both agree.

struct PlannedMove {
    QString source;
    // The new full path; empty when no name could be built (applying then fails).
    QString target;
    // Folders the target needs, top first, created when missing.
    QStringList folders;
    // Where the file is now when not at source: moved aside under a temporary name while
    // a batch gives its name to another file. Empty otherwise.
    QString from;

    bool changesPath() const { return !target.isEmpty() && target != source; }
    const QString& location() const { return from.isEmpty() ? source : from; }
};

// The reason shown for a file whose tags gave no name to rename it to.
QString noNameFromTagsText();
// The detail of a failed move onto an existing file: both paths.
QString collisionText(const PlannedMove& plan);

// What applying the plan would do now that the file system can tell: the folders of the
// plan that do not exist yet. Reads only.
QStringList missingFolders(const PlannedMove& plan);

// Creates the missing folders, moves the file without replacing anything, and removes
// the folders the move left empty below the chain's root. Returns the new path (the old
// one when the plan does not change it). Throws SystemError with errno on failure,
// ENOENT when the plan has no target; the file then stays where it was and folders
// created for it are removed again.
QString applyMove(const PlannedMove& plan);

// Rename Files with "Use Filename Format": the name built from the record by the
// engine's filename format, with bitrate and mode appended when asked, in the same folder.
PlannedMove planRenameByFormat(const QString& path, const Id3v1Record& record,
                               const MpegRecord& mpeg, const NamingEngine& engine,
                               const RenameOptions& options);
PlannedMove planRenameByFormat(const QString& path, const Id3v2Record& record,
                               const MpegRecord& mpeg, const NamingEngine& engine,
                               const RenameOptions& options);
// Gives the owner write permission (as before every change), then applies the plan.
QString renameFileByFormat(const QString& path, const Id3v1Record& record, const MpegRecord& mpeg,
                           const NamingEngine& engine, const RenameOptions& options);
QString renameFileByFormat(const QString& path, const Id3v2Record& record, const MpegRecord& mpeg,
                           const NamingEngine& engine, const RenameOptions& options);

// Create Directory, and the directory step of Rename Files: the file moved into the
// folder chain that the engine's directory format builds from the record. Create Directory
// calls clearAttributes on the file before this step; Rename Files does not.
PlannedMove planMoveByDirFormat(const QString& path, const Id3v1Record& record,
                                const NamingEngine& engine, const RenameOptions& options);
PlannedMove planMoveByDirFormat(const QString& path, const Id3v2Record& record,
                                const NamingEngine& engine, const RenameOptions& options);
QString moveByDirFormat(const QString& path, const Id3v1Record& record, const NamingEngine& engine,
                        const RenameOptions& options);
QString moveByDirFormat(const QString& path, const Id3v2Record& record, const NamingEngine& engine,
                        const RenameOptions& options);

// Clean Filenames: the base name put through case correction, the extension in lower
// case. Bytes of the name that are not UTF-8 are read as Windows-1252 first, so the new
// name is valid UTF-8. A corrected name that is empty or dots only keeps the file's name.
using CaseCorrector = std::function<QString(const QString&)>;
PlannedMove planCleanOneFileName(const QString& path, const CaseCorrector& correctCase);
// Gives the owner write permission, then applies the plan.
QString cleanOneFileName(const QString& path, const CaseCorrector& correctCase);
// The same with the case correction of tag fields, steered by the user's word lists.
PlannedMove planCleanOneFileName(const QString& path, const CaseWordLists& lists);
QString cleanOneFileName(const QString& path, const CaseWordLists& lists);
