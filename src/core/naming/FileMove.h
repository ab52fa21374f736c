// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <sys/types.h>

// Moves a file to a path that must not exist yet. An existing file is never replaced,
// also not one that another process creates at the same moment. Across file systems
// the file is copied, the copy synced, and only then the source removed. Any failure
// throws SystemError with the errno behind it (EEXIST when the target exists) and
// leaves the source where it was.
void moveFileNoReplace(const QString& source, const QString& target);

// Creates a file that must not exist yet with these bytes (createFileAtomically), telling
// the move observer first, and again when the name turned out to be taken in the meantime.
// A taken name throws FileError whose m_osError is EEXIST and leaves the file that holds
// it as it is.
void createFileNoReplace(const QString& path, const QByteArray& bytes, mode_t mode);

// The fallbacks of moveFileNoReplace, open to tests that cannot reach them through a
// file system of their own.
namespace fileMoveDetail {
// For file systems without an atomic no-replace rename: a hard link, then unlink.
void moveByLink(const QString& source, const QString& target);
// A copy created exclusively, with mode and times, synced, then the source removed.
void moveByCopy(const QString& source, const QString& target);
} // namespace fileMoveDetail
