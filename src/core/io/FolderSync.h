// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Makes the names in a folder durable: the entries created, renamed or removed in it
// since its last sync. Returns 0 or the errno of the failure; a file system that cannot
// sync a folder at all (it refuses with EINVAL or ENOTSUP) counts as done, as nothing
// more can be asked of it.
int syncFolder(const QString& folder);

// Makes a file's contents and status (mode, times) durable. Returns 0 or the errno.
int syncFile(const QString& path);

// Makes everything written to the file system that holds `path` durable (syncfs), the
// metadata of every file on it included. Returns 0 or the errno.
int syncFileSystemOf(const QString& path);
