// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/batch/BatchFrame.h"

#include <QString>

// Moves one MP3 file to the desktop trash (freedesktop Trash), from where the user can
// restore it. Never unlinks: where the trash cannot take the file, it stays and a
// SystemError (or a FileError for a path that is not an MP3 file) is thrown.
void moveFileToTrash(const QString& path);

struct DeleteResult {
    BatchResult batch; // the per-file walk; its status line is replaced by the count below
    qsizetype deleted = 0;
    QString statusText; // "Status: %d Files" with the rows the list still shows
};

// Delete File, after the window's own confirmation: moves the files of the given rows to
// the trash and drops the rows of those that went from both lists (their elements stay
// until the next load). A file the trash refused keeps its rows and gets the failure in
// its error entry.
DeleteResult deleteFilesToTrash(TrackStore& store, TrackList list, QList<qsizetype> rows,
                                const BatchHooks& hooks);
