// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <sys/types.h>

// Writes a whole file (settings, an export, a trash entry's information) so that an
// interruption leaves the old file or the new one, never a part: the bytes go unbuffered to
// a temporary file ".<name>.quorvel-tmp-XXXXXX" beside it, every write checked to its last
// byte, the file synced and renamed over the old one, and the folder synced, so that the
// new file is durable when this returns. An existing file keeps its permissions; a new one
// gets those the user's umask gives; a symbolic link is followed and its target replaced.
// Throws FileError with the cause (a full disk or a file-size limit is "Disk full"); a
// folder that cannot take the temporary file is named in it. On failure the old file is
// as it was and the temporary file is gone.
void writeFileAtomically(const QString& path, const QByteArray& bytes);

// The same for a file that must not exist yet (a name claimed by creating it): the
// complete, synced file takes the name only if it is free, with the given mode; a taken
// name throws FileError whose m_osError is EEXIST, and nothing is left.
void createFileAtomically(const QString& path, const QByteArray& bytes, mode_t mode);
